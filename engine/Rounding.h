// Rounding of the values stored in the result record.
#pragma once

namespace LumivoEngine {

// Nearest whole number, a tie going to the even one, whatever the FPU mode.
double RoundHalfEven(double v);
// x rounded to Decimals digits, ties to the even multiple.
double RoundToDecimals(double x, int Decimals);
// An angle of 0..360 degrees rounded likewise; a result of 360 becomes 0.
double RoundStoredAngle(double Degrees, int Decimals);

} // namespace LumivoEngine
