// Zone offsets: whole hours give the very same record as ever, and an offset
// with minutes or seconds is the same sky as UT shifted by that offset.
#include "EngineTestUtils.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace EngineTest;

namespace {

// FNV-1a over the bit patterns of every field, so that a changed last digit
// anywhere changes the hash.
class TRecordHash {
public:
    // The bit pattern goes into the hash, not the value, so 0.0 and -0.0 count as different, and a
    // NaN counts with its sign and payload.
    void Add(double v) { AddBits(std::bit_cast<std::uint64_t>(v)); }
    // The cast to 32 bits comes first so that a negative number is padded with zero bits: -1
    // enters as 0xFFFFFFFF, not as 64 set bits.
    void Add(std::int32_t v) { AddBits(static_cast<std::uint32_t>(v)); }
    void Add(std::uint8_t v) { AddBits(v); }
    std::uint64_t Value() const { return FHash; }

    // The order of the fields is part of the result: moving, adding or removing one changes the
    // recorded hash although no computed value changed. ZoneSeconds does not enter the hash; the
    // test of minute and second offsets checks it directly.
    void AddRecord(const TLumivoData& d) {
        for (double v : {d.Lat,
                         d.Lon,
                         d.DateTime,
                         d.DeltaT,
                         d.JD,
                         d.GMST,
                         d.LMST,
                         d.EOT,
                         d.SunDistance,
                         d.SunDistanceObserver,
                         d.SunLon,
                         d.SunRA,
                         d.SunDec,
                         d.SunAz,
                         d.SunAlt,
                         d.SunDiameter,
                         d.SunAstronomicalTwilightMorning,
                         d.SunNauticalTwilightMorning,
                         d.SunCivilTwilightMorning,
                         d.SunRise,
                         d.SunTransit,
                         d.SunSet,
                         d.SunCivilTwilightEvening,
                         d.SunNauticalTwilightEvening,
                         d.SunAstronomicalTwilightEvening,
                         d.MoonDistance,
                         d.MoonDistanceObserver,
                         d.MoonLon,
                         d.MoonLat,
                         d.MoonRA,
                         d.MoonDec,
                         d.MoonAz,
                         d.MoonAlt,
                         d.MoonDiameter,
                         d.MoonRise,
                         d.MoonTransit,
                         d.MoonSet,
                         d.MoonPhaseNumber,
                         d.MoonAge}) {
            Add(v);
        }
        Add(d.Zone);
        Add(static_cast<std::uint8_t>(d.SunSign));
        Add(static_cast<std::uint8_t>(d.MoonPhase));
        Add(static_cast<std::uint8_t>(d.MoonSign));
    }

private:
    // Takes eight bytes for any field width, lowest byte first. Shifting instead of reading memory
    // keeps the hash independent of the machine's byte order, and the unsigned product simply
    // wraps at 2^64.
    void AddBits(std::uint64_t Bits) {
        for (int i = 0; i < 8; ++i) {
            FHash ^= (Bits >> (8 * i)) & 0xFF;
            FHash *= 0x100000001B3ULL;
        }
    }
    // The start must not be zero: zero bytes at the front would then leave the hash at zero and go
    // unnoticed.
    std::uint64_t FHash = 0xCBF29CE484222325ULL;
};

struct TGridPlace {
    double Lat, Lon, Height;
};

// Places from the poles to the date line, dates over four centuries at odd
// times of day, every whole-hour zone from -12 to +14.
std::uint64_t WholeHourGridHash() {
    constexpr TGridPlace Places[] = {
        {52.52, 13.405, 34}, {-33.87, 151.21, 58},  {78.22, 15.65, 10},  {-77.85, 166.67, 0},
        {0, 0, 0},           {64.15, -21.94, 100},  {40.71, -74.01, 10}, {-54.8, -68.3, 20},
        {21.3, -157.86, 5},  {-41.29, 174.78, 300},
    };
    TRecordHash Hash;
    // Runs on through all the loops, from 0 to 479 for 10 places, 4 years and 12 months, so that
    // day, time, zone and Delta T change at different periods.
    int Step = 0;
    for (const TGridPlace& P : Places) {
        for (int Year : {1850, 1987, 2024, 2150}) {
            for (unsigned Month = 1; Month <= 12; ++Month) {
                // Gives the days 1, 8, 15 and 22, which exist in every month: step 5 gives 1 + 35
                // % 28 = 8.
                const unsigned Day = 1 + (Step * 7) % 28;
                // Minutes of the day plus some seconds, below 24 h in total: step 100 gives 3700 %
                // 1440 = 820 minutes and 40 seconds, that is 13:40:40.
                const double Hours = (Step * 37 % 1440) / 60.0 + (Step % 60) / 3600.0;
                const int Zone = -12 + Step % 27;
                ++Step;
                TLumivoData d;
                // A field the calculation does not write must still have a known value, or the
                // hash would differ from run to run.
                std::memset(&d, 0, sizeof d);
                CalcLumivoData(P.Lat, P.Lon, P.Height, MakeDateTime(Year, Month, Day, Hours), Zone,
                               60.0 + Step % 13, d);
                Hash.AddRecord(d);
            }
        }
    }
    return Hash.Value();
}

} // namespace

