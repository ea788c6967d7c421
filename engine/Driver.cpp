// The compute-all routine: one set of inputs to one completely filled record.
#include "engine/LumivoInternal.h"

#include <cmath>
#include <cstring>

using namespace LumivoEngine;

namespace {

struct TMoment {
    double JD0; // 0 h UT of the zone's calendar date
    double JD;  // the moment in UT
};

// Whole seconds of the zone time count; the date is not shifted by the zone.
TMoment MomentOf(TDateTime DateTime, std::int32_t Zone) {
    TDateTimeParts P{};
    if (!DecodeLumivoDateTime(DateTime, P)) {
        return {std::nan(""), std::nan("")};
    }
    const double JD0 = CalcJulianDay(P.Day, P.Month, P.Year);
    const double UT = static_cast<double>(static_cast<std::int64_t>(P.Hour) - Zone) +
                      P.Minute / 60.0 + P.Second / 3600.0;
    return {JD0, JD0 + UT / 24};
}

double DistanceFromObserver(double RA, double Dec, double Distance, const TBodyData& Observer) {
    TBodyData Body{};
    SphericalToCartesian(Body, RA, Dec, Distance);
    const double dx = Body.X - Observer.X;
    const double dy = Body.Y - Observer.Y;
    const double dz = Body.Z - Observer.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void StoreSun(const TBodyData& Sun, const TBodyData& Observer, TLumivoData& Data) {
    Data.SunLon = RoundStoredAngle(Sun.Lon * Deg, 3);
    Data.SunRA = Sun.RA * Deg / 15;
    Data.SunDec = RoundToDecimals(Sun.Dec * Deg, 3);
    Data.SunAz = RoundStoredAngle(Sun.Az * Deg, 2);
    Data.SunAlt = RoundToDecimals(CalcRefraction(Sun.Alt) + Sun.Alt * Deg, 2);
    Data.SunSign = StarSignOf(Sun.Lon * Deg);
    Data.SunDiameter = RoundToDecimals(Sun.Diameter * Deg * 60, 2);
    Data.SunDistance = RoundToDecimals(Sun.Distance, 1);
    Data.SunDistanceObserver =
        RoundToDecimals(DistanceFromObserver(Sun.RA, Sun.Dec, Sun.Distance, Observer), 1);
}

void StoreSunEvents(const TBodyData& Times, TLumivoData& Data) {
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

void StoreMoon(const TBodyData& Moon, const TBodyData& Observer, TLumivoData& Data) {
    Data.MoonLon = RoundStoredAngle(Moon.Lon * Deg, 3);
    Data.MoonLat = RoundToDecimals(Moon.Lat * Deg, 3);
    Data.MoonRA = Moon.RA * Deg / 15;
    Data.MoonDec = RoundToDecimals(Moon.Dec * Deg, 3);
    Data.MoonAz = RoundStoredAngle(Moon.Az * Deg, 2);
    Data.MoonAlt = RoundToDecimals(CalcRefraction(Moon.Alt) + Moon.Alt * Deg, 1);
    Data.MoonAge = RoundStoredAngle(Moon.PhaseAngle * Deg, 3);
    Data.MoonPhaseNumber = RoundToDecimals(Moon.PhaseNumber, 3);
    Data.MoonPhase = LunarPhaseOf(Moon.PhaseIndex);
    Data.MoonSign = StarSignOf(Moon.Lon * Deg);
    Data.MoonDistance = RoundToDecimals(Moon.Distance, 1);
    Data.MoonDiameter = RoundToDecimals(Moon.Diameter * Deg * 60, 2);
    Data.MoonDistanceObserver =
        RoundToDecimals(DistanceFromObserver(Moon.GeoRA, Moon.GeoDec, Moon.Distance, Observer), 1);
}

} // namespace

void InitLumivoData(TLumivoData& Data) {
    std::memset(&Data, 0, sizeof Data);
    Data.Lat = 50.0;
    Data.Lon = 10.0;
    Data.DeltaT = EstimateDeltaT();
}

void CalcLumivoData(double Lat, double Lon, double Height, TDateTime DateTime, std::int32_t Zone,
                    double DeltaT, TLumivoData& Data) {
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
    Data.Zone = Zone;
    Data.JD = RoundToDecimals(Moment.JD, 5);
    Data.GMST = GMST;
    Data.LMST = LMST;
    Data.EOT = CalcEquationOfTime(Moment.JD);

    TBodyData Observer{};
    CalcObserverPosition(Observer, Lambda, Phi, HeightKm, GMST);
    TBodyData Sun{};
    CalcSunPosition(Sun, JDE, Phi, Theta);
    TBodyData Moon{};
    CalcMoonPosition(Sun, &Observer, Moon, JDE, Theta);

    StoreSun(Sun, Observer, Data);
    StoreMoon(Moon, Observer, Data);
    TBodyData SunTimes{};
    TBodyData MoonTimes{};
    CalcDayEvents(Zone, Moment.JD0, Data.DeltaT, PlaceOf(Lambda, Phi), SunTimes, MoonTimes);
    StoreSunEvents(SunTimes, Data);
    Data.MoonRise = MoonTimes.Rise;
    Data.MoonTransit = MoonTimes.Transit;
    Data.MoonSet = MoonTimes.Set;
}
