#pragma once
// The day chart's data: the Sun's and the Moon's altitude sampled over the
// zone's calendar day, the marks of the record's events, the sky bands.
//
// The marks come from the record's times, not from the samples: the model's
// rise and set interpolate between two positions of the day, so the sampled
// curve meets the horizon line (SunHorizon) only close to them. With samples
// every DaySampleStep seconds joined by straight lines, a crossing of the
// curve lies within DayCrossingTolerance of the record's time.
#include "charts/core/ChartInput.h"
#include "charts/core/SkyBands.h"

#include <cstdint>
#include <optional>
#include <vector>

inline constexpr qint64 DaySampleStep = 300;
inline constexpr qint64 DayCrossingTolerance = 120;

// The events of a day, in the record's order (that of ZonedEventFields).
enum class TChartEvent : std::uint8_t {
    ceAstronomicalMorning,
    ceNauticalMorning,
    ceCivilMorning,
    ceSunRise,
    ceSunTransit,
    ceSunSet,
    ceCivilEvening,
    ceNauticalEvening,
    ceAstronomicalEvening,
    ceMoonRise,
    ceMoonTransit,
    ceMoonSet
};
inline constexpr int ChartEventCount = 12;

bool IsMoonEvent(TChartEvent AEvent);
// The record's wall-clock hours of AEvent (NaN when the day has none).
double EventHours(const TLumivoData& ARecord, TChartEvent AEvent);

struct TDaySample {
    qint64 Seconds; // from the start of the day
    double SunAlt, SunAz, MoonAlt, MoonAz;
};

struct TDayMark {
    TChartEvent Event;
    qint64 Seconds; // from the start of the day
    double Hours;   // the record's wall-clock hours
    double Alt;     // where the mark sits on its curve
};

struct TDayChartData {
    TChartInput Input;
    TZonedLumivoData Zoned; // at the chosen time; its day is the chart's
    const TZoneDay& Day() const { return Zoned.Day; }
    const TLumivoData& Record() const { return Zoned.Data; }
    qint64 ChosenSeconds = 0;
    double SunHorizon = 0;  // apparent altitude of the Sun's centre at rise and set
    double MoonHorizon = 0; // the same for the Moon
    std::vector<TDaySample> Samples;
    std::vector<TDayMark> Marks;
    std::vector<TBandSpan> Bands;
};

TDayChartData CalcDayChart(const TChartInput& AInput);

// The moments (seconds from the start of the day) where the straight lines
// between the samples cross ALevel, from the values AValue of the samples.
std::vector<double> CrossingSeconds(const std::vector<TDaySample>& ASamples,
                                    double TDaySample::*AValue, double ALevel);

// The sample curve's value at ASeconds, between the two samples around it.
double SampleValueAt(const std::vector<TDaySample>& ASamples, double TDaySample::*AValue,
                     double ASeconds);

// The instant at ASeconds from the start of the day.
QDateTime DayInstant(const TDayChartData& AData, qint64 ASeconds);

// The seconds of the day's mark of AEvent, if it has one.
std::optional<qint64> MarkSeconds(const TDayChartData& AData, TChartEvent AEvent);
