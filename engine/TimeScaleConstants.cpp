// The pair constants that the time scales' packed steps read from memory.
#include "engine/TimeScales.h"

namespace LumivoEngine::TimeScaleConstants {

const TPairConstant Half = {{0.5, 0.5}};
const TPairConstant TruncLimit = {{0x1p31, 0x1p31}};
const TPairConstant J2000 = {{SiderealTerms::J2000, SiderealTerms::J2000}};
const TPairConstant DaysPerCentury = {
    {SiderealTerms::DaysPerCentury, SiderealTerms::DaysPerCentury}};
const TPairConstant AtEpoch = {{SiderealTerms::AtEpoch, SiderealTerms::AtEpoch}};
const TPairConstant PerCentury = {{SiderealTerms::PerCentury, SiderealTerms::PerCentury}};
const TPairConstant PerCenturySquared = {
    {SiderealTerms::PerCenturySquared, SiderealTerms::PerCenturySquared}};
const TPairConstant HoursPerDay = {{24, 24}};

} // namespace LumivoEngine::TimeScaleConstants
