// The steps of a prepared UT day's rise, transit and set at the horizon,
// inline so that the zone day's selection takes them without a call: the
// horizon correction, its bound, and the Sun's and the Moon's day together.
#pragma once

#include "engine/Constants.h"
#include "engine/EventSteps.h"
#include "engine/RiseSet.h"

#include <cmath>
#include <limits>

namespace LumivoEngine {

inline bool IsHorizon(double H0) {
    return std::fabs(H0) <= 1e-12;
}

// Semi-diameter, parallax and refraction at the horizon; no correction for twilights.
inline double HorizonCorrection(const TSearchPosition& B1, double H0) {
    return IsHorizon(H0) ? B1.Diameter / 2 - B1.Parallax + HorizonRefraction : 0.0;
}

// An upper bound of |HorizonTimeCorrection| from |sin x| <= |x|,
// asin z <= z pi/2, sin(acos q) = sqrt(1 - q^2) and cos Psi >= 1 - Psi^2/2,
// widened by a margin far beyond the rounding of the library and of these
// steps; infinite where that bound would not be small.
[[gnu::always_inline]] inline double HorizonTimeBound(const TSearchPosition& B1,
                                                      const TSearchPosition& B2,
                                                      const TPlace& Place, double x) {
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    const double Psi = (B1.Dec + B2.Dec) / 2;
    const double CosPsiLow = 1 - Psi * Psi / 2;
    if (!(CosPsiLow > 0.5)) {
        return Infinite;
    }
    const double q = std::fabs(Place.LatTrig.Sin) / CosPsiLow;
    if (!(q < 0.99)) {
        return Infinite;
    }
    // 12/pi hours per radian times pi/2 from the arcsine bound.
    constexpr double HoursPerLimbRadian = 6;
    return 1.01 * HoursPerLimbRadian * std::fabs(x) / (std::sqrt(1 - q * q) * CosPsiLow);
}

// Whether events at sidereal times GST, moved by any correction within Bound,
// would all still fall outside the zone's calendar day. The steps to a zone
// time never decrease, so the two ends of each range decide.
[[gnu::always_inline]] inline bool OutsideZoneDay(const TSelectionDay& Selection, double T0,
                                                  TPair GST, double Bound) {
    const TPair Earliest = CandidateZoneTimes(Selection.Zone, Selection.DayIndex,
                                              SiderealToUTFromOrigin(T0, GST - PairOf(Bound)));
    const TPair Latest = CandidateZoneTimes(Selection.Zone, Selection.DayIndex,
                                            SiderealToUTFromOrigin(T0, GST + PairOf(Bound)));
    return BothLanes(
        Or(Less(Latest, PairOf(0)), GreaterEqual(Earliest, PairOf(PairConstants::HoursPerDay))));
}

inline double AltitudeOrHorizon(double H0) {
    return std::isnan(H0) ? 0.0 : H0;
}

// Hours by which the refracted upper limb leads the centre at rise and set.
double HorizonTimeCorrection(const TSearchPosition& B1, const TSearchPosition& B2,
                             const TPlace& Place, double x);
// HorizonTimeCorrection of the Sun's day (first lane) and the Moon's (second)
// at once, for corrections x of neither zero, lane by lane the same bits.
TPair HorizonTimeCorrections(const TSearchPosition& Sun1, const TSearchPosition& Sun2,
                             const TSearchPosition& Moon1, const TSearchPosition& Moon2,
                             const TPlace& Place, TPair x);
// Whether a day's rise and set at the horizon with correction x take the
// time correction: both positions have an event at the uncorrected horizon,
// which is then not searched again, and the correction is not zero.
inline bool TakesTimeCorrection(const TPositionTimes& Times1, const TPositionTimes& Times2,
                                double x) {
    return x != 0 && !Times1.NoEvent && !Times2.NoEvent;
}

// A day's time correction taken before the day's steps, where it is given:
// on the zone day itself, where the day takes one (TakesTimeCorrection).
struct TGivenCorrection {
    bool Given;
    double Hours;
};
// The rise and set of a prepared day as CalcRiseSetOfDay finds them, NaN
// without an event or where the selection cannot take them, and the
// positions' times they come from (the given ones, or those at the corrected
// horizon written into Limb), whose transits the day's transit reads.
struct TRiseSetOfDay {
    TPair UT;
    bool NoEvent;
    const TPositionTimes* Used[2];
};
[[gnu::always_inline]] inline TRiseSetOfDay
RiseSetOf(const TSiderealDay& Clock, double T00, const TSearchPosition& B1,
          const TSearchPosition& B2, TPair Kh, bool WithTransit, const TPlace& Place, double H0,
          const TPositionTimes& Times1, const TPositionTimes& Times2,
          const TSelectionDay* Selection, TPositionTimes (&Limb)[2], TGivenCorrection Given) {
    H0 = AltitudeOrHorizon(H0);
    const double x = HorizonCorrection(B1, H0);
    TRiseSetOfDay Result{PairOf(StepConstants::NaN), true, {&Times1, &Times2}};
    // A centre that stays just below 0 degrees may still show its refracted
    // upper limb: look again at the corrected horizon, whose times need no
    // further correction.
    if ((Times1.NoEvent || Times2.NoEvent) && x > 0) {
        const double SinCorrected = std::sin(-x);
        Limb[0] = PositionTimesOf(B1, Place, SinCorrected, WithTransit);
        Limb[1] = PositionTimesOf(B2, Place, SinCorrected, WithTransit);
        Result.Used[0] = &Limb[0];
        Result.Used[1] = &Limb[1];
    }
    const TPositionTimes& r1 = *Result.Used[0];
    const TPositionTimes& r2 = *Result.Used[1];
    if (r1.NoEvent || r2.NoEvent) {
        return Result;
    }
    Result.NoEvent = false;
    // The times at the corrected horizon take none; else both at the horizon
    // have events here.
    const bool Corrected = TakesTimeCorrection(Times1, Times2, x);
    const double G = Clock.G;
    const double T0 = Clock.T0;
    // The correction costs five library calls; a day before or after the zone
    // day whose rise and set the selection cannot take is spared them. The
    // day itself nearly always has them in the zone's day: the test would not
    // pay, and its correction is taken first: given, or here while few values
    // wait for it.
    const bool Bounded = Corrected && Selection != nullptr && Selection->DayIndex != 1;
    double Dt = 0.0;
    if (Corrected && !Bounded) {
        Dt = Given.Given ? Given.Hours : HorizonTimeCorrection(B1, B2, Place, x);
    }
    const TPair GST = InterpolateEvents(LoadPair(&r1.Rise), LoadPair(&r2.Rise), T00, G, Kh);
    if (Bounded) {
        const double Bound = HorizonTimeBound(B1, B2, Place, x);
        if (OutsideZoneDay(*Selection, T0, GST, Bound)) {
            return Result;
        }
        Dt = HorizonTimeCorrection(B1, B2, Place, x);
    }
    // The rise comes earlier and the set later by the correction.
    Result.UT = SiderealToUTFromOrigin(T0, GST + TPair{-Dt, Dt});
    return Result;
}

// The raw universal transits of two bodies on the day with clock Clock and its
// local midnight T00 at the place, each from its positions' times t1 and t2
// over Kh sidereal hours.
inline TPair TransitsOf(const TSiderealDay& Clock, double T00, TPair t1, TPair t2, TPair Kh) {
    return SiderealToUTFromOrigin(Clock.T0, InterpolateEvents(t1, t2, T00, Clock.G, Kh));
}

// What the Sun's and the Moon's searches of one UT day at the horizon read:
// the day's clock, the Sun at 0 h UT of the day and of the next, the Moon at
// 0 h and 12 h UT of the day, and each position's times at the horizon.
struct THorizonDay {
    const TSiderealDay* Clock;
    double T00; // the clock's local midnight at the place (LocalMidnightSidereal)
    const TSearchPosition *Sun1, *Sun2, *Moon1, *Moon2;
    const TPositionTimes *SunTimes1, *SunTimes2, *MoonTimes1, *MoonTimes2;
};
// The time corrections of the Sun's (first lane) and the Moon's (second)
// rise and set of a day at the horizon where they take one, else 0; both
// at once where both take one.
[[gnu::always_inline]] inline TPair HorizonTimeCorrectionsOf(const THorizonDay& Day,
                                                             const TPlace& Place) {
    const double SunX = HorizonCorrection(*Day.Sun1, 0.0);
    const double MoonX = HorizonCorrection(*Day.Moon1, 0.0);
    const bool Sun = TakesTimeCorrection(*Day.SunTimes1, *Day.SunTimes2, SunX);
    const bool Moon = TakesTimeCorrection(*Day.MoonTimes1, *Day.MoonTimes2, MoonX);
    if (Sun && Moon) {
        return HorizonTimeCorrections(*Day.Sun1, *Day.Sun2, *Day.Moon1, *Day.Moon2, Place,
                                      TPair{SunX, MoonX});
    }
    return TPair{Sun ? HorizonTimeCorrection(*Day.Sun1, *Day.Sun2, Place, SunX) : 0.0,
                 Moon ? HorizonTimeCorrection(*Day.Moon1, *Day.Moon2, Place, MoonX) : 0.0};
}

// CalcRiseSetOfDay of the Sun and the Moon at the horizon, with their
// transits, on one UT day of the zone day's selection, bit for bit, both
// transits searched as one pair; NaN where a body has no event (its transit
// too) or the selection cannot take its rise or set. Where Corrections is
// not null, it holds the day's HorizonTimeCorrectionsOf.
struct THorizonTimes {
    TPair SunRiseSet, MoonRiseSet;
    TPair Transits; // the Sun's and the Moon's
    bool SunNoEvent, MoonNoEvent;
};

[[gnu::always_inline]] inline THorizonTimes CalcHorizonOfDay(const THorizonDay& Day,
                                                             const TPlace& Place,
                                                             const TSelectionDay& Selection,
                                                             const TPair* Corrections) {
    // The Sun's positions are a day apart, the Moon's at 0 h and 12 h.
    TPositionTimes SunLimb[2], MoonLimb[2];
    const TRiseSetOfDay SunRiseSet =
        RiseSetOf(*Day.Clock, Day.T00, *Day.Sun1, *Day.Sun2, PairOf(StepConstants::SunDayHours),
                  true, Place, 0.0, *Day.SunTimes1, *Day.SunTimes2, &Selection, SunLimb,
                  {Corrections != nullptr, Corrections != nullptr ? (*Corrections)[0] : 0.0});
    const TRiseSetOfDay MoonRiseSet =
        RiseSetOf(*Day.Clock, Day.T00, *Day.Moon1, *Day.Moon2, PairOf(StepConstants::MoonDayHours),
                  true, Place, 0.0, *Day.MoonTimes1, *Day.MoonTimes2, &Selection, MoonLimb,
                  {Corrections != nullptr, Corrections != nullptr ? (*Corrections)[1] : 0.0});
    THorizonTimes Times{SunRiseSet.UT, MoonRiseSet.UT, PairOf(StepConstants::NaN),
                        SunRiseSet.NoEvent, MoonRiseSet.NoEvent};
    if (SunRiseSet.NoEvent && MoonRiseSet.NoEvent) {
        return Times;
    }
    // A body without rise and set has no transit either.
    const TPair t1{SunRiseSet.Used[0]->Transit, MoonRiseSet.Used[0]->Transit};
    const TPair t2{SunRiseSet.Used[1]->Transit, MoonRiseSet.Used[1]->Transit};
    Times.Transits =
        TransitsOf(*Day.Clock, Day.T00, t1, t2, PairOf(StepConstants::TransitDayHours));
    if (SunRiseSet.NoEvent) {
        Times.Transits[0] = std::numeric_limits<double>::quiet_NaN();
    }
    if (MoonRiseSet.NoEvent) {
        Times.Transits[1] = std::numeric_limits<double>::quiet_NaN();
    }
    return Times;
}

} // namespace LumivoEngine
