#pragma once
// The year chart's data: one column per day of the chosen year with the
// record of that day (its events in the zone's time as the main window shows
// them), the sky bands over the day's 24 hours, and the new and full moons.
#include "charts/core/ChartInput.h"
#include "charts/core/SkyBands.h"

#include <cstdint>
#include <vector>

// A column's record is taken at this local time of its day; the events do not
// depend on it, and it exists on every day of every zone.
inline constexpr int YearRecordHour = 12;

struct TYearDay {
    QDate Date;
    TLumivoData Record;
    // Seconds of the zone hours 0..24 in each band, from the record's events.
    std::vector<TBandSpan> Bands;
    qint64 DayLength = 0; // seconds in the day band
};

enum class TMoonPhaseEvent : std::uint8_t { mpNewMoon, mpFullMoon };

struct TMoonPhaseMark {
    int DayIndex; // the day the phase falls on, in the zone's time
    TMoonPhaseEvent Event;
};

struct TYearChartData {
    TChartInput Input;
    int Year = 0;
    int ChosenIndex = 0; // the chosen date's column
    std::vector<TYearDay> Days;
    std::vector<TMoonPhaseMark> Phases;
};

TYearChartData CalcYearChart(const TChartInput& AInput);

// The bands of one day over 0..24 hours from its record's event times; where a
// twilight or the rise has no time, the altitude at the record's time says
// which side of it the Sun stays on.
std::vector<TBandSpan> ColumnBands(const TLumivoData& ARecord);

// The first column whose date is ADate, or -1.
int YearDayIndex(const TYearChartData& AData, const QDate& ADate);
