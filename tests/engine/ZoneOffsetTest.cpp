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
    void Add(double v) { AddBits(std::bit_cast<std::uint64_t>(v)); }
    void Add(std::int32_t v) { AddBits(static_cast<std::uint32_t>(v)); }
    void Add(std::uint8_t v) { AddBits(v); }
    std::uint64_t Value() const { return FHash; }

    void AddRecord(const TLumivoData& d) {
        for (double v : {d.Lat, d.Lon, d.DateTime, d.DeltaT, d.JD, d.GMST, d.LMST, d.EOT,
                         d.SunDistance, d.SunDistanceObserver, d.SunLon, d.SunRA, d.SunDec,
                         d.SunAz, d.SunAlt, d.SunDiameter, d.SunAstronomicalTwilightMorning,
                         d.SunNauticalTwilightMorning, d.SunCivilTwilightMorning, d.SunRise,
                         d.SunTransit, d.SunSet, d.SunCivilTwilightEvening,
                         d.SunNauticalTwilightEvening, d.SunAstronomicalTwilightEvening,
                         d.MoonDistance, d.MoonDistanceObserver, d.MoonLon, d.MoonLat, d.MoonRA,
                         d.MoonDec, d.MoonAz, d.MoonAlt, d.MoonDiameter, d.MoonRise,
                         d.MoonTransit, d.MoonSet, d.MoonPhaseNumber, d.MoonAge}) {
            Add(v);
        }
        Add(d.Zone);
        Add(static_cast<std::uint8_t>(d.SunSign));
        Add(static_cast<std::uint8_t>(d.MoonPhase));
        Add(static_cast<std::uint8_t>(d.MoonSign));
    }

private:
    void AddBits(std::uint64_t Bits) {
        for (int i = 0; i < 8; ++i) {
            FHash ^= (Bits >> (8 * i)) & 0xFF;
            FHash *= 0x100000001B3ULL;
        }
    }
    std::uint64_t FHash = 0xCBF29CE484222325ULL;
};

struct TGridPlace {
    double Lat, Lon, Height;
};

// Places from the poles to the date line, dates over four centuries at odd
// times of day, every whole-hour zone from -12 to +14.
std::uint64_t WholeHourGridHash() {
    constexpr TGridPlace Places[] = {
        {52.52, 13.405, 34}, {-33.87, 151.21, 58},   {78.22, 15.65, 10}, {-77.85, 166.67, 0},
        {0, 0, 0},           {64.15, -21.94, 100},   {40.71, -74.01, 10}, {-54.8, -68.3, 20},
        {21.3, -157.86, 5},  {-41.29, 174.78, 300},
    };
    TRecordHash Hash;
    int Step = 0;
    for (const TGridPlace& P : Places) {
        for (int Year : {1850, 1987, 2024, 2150}) {
            for (unsigned Month = 1; Month <= 12; ++Month) {
                const unsigned Day = 1 + (Step * 7) % 28;
                const double Hours = (Step * 37 % 1440) / 60.0 + (Step % 60) / 3600.0;
                const int Zone = -12 + Step % 27;
                ++Step;
                TLumivoData d;
                std::memset(&d, 0, sizeof d);
                CalcLumivoData(P.Lat, P.Lon, P.Height, MakeDateTime(Year, Month, Day, Hours),
                               Zone, 60.0 + Step % 13, d);
                Hash.AddRecord(d);
            }
        }
    }
    return Hash.Value();
}

} // namespace

TEST(ZoneOffset, WholeHoursGiveTheSameRecordsAsBefore) {
    // Recorded with the entry point that took whole hours only; a changed
    // value means a whole-hour record is no longer bit for bit what it was.
    EXPECT_EQ(WholeHourGridHash(), 0x50B050EA09A19992ULL);
}
