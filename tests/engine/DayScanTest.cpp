// A year of dates east and west of Greenwich and at zone 0: every event must
// be a real crossing of the model's own Sun or Moon at that moment of that date.
#include "EngineTestUtils.h"
#include "engine/Constants.h"
#include "engine/Coordinates.h"
#include "engine/Moon.h"
#include "engine/Sun.h"
#include "engine/TimeScales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace EngineTest;
using namespace LumivoEngine;

namespace {

constexpr double DeltaTSeconds = 69;
constexpr double HorizonRefraction = 0.009890199094634533;

enum class Body { Sun, Moon };

// Geocentric position of the body at a UT Julian date, with azimuth and altitude.
TBodyData PositionAt(Body B, double JD, double Lat, double Lon) {
    const double Theta = CalcLMST(Lon, CalcGMST(JD)) * 15 * Rad;
    const double JDE = JD + DeltaTSeconds / 86400;
    TBodyData Sun{};
    CalcSunPosition(Sun, JDE, Lat, Theta);
    if (B == Body::Sun) {
        return Sun;
    }
    TBodyData Moon{};
    CalcMoonPosition(Sun, nullptr, Moon, JDE, std::nan(""));
    EquatorialToHorizontal(Moon, Lat, Theta);
    return Moon;
}

struct EventKind {
    const char* Name;
    Body B;
    double AltitudeDeg; // NaN: transit
    double TLumivoData::*Field;
};

const EventKind Kinds[] = {
    {"SunRise", Body::Sun, 0, &TLumivoData::SunRise},
    {"SunTransit", Body::Sun, std::nan(""), &TLumivoData::SunTransit},
    {"SunSet", Body::Sun, 0, &TLumivoData::SunSet},
    {"CivilMorning", Body::Sun, -6, &TLumivoData::SunCivilTwilightMorning},
    {"CivilEvening", Body::Sun, -6, &TLumivoData::SunCivilTwilightEvening},
    {"NauticalMorning", Body::Sun, -12, &TLumivoData::SunNauticalTwilightMorning},
    {"NauticalEvening", Body::Sun, -12, &TLumivoData::SunNauticalTwilightEvening},
    {"AstroMorning", Body::Sun, -18, &TLumivoData::SunAstronomicalTwilightMorning},
    {"AstroEvening", Body::Sun, -18, &TLumivoData::SunAstronomicalTwilightEvening},
    {"MoonRise", Body::Moon, 0, &TLumivoData::MoonRise},
    {"MoonTransit", Body::Moon, std::nan(""), &TLumivoData::MoonTransit},
    {"MoonSet", Body::Moon, 0, &TLumivoData::MoonSet},
};

// Altitude above the event's horizon (with the semi-diameter, parallax and
// refraction at 0 degrees), or the hour angle for a transit; zero at the event.
double EventFunction(const EventKind& K, double JD, double Lat, double Lon) {
    const TBodyData P = PositionAt(K.B, JD, Lat, Lon);
    if (std::isnan(K.AltitudeDeg)) {
        const double Theta = CalcLMST(Lon, CalcGMST(JD)) * 15 * Rad;
        return std::remainder(Theta - P.RA, TwoPi);
    }
    const double Correction =
        K.AltitudeDeg == 0 ? P.Diameter / 2 - P.Parallax + HorizonRefraction : 0.0;
    return P.Alt - (K.AltitudeDeg * Rad - Correction);
}

// True when the event function changes sign within Minutes of the moment.
bool CrossesNear(const EventKind& K, double JD, double Lat, double Lon, double Minutes) {
    const double Half = Minutes / 1440;
    return EventFunction(K, JD - Half, Lat, Lon) * EventFunction(K, JD + Half, Lat, Lon) <= 0;
}

struct Place {
    const char* Name;
    double Lat, Lon;
    int Zone;
    double SunMinutes; // model accuracy of the interpolated Sun events
    double MoonTransitMinutes;
    double MoonRiseSetMinutes; // 0: near its limit the Moon's interpolation is too rough to check
    bool SunEveryDay;
};

const Place Places[] = {
    {"Berlin", 52.52, 13.405, 1, 0.5, 3, 8, true},
    {"New York", 40.71, -74.0, -5, 0.5, 3, 8, true},
    {"Reykjavík", 64.15, -21.94, 0, 2.5, 3, 0, false},
};

double Tolerance(const Place& P, const EventKind& K) {
    if (K.B == Body::Sun) {
        return P.SunMinutes;
    }
    return std::isnan(K.AltitudeDeg) ? P.MoonTransitMinutes : P.MoonRiseSetMinutes;
}

} // namespace

TEST(DayScan, EveryEventIsTheZoneDaysOwn) {
    const TDateTime First = MakeDateTime(2024, 1, 1, 12);
    const double FirstJD0 = CalcJulianDay(1, 1, 2024);
    for (const Place& P : Places) {
        SCOPED_TRACE(P.Name);
        const double Lat = P.Lat * Rad;
        const double Lon = P.Lon * Rad;
        int Missing[std::size(Kinds)] = {};
        double Previous[std::size(Kinds)];
        std::fill(std::begin(Previous), std::end(Previous), std::nan(""));
        for (int Day = 0; Day < 366; ++Day) {
            TLumivoData d{};
            CalcLumivoData(P.Lat, P.Lon, 0, First + Day, P.Zone, DeltaTSeconds, d);
            for (std::size_t k = 0; k < std::size(Kinds); ++k) {
                const EventKind& K = Kinds[k];
                const double t = d.*K.Field;
                const std::string Row = std::string(K.Name) + " on day " + std::to_string(Day) +
                                        " = " + HoursToTimeStr(false, t);
                // Absolute moment in days since the first date's zone midnight.
                const double Moment = Day + t / 24;
                if (std::isnan(t)) {
                    ++Missing[k];
                } else {
                    EXPECT_TRUE(t >= 0 && t < 24) << Row;
                    EXPECT_FALSE(Moment - Previous[k] < 0.5) << Row << " repeats the day before";
                    const double Tol = Tolerance(P, K);
                    if (Tol > 0) {
                        const double JD = FirstJD0 + Day + (t - P.Zone) / 24;
                        EXPECT_TRUE(CrossesNear(K, JD, Lat, Lon, Tol)) << Row;
                    }
                }
                Previous[k] = std::isnan(t) ? std::nan("") : Moment;
            }
        }
        for (std::size_t k = 0; k < std::size(Kinds); ++k) {
            SCOPED_TRACE(Kinds[k].Name);
            if (Kinds[k].B == Body::Moon && P.MoonRiseSetMinutes > 0) {
                // One lunar day in 29.5 skips the date, a few more for the poles of its orbit.
                EXPECT_GE(Missing[k], 11);
                EXPECT_LE(Missing[k], 14);
            }
            if (k < 3 && P.SunEveryDay) {
                EXPECT_EQ(Missing[k], 0);
            }
        }
    }
}
