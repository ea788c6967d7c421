// The almanac's records are the single calculations' records, bit for bit,
// whatever the order of the dates and however the zone offset changes.
#include "EngineTestUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace EngineTest;

namespace {

struct AlmanacCase {
    const char* Name;
    double Lat, Lon;
    int Year;
    unsigned Month, Day;
    double Hours;
    int Days, Step; // Step -1 walks backwards, 2 skips every other date
    // The offset of date i: Base, switching to Switched from date SwitchAt on.
    int Base, Switched, SwitchAt;
    // In seconds; NaN selects today's estimate, so that path is compared too.
    double DeltaT;
};

// Offsets are in seconds, so 20700 is 5 h 45 min. Apia goes from -36000 to 50400 at date 10, 30
// December, a jump of 86400 or one whole day.
const AlmanacCase Cases[] = {
    {"Berlin, switch to summer time", 52.52, 13.405, 2024, 3, 20, 12, 40, 1, 3600, 7200, 11, 69},
    {"Tromso polar day and night", 69.65, 18.96, 2024, 11, 10, 0.5, 90, 1, 3600, 3600, 0, 69},
    {"Kathmandu +5:45", 27.7, 85.3, 2024, 1, 1, 23.99, 30, 1, 20700, 20700, 0, 69},
    {"Apia across the date line", -13.83, -171.77, 2011, 12, 20, 6, 20, 1, -36000, 50400, 10, 67},
    {"Sydney backwards", -33.87, 151.2, 2024, 4, 20, 18, 25, -1, 39600, 36000, 12, 69},
    {"McMurdo every other date", -77.85, 166.67, 2024, 1, 1, 9, 30, 2, 46800, 46800, 0, 69},
    {"Local mean time, year 1", 48.2, 16.37, 1, 1, 3, 12, 15, 1, 3928, 3928, 0, 10000},
    {"Year 9999, today's Delta T", 40.71, -74.0, 9999, 12, 1, 12, 20, 1, -18000, -18000, 0,
     std::nan("")},
};

} // namespace

// Computes each run twice, once in a single almanac call and once date by date, and compares the
// raw bytes, so NaNs with equal bits match while 0.0 and -0.0 differ.
TEST(Almanac, RecordsAreTheSingleCalculations) {
    for (const AlmanacCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TDateTime> Dates;
        std::vector<std::int32_t> Offsets;
        for (int i = 0; i < c.Days; ++i) {
            // Whole days are added, so the time of day stays; Sydney's last date is 24 days before
            // 20 April, 27 March.
            Dates.push_back(MakeDateTime(c.Year, c.Month, c.Day, c.Hours) + i * c.Step);
            // With SwitchAt 0 every date takes the Switched offset.
            Offsets.push_back(i < c.SwitchAt ? c.Base : c.Switched);
        }
        std::vector<TLumivoData> Records(Dates.size());
        // memcmp reads padding bytes as well, so both sides must start from zeroed memory.
        std::memset(Records.data(), 0, Records.size() * sizeof(TLumivoData));
        CalcLumivoAlmanac(c.Lat, c.Lon, 250, Dates, Offsets, c.DeltaT, Records);
        int Differ = 0;
        for (std::size_t i = 0; i < Dates.size(); ++i) {
            TLumivoData Single;
            std::memset(&Single, 0, sizeof Single);
            CalcLumivoDataSeconds(c.Lat, c.Lon, 250, Dates[i], Offsets[i], c.DeltaT, Single);
            // The increment is reached only on a difference, so Differ counts every mismatch while
            // just the first three are printed.
            if (std::memcmp(&Single, &Records[i], sizeof Single) != 0 && ++Differ <= 3) {
                ADD_FAILURE() << "date " << i << ": sunrise " << Records[i].SunRise << " / "
                              << Single.SunRise << ", moonrise " << Records[i].MoonRise << " / "
                              << Single.MoonRise;
            }
        }
        EXPECT_EQ(Differ, 0);
    }
}

// One almanac carried across places: a new place searches its days afresh.
TEST(Almanac, ANewPlaceOrDeltaTStartsAfresh) {
    // Lives across all steps, so a result wrongly held over from the previous place or Delta T
    // would show up as a difference.
    TLumivoAlmanac Almanac{};
    const TDateTime Date = MakeDateTime(2024, 6, 21, 12);
    struct Step {
        double Lat, Lon, DeltaT;
    };
    // The second step changes the place, the third only Delta T from 69 to 80, and the last
    // returns to the first place after another was searched.
    const Step Steps[] = {
        {52.52, 13.405, 69}, {-33.87, 151.2, 69}, {-33.87, 151.2, 80}, {52.52, 13.405, 69}};
    for (const Step& s : Steps) {
        for (int d = 0; d < 3; ++d) {
            TLumivoData Shared;
            TLumivoData Single;
            std::memset(&Shared, 0, sizeof Shared);
            std::memset(&Single, 0, sizeof Single);
            // The offset stays at 7200 s for the southern place too; what counts is agreement with
            // the single calculation, not a realistic local time.
            CalcLumivoAlmanacDay(Almanac, s.Lat, s.Lon, 0, Date + d, 7200, s.DeltaT, Shared);
            CalcLumivoDataSeconds(s.Lat, s.Lon, 0, Date + d, 7200, s.DeltaT, Single);
            EXPECT_EQ(std::memcmp(&Shared, &Single, sizeof Single), 0) << s.Lat << " day " << d;
        }
    }
}
