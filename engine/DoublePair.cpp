// The pair constants that the packed steps read from memory.
#include "engine/DoublePair.h"

namespace LumivoEngine::PairConstants {

const TPairConstant SignBit = {{-0.0, -0.0}};
const TPairConstant One = {{1.0, 1.0}};
const TPairConstant Half = {{0.5, 0.5}};
const TPairConstant Int32Limit = {{0x1p31, 0x1p31}};
const TPairConstant HoursPerDay = {{24, 24}};

} // namespace LumivoEngine::PairConstants
