// Rounding of the values stored in the result record.
#include "engine/Rounding.h"

#include <cmath>

namespace LumivoEngine {

double RoundStoredAngle(double Degrees, int Decimals) {
    // 359.9996 rounded to three decimals would read 360; the circle starts again at 0.
    const double r = RoundToDecimals(Degrees, Decimals);
    return r >= 360 ? 0.0 : r;
}

} // namespace LumivoEngine
