// Why an event time is missing: polar day and night, twilights that never
// come, and the Moon's skipped rise, from records the engine computes and from
// records made up to sit on either side of an event's altitude.
#include "format/EventStates.h"
#include "platform/DateTimeUtils.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const double NaN = std::nan("");

TLumivoData Calculate(double ALat, double ALon, QDate ADate, QTime ATime, int AZone) {
    TLumivoData data{};
    CalcLumivoData(ALat, ALon, 0, ComposeDateTime(ADate, ATime), AZone, 69, data);
    return data;
}

QString StateText(const char* AField, const TLumivoData& AData) {
    const TDayEvent* event = FindDayEvent(QLatin1String(AField));
    return event ? EventStateText(*event, AData) : QStringLiteral("(no event)");
}

TEST(EventStatesTest, PolarDayAndNightFromTheEngine) {
    struct Case {
        const char* Name;
        double Lat;
        QDate Date;
        QTime Time;
        const char* Field;
        const char* Words;
    };
    // Tromsø: midnight sun in June, polar night in December (civil twilight
    // still comes at noon), at midnight and at noon alike.
    const Case cases[] = {
        {"June noon rise", 69.65, QDate(2024, 6, 21), QTime(12, 0), "SunRise",
         "ganztägig über dem Horizont"},
        {"June midnight set", 69.65, QDate(2024, 6, 21), QTime(0, 30), "SunSet",
         "ganztägig über dem Horizont"},
        {"June transit", 69.65, QDate(2024, 6, 21), QTime(0, 30), "SunTransit",
         "ganztägig über dem Horizont"},
        {"June civil dusk", 69.65, QDate(2024, 6, 21), QTime(0, 30), "SunCivilTwilightEvening",
         "ganztägig höher als 6° unter dem Horizont"},
        {"December noon rise", 69.65, QDate(2024, 12, 21), QTime(12, 0), "SunRise",
         "ganztägig unter dem Horizont"},
        {"December transit", 69.65, QDate(2024, 12, 21), QTime(0, 0), "SunTransit",
         "ganztägig unter dem Horizont"},
        {"December civil dawn", 69.65, QDate(2024, 12, 21), QTime(12, 0), "SunCivilTwilightMorning",
         ""},
        // The end of the polar night: at noon the upper limb already shows,
        // but the search finds no crossing; the Sun is far below at midnight.
        {"January grazing rise", 69.65, QDate(2024, 1, 15), QTime(12, 0), "SunRise",
         "kein Sonnenaufgang an diesem Tag"},
        {"January grazing set", 69.65, QDate(2024, 1, 15), QTime(12, 0), "SunSet",
         "kein Sonnenuntergang an diesem Tag"},
        {"Berlin rise", 52.5, QDate(2024, 3, 20), QTime(12, 0), "SunRise", ""},
        {"Berlin summer astronomical dusk", 52.5, QDate(2024, 6, 21), QTime(12, 0),
         "SunAstronomicalTwilightEvening", "ganztägig höher als 18° unter dem Horizont"},
        {"South Pole in June", -89.9, QDate(2024, 6, 21), QTime(12, 0),
         "SunAstronomicalTwilightMorning", "ganztägig tiefer als 18° unter dem Horizont"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLumivoData data = Calculate(c.Lat, 15, c.Date, c.Time, 1);
        EXPECT_EQ(StateText(c.Field, data), QString::fromUtf8(c.Words));
    }
}

// About once a month the Moon rises on no time of the day; it still sets that day.
TEST(EventStatesTest, TheMoonSkipsARiseOnceAMonth) {
    int skipped = 0;
    for (QDate date(2024, 3, 1); date < QDate(2024, 4, 1); date = date.addDays(1)) {
        const TLumivoData data = Calculate(52.5, 13.4, date, QTime(12, 0), 1);
        if (!std::isnan(data.MoonRise))
            continue;
        ++skipped;
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(StateText("MoonRise", data), QStringLiteral("kein Mondaufgang an diesem Tag"));
        EXPECT_EQ(StateText("MoonSet", data), QString());
    }
    EXPECT_GE(skipped, 1);
}

// With no crossing all day, the altitude at the chosen time decides; at the
// horizon the upper limb counts, half the diameter below the centre.
TEST(EventStatesTest, TheAltitudeAtTheChosenTimeTellsTheSide) {
    struct Case {
        const char* Name;
        double Rise;
        double Set;
        double Altitude;
        TEventState Expected;
    };
    const Case cases[] = {
        {"risen", 6.5, 18.25, -30, TEventState::esHappens},
        {"set on another day", NaN, 18.25, -30, TEventState::esNotThisDay},
        {"centre above", NaN, NaN, 0.1, TEventState::esAlwaysAbove},
        {"upper limb above", NaN, NaN, -0.2, TEventState::esAlwaysAbove},
        {"upper limb below", NaN, NaN, -0.3, TEventState::esAlwaysBelow},
        {"deep below", NaN, NaN, -40, TEventState::esAlwaysBelow},
    };
    const TDayEvent* rise = FindDayEvent(QStringLiteral("SunRise"));
    ASSERT_NE(rise, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLumivoData data{};
        data.SunRise = c.Rise;
        data.SunSet = c.Set;
        data.SunAlt = c.Altitude;
        data.SunDiameter = 32; // semi-diameter 0.27°
        // At the pole the Sun keeps its altitude all day.
        data.Lat = 90;
        data.SunDec = -0.25;
        EXPECT_EQ(EventState(*rise, data), c.Expected);
    }
}

// A body seen on one side of the event's altitude whose day reaches clearly
// to the other side grazes that altitude: no time on this day, not all day
// above or below.
TEST(EventStatesTest, TheDaysCulminationsOverruleTheChosenTime) {
    struct Case {
        const char* Name;
        double Altitude;
        double Dec;
        TEventState Expected;
    };
    // At 69.65° north the Sun culminates at 20.35° + Dec and is lowest at Dec - 20.35°.
    const Case cases[] = {
        {"above, lowest far below", -0.2, -20, TEventState::esNotThisDay},
        {"above, lowest just below", -0.2, 19.9, TEventState::esAlwaysAbove},
        {"above, lowest above", 5, 22, TEventState::esAlwaysAbove},
        {"below, highest far above", -0.3, 10, TEventState::esNotThisDay},
        {"below, highest just above", -0.3, -20, TEventState::esAlwaysBelow},
        {"below, highest below", -5, -22, TEventState::esAlwaysBelow},
    };
    const TDayEvent* rise = FindDayEvent(QStringLiteral("SunRise"));
    ASSERT_NE(rise, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLumivoData data{};
        data.SunRise = data.SunSet = NaN;
        data.SunAlt = c.Altitude;
        data.SunDiameter = 32;
        data.Lat = 69.65;
        data.SunDec = c.Dec;
        EXPECT_EQ(EventState(*rise, data), c.Expected);
    }
}

TEST(EventStatesTest, EveryMissingTimeOfTheRecordHasItsRow) {
    for (const char* field :
         {"SunRise", "SunTransit", "SunSet", "SunCivilTwilightMorning", "SunCivilTwilightEvening",
          "SunNauticalTwilightMorning", "SunNauticalTwilightEvening",
          "SunAstronomicalTwilightMorning", "SunAstronomicalTwilightEvening", "MoonRise",
          "MoonTransit", "MoonSet"}) {
        const TDayEvent* event = FindDayEvent(QLatin1String(field));
        ASSERT_NE(event, nullptr) << field;
        EXPECT_STREQ(event->FieldName, field);
    }
    EXPECT_EQ(FindDayEvent(QStringLiteral("SunAlt")), nullptr);
    EXPECT_EQ(DayEvents().size(), 12u);
}

} // namespace
