// The year chart's columns: the records of CalcLumivoData, their bands, the
// phases of the Moon.
#include "charts/core/YearSeries.h"
#include "ChartPlaces.h"
#include "charts/core/ChartTexts.h"
#include "places/ZonedCalc.h"
#include "platform/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A missing event is NaN, which compares unequal even to itself, so two NaNs are matched
// explicitly. Other values must be equal to the last bit: the callers compare two runs of the same
// calculation on the same input.
bool SameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Looks up the span holding the given hour after rounding it to a whole second. Spans are
// half-open, so a second on a border belongs to the later one, and hour 24 of a full day is in
// none.
TSkyBand BandAtHours(const std::vector<TBandSpan>& ASpans, double AHours) {
    const auto at = std::llround(AHours * 3600);
    for (const TBandSpan& span : ASpans) {
        if (span.From <= at && at < span.To)
            return span.Band;
    }
    // A non-fatal failure: the caller goes on with the night band returned below, so a second
    // mismatch may be reported for the same hour.
    ADD_FAILURE() << "no span at " << AHours;
    return TSkyBand::sbNight;
}

// A record with the Sun's events of a test case; the Sun at the size and
// distance of a June day.
TLumivoData SunRecord(double AAlt, std::array<double, 8> AEvents) {
    // Zero-initialised, so the fields not set here, the Moon's among them, hold 0 and not NaN.
    TLumivoData r{};
    r.DateTime = ComposeDateTime(QDate(2024, 6, 1), QTime(YearRecordHour, 0));
    // The altitude belongs to the record's own time, YearRecordHour, and tells day from night
    // where the events alone cannot.
    r.SunAlt = AAlt;
    r.SunDiameter = 31.5;
    r.SunDistance = 1.52e8;
    // The events come in pairs of morning and evening, from the deepest twilight up to rise and
    // set. The case tables rely on this order.
    r.SunAstronomicalTwilightMorning = AEvents[0];
    r.SunAstronomicalTwilightEvening = AEvents[1];
    r.SunNauticalTwilightMorning = AEvents[2];
    r.SunNauticalTwilightEvening = AEvents[3];
    r.SunCivilTwilightMorning = AEvents[4];
    r.SunCivilTwilightEvening = AEvents[5];
    r.SunRise = AEvents[6];
    r.SunSet = AEvents[7];
    return r;
}

} // namespace

TEST(YearSeries, ColumnsOf2024AtBerlinAreTheRecordsOfEachDay) {
    // The time of 9:15 takes no part in the expected records, which are calculated at
    // YearRecordHour. The columns must therefore not depend on the chosen time.
    const TChartInput input = ChartInputAt(Berlin, QDate(2024, 6, 21), QTime(9, 15), 1);
    const TYearChartData year = CalcYearChart(input);
    ASSERT_EQ(year.Days.size(), 366u);
    EXPECT_EQ(year.Year, 2024);
    EXPECT_EQ(year.Days[static_cast<std::size_t>(year.ChosenIndex)].Date, QDate(2024, 6, 21));
    for (std::size_t i = 0; i < year.Days.size(); ++i) {
        const TYearDay& day = year.Days[i];
        SCOPED_TRACE(day.Date.toString(Qt::ISODate).toStdString());
        // Fatal, because with a gap or a shifted date the comparisons below would set records of
        // different days against each other.
        ASSERT_EQ(day.Date, QDate(2024, 1, 1).addDays(static_cast<qint64>(i)));
        TLumivoData expected{};
        CalcLumivoData(input.Lat, input.Lon, input.Height,
                       ComposeDateTime(day.Date, QTime(YearRecordHour, 0)), 1, input.DeltaT,
                       expected);
        // The cast needs the event values to run from 0 without gaps up to ChartEventCount.
        for (int e = 0; e < ChartEventCount; ++e) {
            const auto event = static_cast<TChartEvent>(e);
            EXPECT_TRUE(SameValue(EventHours(day.Record, event), EventHours(expected, event)))
                << ChartEventName(event).toStdString();
        }
        EXPECT_EQ(day.Record.SunAlt, expected.SunAlt);
        EXPECT_EQ(day.Record.MoonAge, expected.MoonAge);
        // Berlin has a rise and a set on every day: the day band lies between them.
        ASSERT_TRUE(std::isfinite(expected.SunRise) && std::isfinite(expected.SunSet));
        // The second of tolerance leaves room for rounding at both ends: the record's times are
        // fractions of an hour, while the length is compared in seconds.
        EXPECT_NEAR(static_cast<double>(day.DayLength), (expected.SunSet - expected.SunRise) * 3600,
                    1.0);
        EXPECT_EQ(BandAtHours(day.Bands, expected.SunTransit), TSkyBand::sbDay);
    }
    // The offset stays at one hour all year, so midsummer reads an hour earlier than on a summer
    // time clock; 20:33 less 03:43 gives the 16:50.
    EXPECT_TRUE(YearSummary(year).contains(
        QStringLiteral("21. Juni: Sonnenaufgang 03:43, Untergang 20:33, Tageslänge 16:50 h")))
        << YearSummary(year).toStdString();
}

