// The day chart's samples against the record: crossings at the marks, the
// named polar states, the bands and the summary.
#include "charts/core/DaySeries.h"
#include "ChartPlaces.h"
#include "charts/core/ChartTexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The model interpolates rise and set between two positions of the day, so
// the sampled curve meets the horizon line close to the record's times, not
// at them. The Sun within 3 minutes (slow, shallow crossings far north take
// the longest), the faster and less regular Moon within 10 minutes.
constexpr double SunTolerance = 180;
constexpr double MoonTolerance = 600;

struct Case {
    TChartPlace Place;
    QDate Date;
    int Zone;
};

const Case DayCases[] = {
    {Berlin, QDate(2024, 6, 21), 2}, {Berlin, QDate(2024, 12, 21), 1},
    {Berlin, QDate(2024, 3, 17), 1}, {Sydney, QDate(2024, 3, 20), 11},
    {Sydney, QDate(2024, 7, 1), 10}, {Quito, QDate(2024, 9, 1), -5},
    {Tromso, QDate(2024, 3, 1), 1},  {Tromso, QDate(2024, 5, 10), 2},
};

double SecondsOfDay(const TDayChartData& AData, TChartEvent AEvent) {
    return static_cast<double>(
        AData.Day().Start.secsTo(AData.Zoned.EventTime(static_cast<int>(AEvent))));
}

// Every time the record has for the body is met by exactly one crossing of the
// sampled curve within ATolerance, and the curve has no other crossing.
void ExpectCrossingsAtEvents(const TDayChartData& AData, double TDaySample::*AValue, double ALevel,
                             std::initializer_list<TChartEvent> AEvents, double ATolerance) {
    const std::vector<double> crossings = CrossingSeconds(AData.Samples, AValue, ALevel);
    std::size_t events = 0;
    for (TChartEvent event : AEvents) {
        const double hours = EventHours(AData.Record(), event);
        if (!std::isfinite(hours))
            continue;
        ++events;
        const double at = SecondsOfDay(AData, event);
        const auto near = std::count_if(crossings.begin(), crossings.end(), [&](double c) {
            return std::isfinite(c) && std::fabs(c - at) <= ATolerance;
        });
        EXPECT_EQ(near, 1) << "event at " << ShortTimeText(hours).toStdString();
    }
    EXPECT_EQ(crossings.size(), events);
}

} // namespace

TEST(DaySeries, CurvesCrossTheHorizonLineAtTheRecordsRiseAndSet) {
    for (const Case& c : DayCases) {
        SCOPED_TRACE(std::string(c.Place.Name) + " " + c.Date.toString(Qt::ISODate).toStdString());
        const TDayChartData day = CalcDayChart(ChartInputAt(c.Place, c.Date, QTime(12, 0), c.Zone));
        ASSERT_TRUE(std::isfinite(day.Record().SunRise) && std::isfinite(day.Record().SunSet));
        ExpectCrossingsAtEvents(day, &TDaySample::SunAlt, day.SunHorizon,
                                {TChartEvent::ceSunRise, TChartEvent::ceSunSet}, SunTolerance);
        ExpectCrossingsAtEvents(day, &TDaySample::MoonAlt, day.MoonHorizon,
                                {TChartEvent::ceMoonRise, TChartEvent::ceMoonSet}, MoonTolerance);
        // The twilights are geometric altitudes the curve shows unrefracted.
        ExpectCrossingsAtEvents(day, &TDaySample::SunAlt, -6,
                                {TChartEvent::ceCivilMorning, TChartEvent::ceCivilEvening},
                                SunTolerance);
    }
}

TEST(DaySeries, SamplesSpanTheZoneDayAndMarksSitAtTheRecordsTimes) {
    const TDayChartData day =
        CalcDayChart(ChartInputAt(Berlin, QDate(2024, 6, 21), QTime(14, 30), 2));
    ASSERT_FALSE(day.Samples.empty());
    EXPECT_EQ(day.Samples.front().Seconds, 0);
    EXPECT_EQ(day.Samples.back().Seconds, 24 * 3600);
    EXPECT_EQ(day.Samples.size(), std::size_t(24 * 3600 / DaySampleStep + 1));
    EXPECT_EQ(day.ChosenSeconds, 14 * 3600 + 30 * 60);
    // Berlin at midsummer: the Sun stays above -18°, so no astronomical twilight.
    EXPECT_FALSE(MarkSeconds(day, TChartEvent::ceAstronomicalMorning));
    for (TChartEvent e : {TChartEvent::ceSunRise, TChartEvent::ceSunTransit, TChartEvent::ceSunSet,
                          TChartEvent::ceCivilMorning, TChartEvent::ceNauticalEvening}) {
        const auto at = MarkSeconds(day, e);
        ASSERT_TRUE(at.has_value()) << ChartEventName(e).toStdString();
        EXPECT_NEAR(static_cast<double>(*at), EventHours(day.Record(), e) * 3600, 1);
    }
    EXPECT_TRUE(DaySummary(day).startsWith(
        QStringLiteral("Sonnenaufgang 04:43, Untergang 21:33, Tageslänge 16:50 h")))
        << DaySummary(day).toStdString();
}