// The constant stands for this exact grid, its order and the order in AddRecord, so a change to
// any of them needs a new constant. The comparison has no tolerance: a different last bit from the
// math library or the compiler's floating-point options fails it too.
TEST(ZoneOffset, WholeHoursGiveTheSameRecordsAsBefore) {
    // Recorded with the entry point that took whole hours only; a changed
    // value means a whole-hour record is no longer bit for bit what it was.
    EXPECT_EQ(WholeHourGridHash(), 0x50B050EA09A19992ULL);
}

namespace {

// The twelve event fields of the record.
constexpr double TLumivoData::*EventFields[] = {
    &TLumivoData::SunAstronomicalTwilightMorning,
    &TLumivoData::SunNauticalTwilightMorning,
    &TLumivoData::SunCivilTwilightMorning,
    &TLumivoData::SunRise,
    &TLumivoData::SunTransit,
    &TLumivoData::SunSet,
    &TLumivoData::SunCivilTwilightEvening,
    &TLumivoData::SunNauticalTwilightEvening,
    &TLumivoData::SunAstronomicalTwilightEvening,
    &TLumivoData::MoonRise,
    &TLumivoData::MoonTransit,
    &TLumivoData::MoonSet,
};

constexpr double DeltaTSeconds = 69;

// The reference calculation in a whole-hour zone. Height and Delta T are the same as in the call
// under test, so the two can differ by their offsets alone.
TLumivoData InZone(double Lat, double Lon, TDateTime Moment, int Zone) {
    TLumivoData d{};
    CalcLumivoData(Lat, Lon, 0, Moment, Zone, DeltaTSeconds, d);
    return d;
}

// The event of the zone's calendar day starting at local midnight Midnight,
// from the whole-hour zones just below and above the offset: their two days
// cover the offset's day, so its event is the earliest of theirs inside it.
double ShiftedEvent(double Lat, double Lon, TDateTime Midnight, int OffsetSeconds,
                    double TLumivoData::*Field) {
    // Rounds down, not towards zero: -9:30 is -9.5 h and needs the zones -10 and -9. Truncation
    // would give -9 and -8, which leave the end of the offset's day uncovered.
    const int Below = static_cast<int>(std::floor(OffsetSeconds / 3600.0));
    const double Start = Midnight - OffsetSeconds / 86400.0; // UT day count
    double Best = std::nan("");
    for (int Zone : {Below, Below + 1}) {
        // Noon names the calendar day well away from both its ends.
        const double t = InZone(Lat, Lon, Midnight + 0.5, Zone).*Field;
        // Turns the zone's clock time into UT and then into hours since the offset's own midnight.
        // For +5:30 and zone 5, an event at 6.0 is 1.0 h UT and becomes 6.5.
        const double Hours = (Midnight + (t - Zone) / 24 - Start) * 24;
        // A missing event is NaN and fails the first comparison. The negated one lets the first
        // hit replace the NaN in Best, which a plain Hours < Best would never do; after that the
        // earlier event wins.
        if (Hours >= 0 && Hours < 24 && !(Hours >= Best)) {
            Best = Hours;
        }
    }
    return Best;
}

} // namespace

