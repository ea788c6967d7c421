// The pair constants that the time scales' packed steps read from memory.
#include "engine/TimeScales.h"

namespace LumivoEngine::TimeScaleConstants {

// Each value fills both lanes, so a packed step applies one number to two dates. The values come
// from the scalar constants of the header, so the paired and the single forms compute with the
// same operands.
const TPairConstant J2000 = {{J2000Day, J2000Day}};
const TPairConstant DaysPerCentury = {{DaysPerJulianCentury, DaysPerJulianCentury}};
const TPairConstant AtEpoch = {{SiderealTerms::AtEpoch, SiderealTerms::AtEpoch}};
const TPairConstant PerCentury = {{SiderealTerms::PerCentury, SiderealTerms::PerCentury}};
const TPairConstant PerCenturySquared = {
    {SiderealTerms::PerCenturySquared, SiderealTerms::PerCenturySquared}};
const TPairConstant ObliquityAtJ2000 = {{ObliquityTerms::AtJ2000, ObliquityTerms::AtJ2000}};
// Already negative, and ObliquityAnglesOf adds this term.
const TPairConstant ObliquityPerCentury = {
    {ObliquityTerms::PerCentury, ObliquityTerms::PerCentury}};
// Stored positive because ObliquityAnglesOf subtracts this term; changing the sign here alone
// would turn the polynomial's second term around.
const TPairConstant ObliquityPerCenturySquared = {
    {ObliquityTerms::PerCenturySquared, ObliquityTerms::PerCenturySquared}};
const TPairConstant ObliquityPerCenturyCubed = {
    {ObliquityTerms::PerCenturyCubed, ObliquityTerms::PerCenturyCubed}};
const TPairConstant ArcsecondsPerDegree = {
    {ObliquityTerms::ArcsecondsPerDegree, ObliquityTerms::ArcsecondsPerDegree}};
const TPairConstant RadiansPerDegree = {{Rad, Rad}};

} // namespace LumivoEngine::TimeScaleConstants