TEST(YearSeries, ANamedZoneShowsTheJumpsOfItsSwitchDays) {
    TChartInput input = ChartInputAt(Berlin, QDate(2024, 6, 21), QTime(12, 0), 0);
    // Replaces the fixed offset of 0 given above, and ends the test if the zone is not found.
    ASSERT_TRUE(TZoneSpec::TryNamed("Europe/Berlin", input.Zone));
    const TYearChartData year = CalcYearChart(input);
    const auto rise = [&](QDate ADate) {
        return year.Days[static_cast<std::size_t>(YearDayIndex(year, ADate))].Record.SunRise;
    };
    // Each date's own offset: about an hour later after the spring switch,
    // an hour earlier after the autumn one.
    EXPECT_NEAR(rise(QDate(2024, 3, 31)) - rise(QDate(2024, 3, 30)), 1 - 0.033, 0.02);
    // The clock goes back an hour while the Sun rises 0.032 h, or about 115 s, later than the day
    // before. The tolerance of 0.02 h is 72 s.
    EXPECT_NEAR(rise(QDate(2024, 10, 27)) - rise(QDate(2024, 10, 26)), -1 + 0.032, 0.02);
    for (const QDate date :
         {QDate(2024, 1, 15), QDate(2024, 3, 31), QDate(2024, 6, 21), QDate(2024, 10, 27)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        const TZonedLumivoData expected =
            CalcZonedLumivoData(input.Lat, input.Lon, input.Height, date, QTime(YearRecordHour, 0),
                                input.Zone, input.DeltaT);
        for (int e = 0; e < ChartEventCount; ++e) {
            const auto event = static_cast<TChartEvent>(e);
            EXPECT_TRUE(SameValue(
                EventHours(year.Days[static_cast<std::size_t>(YearDayIndex(year, date))].Record,
                           event),
                EventHours(expected.Data, event)))
                << ChartEventName(event).toStdString();
        }
    }
}

TEST(YearSeries, NewAndFullMoonsFallOnTheirDays) {
    const TYearChartData year =
        CalcYearChart(ChartInputAt(Berlin, QDate(2024, 3, 1), QTime(12, 0), 1));
    int newMoons = 0;
    int fullMoons = 0;
    // The conditional picks the counter to increment. Whatever is not a new moon counts as a full
    // one.
    for (const TMoonPhaseMark& phase : year.Phases)
        ++(phase.Event == TMoonPhaseEvent::mpNewMoon ? newMoons : fullMoons);
    // From 11 January to 30 December are 354 days, twelve lunations of about 29.53 days, hence
    // thirteen new moons with twelve full moons between them.
    EXPECT_EQ(newMoons, 13);
    EXPECT_EQ(fullMoons, 12);
    struct PhaseCase {
        QDate Date;
        TMoonPhaseEvent Event;
    };
    const PhaseCase cases[] = {{QDate(2024, 1, 11), TMoonPhaseEvent::mpNewMoon},
                               {QDate(2024, 6, 22), TMoonPhaseEvent::mpFullMoon},
                               {QDate(2024, 12, 15), TMoonPhaseEvent::mpFullMoon},
                               {QDate(2024, 12, 30), TMoonPhaseEvent::mpNewMoon}};
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        const int index = YearDayIndex(year, c.Date);
        EXPECT_TRUE(
            std::any_of(year.Phases.begin(), year.Phases.end(), [&](const TMoonPhaseMark& p) {
                return p.DayIndex == index && p.Event == c.Event;
            }));
    }
}

