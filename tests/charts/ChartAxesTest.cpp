// The charts' layout: axis ranges and ticks, the zone's clock on the time
// axis, and labels that never overlap.
#include "charts/core/ChartAxes.h"
#include "ChartPlaces.h"

#include <gtest/gtest.h>

TEST(ChartAxes, AltitudeRangeHoldsBothCurvesInWholeTens) {
    for (const auto& [place, date, zone] :
         {std::tuple{Berlin, QDate(2024, 6, 21), 2}, std::tuple{Tromso, QDate(2024, 1, 5), 1},
          std::tuple{Quito, QDate(2024, 3, 20), -5}}) {
        SCOPED_TRACE(place.Name);
        const TDayChartData day = CalcDayChart(ChartInputAt(place, date, QTime(12, 0), zone));
        const TAxisRange range = AltitudeRange(day);
        EXPECT_GE(range.Min, -90);
        EXPECT_LE(range.Max, 90);
        EXPECT_EQ(std::fmod(range.Min, 10), 0);
        EXPECT_EQ(std::fmod(range.Max, 10), 0);
        EXPECT_LE(range.Min, -18); // the twilights are always on the chart
        for (const TDaySample& s : day.Samples) {
            EXPECT_GE(s.SunAlt, range.Min);
            EXPECT_LE(s.SunAlt, range.Max);
            EXPECT_GE(s.MoonAlt, range.Min);
            EXPECT_LE(s.MoonAlt, range.Max);
        }
        const std::vector<double> ticks = AltitudeTicks(range, 300, 24);
        ASSERT_GE(ticks.size(), 2u);
        EXPECT_GE((ticks[1] - ticks[0]) * 300 / (range.Max - range.Min), 24);
    }
}

TEST(ChartAxes, TimeTicksReadTheZonesClockOnSwitchDays) {
    TZoneSpec berlin;
    ASSERT_TRUE(TZoneSpec::TryNamed("Europe/Berlin", berlin));
    struct Case {
        QDate Date;
        double Pixels;
        std::vector<QString> Labels; // of the labelled ticks, in order
    };
    const Case cases[] = {
        {QDate(2024, 3, 31), 2000, {"00:00", "01:00", "03:00", "04:00"}},
        {QDate(2024, 10, 27), 2000, {"00:00", "01:00", "02:00", "02:00", "03:00"}},
        // Narrow: every fourth of the 25 hours, counted from the day's start.
        {QDate(2024, 10, 27), 300, {"00:00", "03:00", "07:00", "11:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        const TZoneDay day = ZoneDayOf(berlin, c.Date);
        const std::vector<TTimeTick> ticks = DayTimeTicks(day, c.Pixels, 36);
        EXPECT_EQ(ticks.size(), std::size_t(day.Seconds() / 3600 + 1));
        std::vector<QString> labels;
        for (const TTimeTick& tick : ticks) {
            if (!tick.Label.isEmpty())
                labels.push_back(tick.Label);
        }
        ASSERT_GE(labels.size(), c.Labels.size());
        EXPECT_EQ(std::vector<QString>(labels.begin(), labels.begin() + c.Labels.size()), c.Labels);
        EXPECT_EQ(ticks.back().Label.isEmpty() ? QStringLiteral("24:00") : ticks.back().Label,
                  QStringLiteral("24:00"));
    }
}

TEST(ChartAxes, LabelsTakeTheFirstFreePlaceAndNeverOverlap) {
    const QRectF bounds(0, 0, 200, 100);
    const QSizeF size(40, 12);
    const std::vector<TLabelRequest> requests = {
        {{100, 50}, size}, {{100, 50}, size}, {{100, 50}, size},
        {{100, 50}, size}, {{100, 50}, size}, // no fifth place around one point
        {{195, 5}, size},                     // at the corner: only below left fits
    };
    const std::vector<QRectF> placed = PlaceLabels(requests, bounds);
    ASSERT_EQ(placed.size(), requests.size());
    EXPECT_LT(placed[0].left(), placed[0].right());
    EXPECT_GT(placed[0].left(), 100); // above right first
    EXPECT_LT(placed[0].bottom(), 50);
    EXPECT_LT(placed[1].right(), 100); // then above left
    EXPECT_GT(placed[2].top(), 50);    // then below
    EXPECT_TRUE(placed[4].isEmpty());
    EXPECT_LT(placed[5].right(), 195);
    EXPECT_GT(placed[5].top(), 5);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].isEmpty())
            continue;
        EXPECT_TRUE(bounds.contains(placed[i]));
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].intersects(placed[j])) << i << " and " << j;
    }
}

TEST(ChartAxes, LabelsKeepClearOfTextsAlreadyThere) {
    const QRectF bounds(0, 0, 200, 100);
    const QSizeF size(40, 12);
    // A state text across the top left, as the day chart writes it.
    const std::vector<QRectF> taken = {QRectF(5, 5, 150, 14)};
    const std::vector<TLabelRequest> requests = {{{100, 25}, size}, {{20, 22}, size}};
    const std::vector<QRectF> placed = PlaceLabels(requests, bounds, taken);
    ASSERT_EQ(placed.size(), requests.size());
    // Above the anchor would cover the text: below right is the first free place.
    EXPECT_GT(placed[0].top(), 25);
    EXPECT_GT(placed[0].left(), 100);
    EXPECT_GT(placed[1].top(), 22);
    for (const QRectF& label : placed) {
        EXPECT_FALSE(label.isEmpty());
        EXPECT_FALSE(label.intersects(taken[0]));
    }
}

TEST(ChartAxes, MonthNamesThinOutWhereTheyDoNotFit) {
    struct Case {
        double MonthPixels;
        double LabelWidth;
        int Step;
    };
    const Case cases[] = {
        {60, 30, 1},   {30, 30, 1},              // each name in its month
        {29.5, 30, 2}, {15, 30, 2},              // every second month
        {14, 30, 3},   {6, 30, 6},  {2, 30, 12}, // down to a single name
        {0.5, 30, 12},                           // not even that fits: still one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.MonthPixels);
        EXPECT_EQ(MonthLabelStep(c.MonthPixels, c.LabelWidth), c.Step);
    }
}

TEST(ChartAxes, MonthTicksStartAtEachMonthsFirstColumn) {
    const TYearChartData year =
        CalcYearChart(ChartInputAt(Berlin, QDate(2024, 6, 21), QTime(12, 0), 1));
    const std::vector<TMonthTick> ticks = MonthTicks(year);
    ASSERT_EQ(ticks.size(), 12u);
    EXPECT_EQ(ticks[0].DayIndex, 0);
    EXPECT_EQ(ticks[2].DayIndex, 31 + 29); // a leap year's March
    EXPECT_EQ(ticks[2].Label, QStringLiteral("Mär"));
    EXPECT_EQ(ticks[11].Label, QStringLiteral("Dez"));
}
