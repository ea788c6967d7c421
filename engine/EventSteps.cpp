// The pair constants of the search's steps.
#include "engine/EventSteps.h"

namespace LumivoEngine::StepConstants {

const TPairConstant TwoDays = {{48, 48}};
// Serves both as a bound to compare with and as the masked addend: t = 30 becomes 6.
const TPairConstant DayBefore = {{-24, -24}};
const TPairConstant WrapJump = {{WrapJumpHours, WrapJumpHours}};
const TPairConstant Tiny = {{TinyHours, TinyHours}};
// The scalar is qualified because the bare name here already means the pair being defined.
const TPairConstant HoursPerRadian = {{LumivoEngine::HoursPerRadian, LumivoEngine::HoursPerRadian}};
const TPairConstant RiseOffset = {{24, -0.0}};
const TPairConstant UTPerSiderealHour = {
    {LumivoEngine::UTPerSiderealHour, LumivoEngine::UTPerSiderealHour}};
const TPairConstant SunDayHours = {{SiderealHoursPerDay, SiderealHoursPerDay}};
// The Moon's positions lie 12 hours apart, hence 12.035 sidereal hours.
const TPairConstant MoonDayHours = {{SiderealHoursPerDay * 0.5, SiderealHoursPerDay * 0.5}};
const TPairConstant TransitDayHours = {{SiderealHoursPerDay, SiderealHoursPerDay * 0.5}};
const TPairConstant NoCorrection = {{-0.0, 0.0}};
const TPairConstant NaN = {
    {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()}};
// DayIndex picks the entry, so the order must stay: 25 hours on the day before become 1.
const TPairConstant DayShifts[3] = {{{-24, -24}}, {{-0.0, -0.0}}, {{24, 24}}};

} // namespace LumivoEngine::StepConstants
