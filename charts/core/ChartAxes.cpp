// Ranges, ticks and label places of the charts.
#include "charts/core/ChartAxes.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Pixels left free between an anchor point and its label, across and down. DayTimeTicks also adds
// it on both sides of a label's width, so neighbouring hour labels don't touch.
constexpr double LabelGap = 3;
constexpr qint64 SecondsPerHour = 3600;

// Takes the first step whose ticks lie far enough apart, so ASteps must be in rising order and not
// empty. If none fits, the largest step is returned and the ticks stand closer than AMinSpacing.
template <typename T, std::size_t N>
T FirstStepThatFits(const std::array<T, N>& ASteps, double APixelsPerUnit, double AMinSpacing) {
    for (T step : ASteps) {
        if (static_cast<double>(step) * APixelsPerUnit >= AMinSpacing)
            return step;
    }
    return ASteps.back();
}

} // namespace

// In0 and In1 must differ. Values outside the range are extended along the line, not clamped, and
// the output may run downwards as on a vertical axis: with -20..70 mapped to 300..0, the value 25
// gives 300 + 45 * -300 / 90 = 150.
double TLinearMap::Map(double AValue) const {
    return Out0 + (AValue - In0) * (Out1 - Out0) / (In1 - In0);
}

// The inverse of Map; here Out0 and Out1 must differ.
double TLinearMap::Unmap(double AOut) const {
    return In0 + (AOut - Out0) * (In1 - In0) / (Out1 - Out0);
}

TAxisRange AltitudeRange(const TDayChartData& AData) {
    // Starting from the lowest twilight and the horizon keeps both in the range even when the
    // curves stay entirely above or below them.
    double low = TwilightAltitudes.front();
    double high = 0;
    for (const TDaySample& s : AData.Samples) {
        for (double alt : {s.SunAlt, s.MoonAlt}) {
            if (std::isfinite(alt)) {
                low = std::min(low, alt);
                high = std::max(high, alt);
            }
        }
    }
    // Rounds outwards to a whole ten and adds another ten as margin: -23.4 becomes -40 and 61.2
    // becomes 80.
    const double min = std::max(-90.0, std::floor(low / 10) * 10 - 10);
    const double max = std::min(90.0, std::ceil(high / 10) * 10 + 10);
    return {min, max};
}

std::vector<double> AltitudeTicks(const TAxisRange& ARange, double APixels, double AMinSpacing) {
    static constexpr std::array<int, 5> Steps = {5, 10, 15, 30, 45};
    const double span = ARange.Max - ARange.Min;
    // An empty range would divide by zero, so it takes the smallest step.
    const int step = span > 0 ? FirstStepThatFits(Steps, APixels / span, AMinSpacing) : Steps[0];
    std::vector<double> ticks;
    // Ticks are multiples of the step, so the first may lie above Min: from -40 in steps of 15
    // they begin at -30. The small tolerance keeps a tick that rounding puts just past Max.
    for (double v = std::ceil(ARange.Min / step) * step; v <= ARange.Max + 1e-9; v += step)
        ticks.push_back(v);
    return ticks;
}

std::vector<TTimeTick> DayTimeTicks(const TZoneDay& ADay, double APixels, double ALabelWidth) {
    static constexpr std::array<int, 5> Steps = {1, 2, 3, 4, 6};
    const qint64 length = ADay.Seconds();
    const double hours = static_cast<double>(length) / SecondsPerHour;
    // A 24-hour day on 480 pixels has 20 pixels an hour; a label of 34 pixels needs 40 with its
    // gaps, so every second hour is labelled.
    const int every =
        hours > 0 ? FirstStepThatFits(Steps, APixels / hours, ALabelWidth + 2 * LabelGap) : 1;
    std::vector<TTimeTick> ticks;
    // n counts hours elapsed since the day's start, not hours on the clock. When the clock jumps
    // from 02:00 to 03:00, labels at every third tick read 00:00, 04:00, 07:00.
    for (qint64 s = 0, n = 0; s <= length; s += SecondsPerHour, ++n) {
        QString label;
        if (n % every == 0) {
            // The end of the day is the next midnight, which the clock format would write as
            // 00:00.
            label = s == length ? QStringLiteral("24:00")
                                : ADay.Start.addSecs(s).toString(QStringLiteral("HH:mm"));
        }
        ticks.push_back({s, label});
    }
    return ticks;
}

