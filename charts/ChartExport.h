#pragma once
// A chart page as a picture: a PNG or SVG file, or the clipboard.
#include <QString>
#include <cstdint>

class TChartView;

enum class TChartImageFormat : std::uint8_t { ciPng, ciSvg };

// SVG for a name ending in «.svg» (any case), PNG otherwise.
TChartImageFormat ChartImageFormatOf(const QString& AFileName);

// Writes the chart at its present size to AFileName in one go, so a failed
// write leaves no half file. Returns an empty text or the German reason.
QString SaveChartImage(const TChartView& AChart, const QString& AFileName);

// Puts the chart's picture on the clipboard.
void CopyChartImage(const TChartView& AChart);
