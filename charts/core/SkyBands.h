#pragma once
// The bands of the sky by the Sun's altitude: day, the three twilights, night.
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <vector>

// Darkest first, so a brighter band compares greater.
enum class TSkyBand : std::uint8_t { sbNight, sbAstronomical, sbNautical, sbCivil, sbDay };
inline constexpr int SkyBandCount = 5;

// The altitudes (degrees) of the Sun's centre where the astronomical, the
// nautical and the civil twilight begin, darkest first; the day begins at the
// altitude of rise and set, which depends on the Sun's size.
inline constexpr std::array<double, 3> TwilightAltitudes = {-18.0, -12.0, -6.0};

// The band of the Sun at apparent altitude AAlt when rise and set take place at AHorizon.
TSkyBand SkyBandOf(double AAlt, double AHorizon);

// A stretch of time in one band, in seconds from the start of the chart.
struct TBandSpan {
    qint64 From;
    qint64 To;
    TSkyBand Band;
};

// Appends [AFrom, ATo) in ABand to ASpans, joined with a last span of the same band.
void AppendBandSpan(std::vector<TBandSpan>& ASpans, qint64 AFrom, qint64 ATo, TSkyBand ABand);

// The seconds of ASpans that lie in ABand.
qint64 SecondsInBand(const std::vector<TBandSpan>& ASpans, TSkyBand ABand);
