// Units and constants that several parts of the engine share.
#pragma once

namespace LumivoEngine {

// Julian date of the epoch 1990 January 0.0 to which the Sun's and the
// Moon's orbits are referred.
inline constexpr double OrbitEpoch = 2447891.5;

inline constexpr double Deg = 57.29577951308232;    // degrees per radian
inline constexpr double Rad = 0.017453292519943295; // radians per degree
inline constexpr double TwoPi = 6.283185307179586;

// The Earth's equatorial radius in km, for the Sun's parallax.
inline constexpr double EarthRadius = 6378.137;
// Refraction at the horizon that rise and set assume: 34 arc minutes, in radians.
inline constexpr double HorizonRefraction = 0.009890199094634533;

} // namespace LumivoEngine
