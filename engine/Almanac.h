// The searched UT days that the dates of an almanac share, kept in the caller's storage.
#pragma once

#include "engine/Coordinates.h"
#include "engine/DaySearch.h"
#include "engine/Lumivo.h"

namespace LumivoEngine {

// The searched UT days that an almanac carries from one date to the next, with
// the place (radians) and Delta T they were searched for.
struct TAlmanacDays {
    bool Keyed;
    double Lon, Lat, DeltaT;
    TSearchUTDay Days[SearchDayCount + 1];
    bool Filled[SearchDayCount + 1];
};
// The almanac's days in the caller's storage.
TAlmanacDays* AlmanacDaysOf(TLumivoAlmanac& Almanac);
// The UT days JD-1 .. JD+2 around a zone day, the Moon's on the first three,
// taken from Shared where it holds them and searched into it where not.
// The moment's positions ride along in the search where given.
void TakeSearchUTDays(TAlmanacDays& Shared, double JD, double DeltaT, const TPlace& Place,
                      TSearchUTDays& Around, TMomentPositions* Moment);

} // namespace LumivoEngine