TEST(DaySeries, BandsFollowTheSunAndCoverTheDay) {
    struct BandCase {
        Case Day;
        TSkyBand Brightest;
        TSkyBand Darkest;
    };
    const BandCase cases[] = {
        // Polar night and midnight sun.
        {{Tromso, QDate(2024, 1, 5), 1}, TSkyBand::sbCivil, TSkyBand::sbNight},
        {{Tromso, QDate(2024, 6, 21), 2}, TSkyBand::sbDay, TSkyBand::sbDay},
        {{Berlin, QDate(2024, 6, 21), 2}, TSkyBand::sbDay, TSkyBand::sbAstronomical},
        {{Quito, QDate(2024, 9, 1), -5}, TSkyBand::sbDay, TSkyBand::sbNight},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(std::string(c.Day.Place.Name) + " " +
                     c.Day.Date.toString(Qt::ISODate).toStdString());
        const TDayChartData day =
            CalcDayChart(ChartInputAt(c.Day.Place, c.Day.Date, QTime(12, 0), c.Day.Zone));
        ASSERT_FALSE(day.Bands.empty());
        EXPECT_EQ(day.Bands.front().From, 0);
        EXPECT_EQ(day.Bands.back().To, day.Day().Seconds());
        TSkyBand brightest = TSkyBand::sbNight;
        TSkyBand darkest = TSkyBand::sbDay;
        for (std::size_t i = 0; i < day.Bands.size(); ++i) {
            if (i > 0) {
                EXPECT_EQ(day.Bands[i].From, day.Bands[i - 1].To);
                EXPECT_NE(day.Bands[i].Band, day.Bands[i - 1].Band);
            }
            brightest = std::max(brightest, day.Bands[i].Band);
            darkest = std::min(darkest, day.Bands[i].Band);
        }
        EXPECT_EQ(brightest, c.Brightest);
        EXPECT_EQ(darkest, c.Darkest);
    }
}

TEST(DaySeries, DaysWithoutAnEventNameTheirStateInPictureAndSummary) {
    struct StateCase {
        Case Day;
        std::optional<TChartEvent> Missing; // an event the day has no mark for
        QStringList States;                 // drawn on the picture
        QString InSummary;
    };
    const StateCase cases[] = {
        {{Tromso, QDate(2024, 1, 5), 1},
         TChartEvent::ceSunRise,
         {QStringLiteral("Sonne: ganztägig unter dem Horizont")},
         QStringLiteral("Sonne ganztägig unter dem Horizont, Tageslänge 0:00 h")},
        {{Tromso, QDate(2024, 6, 21), 2},
         TChartEvent::ceSunSet,
         {QStringLiteral("Sonne: ganztägig über dem Horizont"),
          QStringLiteral("Mond: ganztägig unter dem Horizont")},
         QStringLiteral("Sonne ganztägig über dem Horizont, Tageslänge 24:00 h; Mond ganztägig "
                        "unter dem Horizont")},
        // The Moon rises about fifty minutes later each day and skips this one.
        {{Berlin, QDate(2024, 1, 3), 1},
         TChartEvent::ceMoonRise,
         {QStringLiteral("Mond: kein Mondaufgang an diesem Tag")},
         QStringLiteral("Mondaufgang: kein Mondaufgang an diesem Tag, Untergang ")},
        {{Quito, QDate(2024, 9, 1), -5}, std::nullopt, {}, QStringLiteral("Sonnenaufgang 06:10")},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(std::string(c.Day.Place.Name) + " " +
                     c.Day.Date.toString(Qt::ISODate).toStdString());
        const TDayChartData day =
            CalcDayChart(ChartInputAt(c.Day.Place, c.Day.Date, QTime(12, 0), c.Day.Zone));
        if (c.Missing) {
            EXPECT_FALSE(MarkSeconds(day, *c.Missing));
        }
        EXPECT_EQ(DayStateTexts(day.Record()), c.States);
        EXPECT_TRUE(DaySummary(day).contains(c.InSummary)) << DaySummary(day).toStdString();
    }
}

TEST(DaySeries, SwitchDayOfANamedZoneRunsFromItsStartToTheNextDaysStart) {
    TChartInput input = ChartInputAt(Berlin, QDate(2024, 3, 31), QTime(12, 0), 0);
    ASSERT_TRUE(TZoneSpec::TryNamed("Europe/Berlin", input.Zone));
    const TDayChartData spring = CalcDayChart(input);
    EXPECT_EQ(spring.Day().Seconds(), 23 * 3600);
    EXPECT_EQ(spring.Samples.back().Seconds, 23 * 3600);
    // The sunrise after the spring-forward reads in summer time, and its mark
    // sits one hour less after the day's start than its wall clock says.
    const double rise = spring.Record().SunRise;
    ASSERT_TRUE(std::isfinite(rise));
    EXPECT_GT(rise, 6.5);
    EXPECT_NEAR(static_cast<double>(*MarkSeconds(spring, TChartEvent::ceSunRise)),
                (rise - 1) * 3600, 1);
    input.Date = QDate(2024, 10, 27);
    EXPECT_EQ(CalcDayChart(input).Day().Seconds(), 25 * 3600);
}
