// The pair constants of the search's steps.
#include "engine/EventSteps.h"

namespace LumivoEngine::StepConstants {

const TPairConstant Day = {{24, 24}};
const TPairConstant TwoDays = {{48, 48}};
const TPairConstant DayBefore = {{-24, -24}};
const TPairConstant WrapJump = {{WrapJumpHours, WrapJumpHours}};
const TPairConstant Tiny = {{TinyHours, TinyHours}};
const TPairConstant HoursPerRadian = {{LumivoEngine::HoursPerRadian, LumivoEngine::HoursPerRadian}};
const TPairConstant RiseOffset = {{24, -0.0}};
const TPairConstant DayShifts[3] = {{{-24, -24}}, {{-0.0, -0.0}}, {{24, 24}}};

} // namespace LumivoEngine::StepConstants
