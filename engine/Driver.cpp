// The compute-all routine: one set of inputs to one completely filled record.
#include "engine/Lumivo.h"

#include "engine/Almanac.h"
#include "engine/Classify.h"
#include "engine/Constants.h"
#include "engine/Coordinates.h"
#include "engine/DateTimeSplit.h"
#include "engine/DayEvents.h"
#include "engine/Moon.h"
#include "engine/Observer.h"
#include "engine/Refraction.h"
#include "engine/Rounding.h"
#include "engine/Sun.h"
#include "engine/TimeScales.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace LumivoEngine;

namespace {

struct TMoment {
    double JD0; // 0 h UT of the zone's calendar date, where its UT day starts
    double JD;  // the moment in UT
};

// A zone offset as whole hours and the seconds beyond them (both with the
// offset's sign), so that a whole-hour offset takes the same arithmetic as
// ever and gives the same last digit.
struct TZoneOffset {
    std::int64_t Hours;
    std::int64_t Seconds;
    double InHours() const { return static_cast<double>(Hours) + Seconds / 3600.0; }
};

TZoneOffset ZoneOffsetOf(std::int32_t ZoneSeconds) {
    return {ZoneSeconds / 3600, ZoneSeconds % 3600};
}

// Whole seconds of the zone time count; the date is not shifted by the zone.
TMoment MomentOf(TDateTime DateTime, TZoneOffset Zone) {
    TDayCountSplit Split{};
    if (!SplitLumivoDateTime(DateTime, Split)) {
        return {std::nan(""), std::nan("")};
    }
    const double JD0 = JulianDayOfDayCount(Split.Days);
    const TClockParts P = ClockPartsOf(Split.MSecOfDay);
    const double UT =
        static_cast<double>(static_cast<std::int64_t>(P.Hour) - Zone.Hours) +
        static_cast<int>(P.Minute) / 60.0 +
        static_cast<double>(static_cast<std::int64_t>(P.Second) - Zone.Seconds) / 3600.0;
    return {JD0, JD0 + UT / 24};
}

double DistanceFromObserver(const TVector& Body, const TVector& Observer) {
    const double dx = Body.X - Observer.X;
    const double dy = Body.Y - Observer.Y;
    const double dz = Body.Z - Observer.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Two fields rounded together as RoundStoredPair does, at the scales of their
// decimals (10^3 for three), an angle's field wrapping at 360.
constexpr double NoWrap = std::numeric_limits<double>::quiet_NaN();
void StoreRoundedPair(double& First, double& Second, TPair Values, TPair Scales, TPair WrapAt) {
    const TPair Rounded = RoundStoredPair(Values, Scales, WrapAt);
    First = Rounded[0];
    Second = Rounded[1];
}
// Two fields neither of which wraps.
void StoreRoundedPair(double& First, double& Second, TPair Values, TPair Scales) {
    const TPair Rounded = RoundPairToScales(Values, Scales);
    First = Rounded[0];
    Second = Rounded[1];
}

// The Sun's stored fields; its azimuth and altitude with the refraction at
// that altitude, and its rectangular coordinates for the distance from the
// observer.
void StoreSun(const TSunPosition& Sun, const THorizontal& Horizontal, double Refraction,
              const TVector& Vector, const TVector& Observer, TLumivoData& Data) {
    const TPair LonDec = TPair{Sun.Lon, Sun.Dec} * PairOf(RoundingConstants::DegreesPerRadian);
    StoreRoundedPair(Data.SunLon, Data.SunDec, LonDec, PairOf(RoundingConstants::Thousandths),
                     TPair{360, NoWrap});
    Data.SunRA = Sun.RA * Deg / 15;
    StoreRoundedPair(Data.SunAz, Data.SunAlt,
                     TPair{Horizontal.Az * Deg, Refraction + Horizontal.Alt * Deg},
                     PairOf(RoundingConstants::Hundredths), TPair{360, NoWrap});
    Data.SunSign = StarSignOf(LonDec[0]);
    Data.SunDiameter = RoundStoredToDecimals(Sun.Diameter * Deg * 60, 2);
    StoreRoundedPair(Data.SunDistance, Data.SunDistanceObserver,
                     TPair{Sun.Distance, DistanceFromObserver(Vector, Observer)},
                     PairOf(RoundingConstants::Tenths));
}

void StoreSunEvents(const TSunEvents& Times, TLumivoData& Data) {
    Data.SunRise = Times.Rise;
    Data.SunTransit = Times.Transit;
    Data.SunSet = Times.Set;
    Data.SunCivilTwilightMorning = Times.CivilTwilightMorning;
    Data.SunCivilTwilightEvening = Times.CivilTwilightEvening;
    Data.SunNauticalTwilightMorning = Times.NauticalTwilightMorning;
    Data.SunNauticalTwilightEvening = Times.NauticalTwilightEvening;
    Data.SunAstronomicalTwilightMorning = Times.AstronomicalTwilightMorning;
    Data.SunAstronomicalTwilightEvening = Times.AstronomicalTwilightEvening;
}

// The Moon's stored fields, its RA and Dec as seen by the observer; its
// geocentric rectangular coordinates for the distance from the observer.
void StoreMoon(const TMoonDirection& Moon, const TMoonPhase& Phase, const TMoonDistance& Distance,
               const THorizontal& Horizontal, double Refraction, const TVector& Vector,
               const TVector& Observer, TLumivoData& Data) {
    const TPair LonLat = TPair{Moon.Lon, Moon.Lat} * PairOf(RoundingConstants::DegreesPerRadian);
    StoreRoundedPair(Data.MoonLon, Data.MoonLat, LonLat, PairOf(RoundingConstants::Thousandths),
                     TPair{360, NoWrap});
    Data.MoonRA = Moon.RA * Deg / 15;
    StoreRoundedPair(Data.MoonDec, Data.MoonDiameter,
                     TPair{Moon.Dec * Deg, Distance.Diameter * Deg * 60}, TPair{1e3, 1e2});
    StoreRoundedPair(Data.MoonAz, Data.MoonAlt,
                     TPair{Horizontal.Az * Deg, Refraction + Horizontal.Alt * Deg}, TPair{1e2, 1e1},
                     TPair{360, NoWrap});
    StoreRoundedPair(Data.MoonAge, Data.MoonPhaseNumber, TPair{Phase.Angle * Deg, Phase.Number},
                     PairOf(RoundingConstants::Thousandths), TPair{360, NoWrap});
    Data.MoonPhase = LunarPhaseOf(Phase.Index);
    Data.MoonSign = StarSignOf(LonLat[0]);
    StoreRoundedPair(Data.MoonDistance, Data.MoonDistanceObserver,
                     TPair{Distance.Distance, DistanceFromObserver(Vector, Observer)},
                     PairOf(RoundingConstants::Tenths));
}

// The bodies at the moment into the record, from both positions as the
// search wrote them: the Sun's azimuth and altitude and the Moon seen from the
// observer, when the place and the sidereal angle are known (else azimuths and
// altitudes stay 0 and the Moon's RA and Dec geocentric); the Moon's distance
// needs its true anomaly. The steps of the two bodies alternate, so that their
// library calls overlap; each value is kept where it is computed. Both
// refractions come before the stored fields, whose rounding then runs without
// a call between its steps.
void StoreBodiesAt(const TPlace& Place, double Theta, const TObserverPosition& Observer,
                   TMomentPositions& At, TLumivoData& Data) {
    const TSunPosition& Sun = At.Sun;
    TMoonDirection& Moon = At.Moon;
    const TMoonPhase Phase = MoonPhaseOf(Moon.TrueLon, Sun.Lon);
    const TSinCos SunDec = SinCosOf(Sun.Dec);
    const TVector SunVector = CartesianOf(Sun.RA, SunDec, Sun.Distance);
    const TMoonDistance MoonDistance = MoonDistanceOf(At.MoonTrueAnomaly);
    const TVector MoonVector = CartesianOf(Moon.RA, SinCosOf(Moon.Dec), MoonDistance.Distance);
    THorizontal SunHorizontal{0.0, 0.0};
    THorizontal MoonHorizontal{0.0, 0.0};
    if (!std::isnan(Place.Lat) && !std::isnan(Theta)) {
        SunHorizontal = HorizontalOf(Sun.RA, SunDec, Place.LatTrig, Theta);
    }
    if (!std::isnan(Theta)) {
        const TTopocentric Seen = TopocentricOf(Observer.Radius, Place.LatTrig, MoonVector, Theta);
        Moon.RA = Seen.RA;
        Moon.Dec = Seen.Dec;
        MoonHorizontal = HorizontalOf(Moon.RA, SinCosOf(Moon.Dec), Place.LatTrig, Theta);
    }
    const double SunRefraction = CalcRefraction(SunHorizontal.Alt);
    const double MoonRefraction = CalcRefraction(MoonHorizontal.Alt);
    StoreSun(Sun, SunHorizontal, SunRefraction, SunVector, Observer.Position, Data);
    StoreMoon(Moon, Phase, MoonDistance, MoonHorizontal, MoonRefraction, MoonVector,
              Observer.Position, Data);
}

// The record of one moment; the zone day's searched UT days come from Shared
// where the caller keeps them, else they are searched here.
void CalcZoned(double Lat, double Lon, double Height, TDateTime DateTime, TZoneOffset Zone,
               double DeltaT, TAlmanacDays* Shared, TLumivoData& Data) {
    const TMoment Moment = MomentOf(DateTime, Zone);
    const double Phi = Lat * Rad;
    const double Lambda = Lon * Rad;
    const double HeightKm = Height * 0.001;
    const double GMST = CalcGMST(Moment.JD);
    const double LMST = CalcLMST(Lambda, GMST);
    const double Theta = LMST * 15 * Rad;

    Data.Lat = Lat;
    Data.Lon = Lon;
    Data.DateTime = DateTime;
    Data.DeltaT = std::isnan(DeltaT) ? EstimateDeltaT() : DeltaT;
    const double JDE = Moment.JD + Data.DeltaT / 24 / 3600;
    Data.Zone = static_cast<std::int32_t>(Zone.Hours);
    Data.ZoneSeconds = static_cast<std::int32_t>(Zone.Hours * 3600 + Zone.Seconds);
    Data.JD = RoundStoredToDecimals(Moment.JD, 5);
    Data.GMST = GMST;
    Data.LMST = LMST;
    Data.EOT = CalcEquationOfTime(Moment.JD);

    const TPlace Place = PlaceOf(Lambda, Phi);
    const TObserverPosition Observer = ObserverPositionOf(Place, HeightKm, GMST);
    // The Sun and the Moon at the same moment share the obliquity and the
    // Sun's mean anomaly; they are computed in the same steps as the searched
    // days, whose library calls they overlap.
    TMomentPositions At; // JDE and the obliquity given, the rest written by the search
    At.JDE = JDE;
    At.Obliquity = ObliquityOf(JDE);
    TSearchUTDay Days[SearchDayCount + 1]; // the searched days without an almanac
    TSearchUTDays Around{};
    if (Shared != nullptr) {
        TakeSearchUTDays(*Shared, Moment.JD0, Data.DeltaT, Place, Around, &At);
    } else {
        SearchDaysAround(Moment.JD0, Data.DeltaT, Place, Days, Around, &At);
    }
    StoreBodiesAt(Place, Theta, Observer, At, Data);
    TSunEvents SunTimes; // filled by the day's selection
    TMoonEvents MoonTimes;
    SelectDayEvents(Around, Place, Zone.InHours(), SunTimes, MoonTimes);
    StoreSunEvents(SunTimes, Data);
    Data.MoonRise = MoonTimes.Rise;
    Data.MoonTransit = MoonTimes.Transit;
    Data.MoonSet = MoonTimes.Set;
}

} // namespace

void InitLumivoData(TLumivoData& Data) {
    std::memset(&Data, 0, sizeof Data);
    Data.Lat = 50.0;
    Data.Lon = 10.0;
    Data.DeltaT = EstimateDeltaT();
}

void CalcLumivoDataSeconds(double Lat, double Lon, double Height, TDateTime DateTime,
                           std::int32_t ZoneSeconds, double DeltaT, TLumivoData& Data) {
    CalcZoned(Lat, Lon, Height, DateTime, ZoneOffsetOf(ZoneSeconds), DeltaT, nullptr, Data);
}

void CalcLumivoData(double Lat, double Lon, double Height, TDateTime DateTime, std::int32_t Zone,
                    double DeltaT, TLumivoData& Data) {
    CalcZoned(Lat, Lon, Height, DateTime, {Zone, 0}, DeltaT, nullptr, Data);
}

void CalcLumivoAlmanacDay(TLumivoAlmanac& Almanac, double Lat, double Lon, double Height,
                          TDateTime DateTime, std::int32_t ZoneSeconds, double DeltaT,
                          TLumivoData& Data) {
    CalcZoned(Lat, Lon, Height, DateTime, ZoneOffsetOf(ZoneSeconds), DeltaT, AlmanacDaysOf(Almanac),
              Data);
}

void CalcLumivoAlmanac(double Lat, double Lon, double Height, std::span<const TDateTime> DateTimes,
                       std::span<const std::int32_t> ZoneSeconds, double DeltaT,
                       std::span<TLumivoData> Records) {
    TLumivoAlmanac Almanac{};
    const std::size_t Count = std::min({DateTimes.size(), ZoneSeconds.size(), Records.size()});
    for (std::size_t i = 0; i < Count; ++i) {
        CalcLumivoAlmanacDay(Almanac, Lat, Lon, Height, DateTimes[i], ZoneSeconds[i], DeltaT,
                             Records[i]);
    }
}
