// The pair constants of the stored fields' rounding, read from memory.
#include "engine/Rounding.h"

#include "engine/Constants.h"

namespace LumivoEngine::RoundingConstants {

const TPairConstant Tenths = {{10, 10}};
const TPairConstant Hundredths = {{1e2, 1e2}};
const TPairConstant Thousandths = {{1e3, 1e3}};
const TPairConstant DegreesPerRadian = {{Deg, Deg}};

} // namespace LumivoEngine::RoundingConstants