std::vector<int> HourTicks(double APixels, double AMinSpacing) {
    static constexpr std::array<int, 5> Steps = {2, 3, 4, 6, 12};
    // Each step divides 24, so the last tick falls on 24 whichever step is chosen.
    const int step = FirstStepThatFits(Steps, APixels / 24, AMinSpacing);
    std::vector<int> ticks;
    for (int h = 0; h <= 24; h += step)
        ticks.push_back(h);
    return ticks;
}

std::vector<TMonthTick> MonthTicks(const TYearChartData& AData) {
    // The names are only marked for translation here and translated on each call, since a static
    // table would otherwise keep the language of the first call.
    static const std::array<const char*, 12> Names = {
        QT_TRANSLATE_NOOP("ChartAxes", "Jan"), QT_TRANSLATE_NOOP("ChartAxes", "Feb"),
        QT_TRANSLATE_NOOP("ChartAxes", "Mär"), QT_TRANSLATE_NOOP("ChartAxes", "Apr"),
        QT_TRANSLATE_NOOP("ChartAxes", "Mai"), QT_TRANSLATE_NOOP("ChartAxes", "Jun"),
        QT_TRANSLATE_NOOP("ChartAxes", "Jul"), QT_TRANSLATE_NOOP("ChartAxes", "Aug"),
        QT_TRANSLATE_NOOP("ChartAxes", "Sep"), QT_TRANSLATE_NOOP("ChartAxes", "Okt"),
        QT_TRANSLATE_NOOP("ChartAxes", "Nov"), QT_TRANSLATE_NOOP("ChartAxes", "Dez")};
    std::vector<TMonthTick> ticks;
    for (int month = 1; month <= 12; ++month) {
        // A month whose first day has no column gets no tick, so the result can hold fewer than
        // twelve.
        const int index = YearDayIndex(AData, QDate(AData.Year, month, 1));
        if (index >= 0 && index < static_cast<int>(AData.Days.size()))
            ticks.push_back({index, QCoreApplication::translate(
                                        "ChartAxes", Names[static_cast<std::size_t>(month - 1)])});
    }
    return ticks;
}

// With months of 30 pixels and a label of 50, one month is too narrow and two give 60, so the
// result is 2.
int MonthLabelStep(double AMonthPixels, double ALabelWidth) {
    static constexpr std::array<int, 5> Steps = {1, 2, 3, 6, 12};
    return FirstStepThatFits(Steps, AMonthPixels, ALabelWidth);
}

std::vector<QRectF> PlaceLabels(const std::vector<TLabelRequest>& ARequests, const QRectF& ABounds,
                                const std::vector<QRectF>& ATaken) {
    std::vector<QRectF> placed;
    placed.reserve(ARequests.size());
    for (const TLabelRequest& request : ARequests) {
        const QPointF a = request.Anchor;
        const double w = request.Size.width();
        const double h = request.Size.height();
        // The order of the candidates is the order of preference: above right, above left, below
        // right, below left.
        const std::array<QRectF, 4> candidates = {
            QRectF(a.x() + LabelGap, a.y() - LabelGap - h, w, h),
            QRectF(a.x() - LabelGap - w, a.y() - LabelGap - h, w, h),
            QRectF(a.x() + LabelGap, a.y() + LabelGap, w, h),
            QRectF(a.x() - LabelGap - w, a.y() + LabelGap, w, h)};
        QRectF chosen;
        for (const QRectF& candidate : candidates) {
            const auto overlaps = [&](const QRectF& r) {
                // An empty rectangle stands for a label that found no place, so it must not block
                // later ones. Rectangles that merely share an edge don't count as overlapping.
                return !r.isEmpty() && r.intersects(candidate);
            };
            const bool clear = std::none_of(placed.begin(), placed.end(), overlaps) &&
                               std::none_of(ATaken.begin(), ATaken.end(), overlaps);
            if (ABounds.contains(candidate) && clear) {
                chosen = candidate;
                break;
            }
        }
        // Pushed even when still empty, so that the result keeps one rectangle per request at the
        // same index.
        placed.push_back(chosen);
    }
    return placed;
}
