// The searched UT days that the dates of an almanac share, kept in the caller's storage.
#include "engine/Almanac.h"

#include <cstring>
#include <new>
#include <type_traits>

namespace LumivoEngine {

namespace {

static_assert(sizeof(TAlmanacDays) <= sizeof(TLumivoAlmanac::Storage));
static_assert(alignof(TAlmanacDays) <= alignof(TLumivoAlmanac));
// Zero bytes are an empty almanac, and the storage may be copied like any value.
static_assert(std::is_trivially_copyable_v<TAlmanacDays>);

// Bit for bit, so that a NaN place or Delta T compares equal to itself.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SearchedFor(const TAlmanacDays& Shared, const TPlace& Place, double DeltaT) {
    return Shared.Keyed && SameBits(Shared.Lon, Place.Lon) && SameBits(Shared.Lat, Place.Lat) &&
           SameBits(Shared.DeltaT, DeltaT);
}

} // namespace

TAlmanacDays* AlmanacDaysOf(TLumivoAlmanac& Almanac) {
    return std::launder(reinterpret_cast<TAlmanacDays*>(Almanac.Storage));
}

void TakeSearchUTDays(TAlmanacDays& Shared, double JD, double DeltaT, const TPlace& Place,
                      TSearchUTDays& Around, TMomentPositions* Moment) {
    constexpr int Count = SearchDayCount + 1;
    if (!SearchedFor(Shared, Place, DeltaT)) {
        Shared = TAlmanacDays{};
        Shared.Keyed = true;
        Shared.Lon = Place.Lon;
        Shared.Lat = Place.Lat;
        Shared.DeltaT = DeltaT;
    }
    int SlotOf[Count] = {-1, -1, -1, -1};
    bool Taken[Count] = {};
    for (int i = 0; i < Count; ++i) {
        for (int s = 0; s < Count; ++s) {
            if (Shared.Filled[s] && !Taken[s] && Shared.Days[s].JD == JD + (i - 1)) {
                SlotOf[i] = s;
                Taken[s] = true;
                break;
            }
        }
    }
    // A day that is not held takes a slot no day of this date needs; the days
    // that are missing a part are searched together.
    TSearchUTDayFill Fills[Count];
    int FillCount = 0;
    for (int i = 0; i < Count; ++i) {
        const bool WithMoon = i < SearchDayCount;
        if (SlotOf[i] >= 0) {
            TSearchUTDay& Day = Shared.Days[SlotOf[i]];
            if (WithMoon && !Day.HasMoon) {
                Fills[FillCount++] = {&Day, Day.JD, false, true};
            }
            continue;
        }
        int s = 0;
        while (Taken[s]) {
            ++s;
        }
        Taken[s] = true;
        SlotOf[i] = s;
        Shared.Filled[s] = true;
        Fills[FillCount++] = {&Shared.Days[s], JD + (i - 1), true, WithMoon};
    }
    SearchUTDays({Fills, static_cast<std::size_t>(FillCount)}, DeltaT, Place, Moment);
    for (int i = 0; i < Count; ++i) {
        Around[i] = &Shared.Days[SlotOf[i]];
    }
}

} // namespace LumivoEngine