TEST(YearSeries, ColumnBandsFromTheRecordsEvents) {
    const double NaN = std::nan("");
    struct BandCase {
        const char* Name;
        TLumivoData Record;
        std::vector<std::pair<double, TSkyBand>> Expected; // hours -> band
        double DayHours;
    };
    // In the ordinary day 4.7 h is second 16920, between the astronomical morning at 16200 and the
    // nautical one at 18000. Rise at 6 and set at 18 leave 12 hours of day. Where all events are
    // NaN, the altitude of 40 has to decide for the whole day.
    const BandCase cases[] = {
        {"ordinary day",
         SunRecord(40, {4.5, 19.5, 5, 19, 5.5, 18.5, 6, 18}),
         {{1, TSkyBand::sbNight},
          {4.7, TSkyBand::sbAstronomical},
          {5.2, TSkyBand::sbNautical},
          {5.7, TSkyBand::sbCivil},
          {12, TSkyBand::sbDay},
          {18.2, TSkyBand::sbCivil},
          {19.7, TSkyBand::sbNight}},
         12},
        // Below -12° only after midnight: that evening comes before the morning.
        {"short summer night",
         SunRecord(60, {NaN, NaN, 2.5, 0.25, 3.5, 22, 4, 21}),
         {{0.1, TSkyBand::sbNautical},
          {1, TSkyBand::sbAstronomical},
          {3, TSkyBand::sbNautical},
          {12, TSkyBand::sbDay},
          {23, TSkyBand::sbNautical}},
         17},
        {"midnight sun",
         SunRecord(40, {NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN}),
         {{0, TSkyBand::sbDay}, {12, TSkyBand::sbDay}},
         24},
        // The Sun at noon a hair above the rise altitude, yet no rise: the
        // twilights it crosses keep it below the horizon all day.
        {"polar night",
         SunRecord(-0.1, {6.2, 17.5, 7.5, 16.3, 9, 14.8, NaN, NaN}),
         {{12, TSkyBand::sbCivil}, {8, TSkyBand::sbNautical}, {2, TSkyBand::sbNight}},
         0},
        // The model finds the rise of the first short night but not its set:
        // the Sun stays in the day band, as its altitude at noon shows.
        {"end of the midnight sun",
         SunRecord(40, {NaN, NaN, NaN, NaN, NaN, NaN, 23.2, NaN}),
         {{12, TSkyBand::sbDay}, {23.5, TSkyBand::sbDay}},
         24},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<TBandSpan> bands = ColumnBands(c.Record);
        // Fatal, since front() and back() on an empty vector are undefined.
        ASSERT_FALSE(bands.empty());
        EXPECT_EQ(bands.front().From, 0);
        EXPECT_EQ(bands.back().To, 86400);
        for (const auto& [hours, band] : c.Expected)
            EXPECT_EQ(BandAtHours(bands, hours), band) << "at " << hours << " h";
        // Compared without tolerance: in the short summer night, 4 to 21 h must give exactly 61200
        // seconds.
        EXPECT_EQ(SecondsInBand(bands, TSkyBand::sbDay), std::llround(c.DayHours * 3600));
    }
}

TEST(YearSeries, TromsoHasPolarNightInJanuaryAndMidnightSunInJune) {
    const TYearChartData year =
        CalcYearChart(ChartInputAt(Tromso, QDate(2024, 1, 5), QTime(12, 0), 1));
    const auto lengthOn = [&](QDate ADate) {
        return year.Days[static_cast<std::size_t>(YearDayIndex(year, ADate))].DayLength;
    };
    EXPECT_EQ(lengthOn(QDate(2024, 1, 5)), 0);
    EXPECT_EQ(lengthOn(QDate(2024, 6, 21)), 24 * 3600);
    // Near the equinox the day is close to twelve hours even this far north, so an hour either way
    // is enough to tell it from both polar extremes.
    EXPECT_GT(lengthOn(QDate(2024, 3, 20)), 11 * 3600);
    EXPECT_LT(lengthOn(QDate(2024, 3, 20)), 13 * 3600);
}
