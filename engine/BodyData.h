// The working record of a body (the Sun or the Moon) or of the observer.
//
// Angles travel between the engine's routines in radians, times in hours,
// lengths in km. Every routine that fills a TBodyData zeroes it first.
#pragma once

#include <cstdint>

namespace LumivoEngine {

// One body (the Sun or the Moon) or the observer.
struct TBodyData {
    bool NoEvent;            // the body does not reach the horizon altitude on the day
    double Lat;              // ecliptic latitude; observer: geodetic latitude
    double Lon;              // ecliptic longitude 0..2pi; observer: geographic longitude
    double RA;               // right ascension 0..2pi
    double Dec;              // declination
    double Az;               // azimuth from north through east 0..2pi
    double Alt;              // geometric altitude (no refraction)
    double Radius;           // observer: distance from the Earth's centre
    double Distance;         // distance from the Earth's centre
    double Rise;             // hours
    double Transit;          // hours
    double Set;              // hours
    double X;                // geocentric equatorial, towards RA 0
    double Y;                // towards RA 90 degrees
    double Z;                // towards the north celestial pole
    double TopoDistance;     // Moon: distance from the observer
    double TopoDec;          // Moon: topocentric declination
    double TopoRA;           // Moon: topocentric right ascension
    double MeanAnomaly;      // Sun: mean anomaly, not reduced
    double Diameter;         // angular diameter
    double Parallax;         // horizontal parallax
    double TrueLon;          // Moon: true orbital longitude, not reduced
    double GeoRA;            // Moon: geocentric right ascension
    double GeoDec;           // Moon: geocentric declination
    double PhaseAngle;       // Moon: elongation 0..2pi
    double PhaseNumber;      // Moon: illuminated fraction
    std::int32_t PhaseIndex; // Moon: phase class 0..8
    double CivilTwilightMorning;
    double CivilTwilightEvening;
    double NauticalTwilightMorning;
    double NauticalTwilightEvening;
    double AstronomicalTwilightMorning;
    double AstronomicalTwilightEvening;
};

} // namespace LumivoEngine