TEST(ZoneOffset, MinutesAndSecondsAreTheSkyOfShiftedUniversalTime) {
    struct Case {
        const char* Name;
        double Lat, Lon;
        int OffsetSeconds;
        // The offset cut towards zero, unlike the rounding down in ShiftedEvent: -9:30 gives -9,
        // and +0:53:28 gives 0.
        int WholeHours;
    };
    const Case Cases[] = {
        {"Delhi +5:30", 28.61, 77.21, 5 * 3600 + 30 * 60, 5},
        {"Kathmandu +5:45", 27.72, 85.32, 5 * 3600 + 45 * 60, 5},
        {"Chatham +12:45", -43.95, -176.55, 12 * 3600 + 45 * 60, 12},
        {"Marquesas -9:30", -9.0, -139.5, -(9 * 3600 + 30 * 60), -9},
        {"Berlin local mean time +0:53:28", 52.52, 13.405, 53 * 60 + 28, 0},
    };
    const struct {
        int Year;
        unsigned Month, Day;
        double Hours;
    } Dates[] = {{2024, 1, 5, 0.25},  {2024, 3, 20, 6.5},   {2024, 6, 21, 12},
                 {2024, 9, 9, 18.75}, {2024, 12, 31, 23.5}, {1900, 7, 14, 9}};
    for (const Case& c : Cases) {
        for (const auto& When : Dates) {
            const TDateTime Local = MakeDateTime(When.Year, When.Month, When.Day, When.Hours);
            SCOPED_TRACE(std::string(c.Name) + " on " + std::to_string(Local));
            TLumivoData z{};
            CalcLumivoDataSeconds(c.Lat, c.Lon, 0, Local, c.OffsetSeconds, DeltaTSeconds, z);
            EXPECT_EQ(z.ZoneSeconds, c.OffsetSeconds);
            EXPECT_EQ(z.Zone, c.WholeHours);
            EXPECT_EQ(z.DateTime, Local);

            // The same instant in zone 0. It may lie on another date: 00:15 on 5 January at +5:30
            // is 18:45 UT on 4 January.
            const TLumivoData u = InZone(c.Lat, c.Lon, Local - c.OffsetSeconds / 86400.0, 0);
            for (double TLumivoData::*Field :
                 {&TLumivoData::JD, &TLumivoData::SunAz, &TLumivoData::SunAlt, &TLumivoData::SunDec,
                  &TLumivoData::MoonAz, &TLumivoData::MoonAlt, &TLumivoData::MoonDistanceObserver,
                  &TLumivoData::LMST}) {
                EXPECT_TRUE(std::isfinite(z.*Field));
                // The difference is taken without wrapping, so a new case must not put an azimuth
                // or sidereal time right where it starts again from zero.
                EXPECT_NEAR(z.*Field, u.*Field, 0.011);
            }

            // Events belong to the whole local day, so the expected ones are counted from its
            // midnight, whatever the time of day in When.
            const TDateTime Midnight = MakeDateTime(When.Year, When.Month, When.Day);
            for (std::size_t k = 0; k < std::size(EventFields); ++k) {
                SCOPED_TRACE("event field " + std::to_string(k));
                const double Want =
                    ShiftedEvent(c.Lat, c.Lon, Midnight, c.OffsetSeconds, EventFields[k]);
                const double Got = z.*EventFields[k];
                // A day without the event must be reported as such by both sides; NaN cannot be
                // compared by distance.
                if (std::isnan(Want)) {
                    EXPECT_TRUE(std::isnan(Got)) << Got;
                } else {
                    ASSERT_TRUE(std::isfinite(Got));
                    // The tolerance is 3.6 microseconds. It leaves room for ShiftedEvent's detour
                    // through day counts near 45000, where neighbouring doubles are about 1.7e-10
                    // h apart.
                    EXPECT_NEAR(Got, Want, 1e-9);
                }
            }
        }
    }
}
