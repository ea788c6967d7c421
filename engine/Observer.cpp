// The observer on the WGS84 ellipsoid, in the bodies' equatorial frame.
#include "engine/Observer.h"

#include "engine/Constants.h"

#include <cmath>

namespace LumivoEngine {

void CalcObserverPosition(TBodyData& Observer, double Lon, double Lat, double Height, double GMST) {
    const TObserverPosition Position = ObserverPositionOf(PlaceOf(Lon, Lat), Height, GMST);
    Observer = TBodyData{};
    Observer.X = Position.Position.X;
    Observer.Y = Position.Position.Y;
    Observer.Z = Position.Position.Z;
    Observer.Radius = Position.Radius;
    Observer.Lon = Lon;
    Observer.Lat = Lat;
}

} // namespace LumivoEngine
