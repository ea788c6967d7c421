#pragma once
// The layout of the charts without a paint device: value ranges, the maps
// from values to pixels, axis ticks and where event labels go. Sizes are in
// device-independent pixels; the widgets pass their font's measures.
#include "charts/core/DaySeries.h"
#include "charts/core/YearSeries.h"

#include <QRectF>
#include <QString>
#include <vector>

// A straight map from [In0, In1] to [Out0, Out1] and back.
struct TLinearMap {
    double In0 = 0, In1 = 1, Out0 = 0, Out1 = 1;
    double Map(double AValue) const;
    double Unmap(double AOut) const;
};

struct TAxisRange {
    double Min;
    double Max;
};

// Degrees that hold both curves of the day, the twilights and the horizon,
// in whole tens within -90..90.
TAxisRange AltitudeRange(const TDayChartData& AData);

// Values from ARange's start in steps of 5, 10, 15, 30 or 45 (the first whose
// ticks lie at least AMinSpacing pixels apart on APixels).
std::vector<double> AltitudeTicks(const TAxisRange& ARange, double APixels, double AMinSpacing);

struct TTimeTick {
    qint64 Seconds; // on the chart's time axis
    QString Label;  // empty for a tick without a label
};

// A tick at every hour of the day from its start, labelled with the zone's
// wall clock ("06:00"; the end reads "24:00") every 1, 2, 3, 4 or 6 hours so
// that labels of ALabelWidth pixels fit on APixels.
std::vector<TTimeTick> DayTimeTicks(const TZoneDay& ADay, double APixels, double ALabelWidth);

// Hours of the year chart's vertical axis, 0..24, in steps of 2, 3, 4, 6 or 12.
std::vector<int> HourTicks(double APixels, double AMinSpacing);

struct TMonthTick {
    int DayIndex;  // column of the month's first day
    QString Label; // «Jan», «Feb», «Mär» ...
};
std::vector<TMonthTick> MonthTicks(const TYearChartData& AData);

// Every how many months a name is written: 1, 2, 3, 6 or 12, the first at
// which ALabelWidth pixels (the widest name with its room on both sides) fit
// into that many months of AMonthPixels (the narrowest month).
int MonthLabelStep(double AMonthPixels, double ALabelWidth);

// A label to be set near its anchor point, e.g. the time beside an event's mark.
struct TLabelRequest {
    QPointF Anchor;
    QSizeF Size;
};

// The rectangle of each label, in the order asked (earlier ones take their
// place first): above right, above left, below right or below left of the
// anchor, the first that stays inside ABounds and clear of ATaken (texts that
// are there already) and of the labels set so far; an empty rectangle for a
// label that finds no such place.
std::vector<QRectF> PlaceLabels(const std::vector<TLabelRequest>& ARequests, const QRectF& ABounds,
                                const std::vector<QRectF>& ATaken = {});
