// The observer on the WGS84 ellipsoid, in the bodies' equatorial frame.
#pragma once

#include "engine/BodyData.h"
#include "engine/Coordinates.h"

namespace LumivoEngine {

// The observer on the WGS84 ellipsoid in the bodies' equatorial frame;
// Height in km, GMST in hours.
void CalcObserverPosition(TBodyData& Observer, double Lon, double Lat, double Height, double GMST);
// The observer's rectangular coordinates and distance from the Earth's centre,
// for a place whose latitude's sine and cosine are known.
struct TObserverPosition {
    TVector Position;
    double Radius;
};
TObserverPosition ObserverPositionOf(const TPlace& Place, double Height, double GMST);

} // namespace LumivoEngine
