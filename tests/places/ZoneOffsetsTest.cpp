// A zone's offsets read once for a whole run must answer every date as the
// zone itself answers it date by date: the moment of a wall-clock time and
// its offset, the first instant of the day and whether the day switches.
// Checked on every date of two centuries in zones with gaps and repeated
// hours at midnight, half-hour saving and extra switches; then the run's
// records against the calculation date by date.
#include "places/ZoneOffsets.h"
#include "places/ZoneDay.h"
#include "places/ZoneTime.h"
#include "places/ZonedCalc.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <cstring>

namespace {

TZoneSpec Named(const char* AId) {
    TZoneSpec Choice;
    EXPECT_TRUE(TZoneSpec::TryNamed(AId, Choice)) << AId;
    return Choice;
}

qint64 NaiveSeconds(QDate ADate, QTime ATime) {
    return QDateTime(ADate, ATime, QTimeZone::utc()).toSecsSinceEpoch();
}

} // namespace

TEST(ZoneOffsets, EveryDateOfTwoCenturiesAsTheZoneAnswersIt) {
    const char* const Zones[] = {"Europe/Berlin", "America/Santiago", "America/Havana",
                                 "Australia/Lord_Howe", "Africa/Casablanca"};
    const QDate First(1900, 1, 1);
    const QDate Last(2100, 12, 31);
    // A time in most spring gaps and one in most repeated hours.
    const QTime Times[] = {QTime(2, 30), QTime(0, 30)};
    for (const char* Id : Zones) {
        const TZoneSpec Zone = Named(Id);
        const QTimeZone& Qz = Zone.TimeZone();
        const TZoneOffsets Offsets(Qz, NaiveSeconds(First, QTime(0, 0)) - 5 * 86400,
                                   NaiveSeconds(Last, QTime(0, 0)) + 5 * 86400);
        for (QDate Date = First; Date <= Last; Date = Date.addDays(1)) {
            const TZoneDay Day = ZoneDayOf(Zone, Date);
            SCOPED_TRACE(std::string(Id) + " " + Date.toString(Qt::ISODate).toStdString());
            qint64 Start = 0;
            // Qt's day starts near switches around 2038 differ from its own
            // switches; the run asks Qt itself there.
            const bool Seam = Date.year() >= 2037 && Date.year() <= 2039 &&
                              Offsets.SwitchesBetween(NaiveSeconds(Date, QTime(0, 0)) - 2 * 86400,
                                                      NaiveSeconds(Date, QTime(0, 0)) + 3 * 86400);
            if (!Seam && Offsets.TryDayStart(NaiveSeconds(Date, QTime(0, 0)), Start)) {
                EXPECT_EQ(Day.Start.toSecsSinceEpoch(), Start);
            }
            EXPECT_EQ(
                Qz.hasTransitions() && Qz.nextTransition(Day.Start).atUtc.isValid() &&
                    Qz.nextTransition(Day.Start).atUtc < Day.End,
                Offsets.SwitchesBetween(Day.Start.toSecsSinceEpoch(), Day.End.toSecsSinceEpoch()));
            for (const QTime& Time : Times) {
                const TZoneMoment Moment = ResolveLocalTime(Zone, Date, Time);
                const qint64 Instant = Offsets.FirstInstantOf(NaiveSeconds(Date, Time));
                EXPECT_EQ(Moment.Moment.toSecsSinceEpoch(), Instant)
                    << Time.toString().toStdString();
                EXPECT_EQ(Moment.OffsetSeconds, Offsets.OffsetAt(Instant));
            }
        }
    }
}

TEST(ZonedAlmanac, EveryDateIsTheCalculationOfThatDateBitForBit) {
    struct Case {
        const char* Zone;
        double Lat, Lon;
    };
    const Case Cases[] = {
        {"Europe/Berlin", 52.52, 13.405},  {"America/Santiago", -33.45, -70.67},
        {"America/Havana", 23.13, -82.38}, {"Australia/Lord_Howe", -31.55, 159.08},
        {"Europe/Dublin", 53.35, -6.26},   {"Asia/Kathmandu", 27.72, 85.32},
        {"America/Nuuk", 64.18, -51.72},
    };
    // A year of today's rules and the years where the zone files' times end.
    const QDate Runs[][2] = {{QDate(2023, 12, 25), QDate(2025, 1, 5)},
                             {QDate(2037, 12, 1), QDate(2038, 12, 31)}};
    const QTime Times[] = {QTime(12, 0), QTime(2, 30), QTime(0, 30)};
    for (const Case& c : Cases) {
        const TZoneSpec Zone = Named(c.Zone);
        for (const auto& Run : Runs) {
            for (const QTime& Time : Times) {
                TZonedAlmanac Almanac(c.Lat, c.Lon, 34, Zone, 69, Run[0], Run[1]);
                TLumivoAlmanac Single{};
                TZonedAlmanacDay Day{};
                for (QDate Date = Run[0]; Date <= Run[1]; Date = Date.addDays(1)) {
                    SCOPED_TRACE(std::string(c.Zone) + " " +
                                 Date.toString(Qt::ISODate).toStdString() + " " +
                                 Time.toString().toStdString());
                    Almanac.CalcDay(Date, Time, Day);
                    const TZonedLumivoData Want =
                        CalcZonedLumivoData(c.Lat, c.Lon, 34, Date, Time, Zone, 69, &Single);
                    EXPECT_EQ(Want.Moment.Moment.date(), Day.Date);
                    EXPECT_EQ(Want.Moment.Moment.time(), Day.Time);
                    EXPECT_EQ(Want.Moment.OffsetSeconds, Day.OffsetSeconds);
                    EXPECT_EQ(Want.Moment.DaylightSaving, Day.DaylightSaving);
                    EXPECT_EQ(Want.EventOffsetSeconds, Day.EventOffsetSeconds);
                    EXPECT_EQ(0, std::memcmp(&Want.Data, &Day.Data, sizeof Day.Data));
                }
            }
        }
    }
}
