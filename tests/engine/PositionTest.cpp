// Angle reduction, coordinates, the Sun, the Moon, the observer and refraction.
#include "engine/Classify.h"
#include "engine/Constants.h"
#include "engine/Coordinates.h"
#include "engine/Moon.h"
#include "engine/Observer.h"
#include "engine/Refraction.h"
#include "engine/Sun.h"
#include "engine/TimeScales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

using namespace LumivoEngine;

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Epoch = 2447891.5;

struct BerlinMoment {
    double JD = 2460482.5 + 10.0 / 24; // 2024-06-21 10:00 UT
    double JDE = JD + 69.0 / 86400;
    double Lat = 52.52 * Rad;
    double Lon = 13.405 * Rad;
    double GMST = CalcGMST(JD);
    double Theta = CalcLMST(Lon, GMST) * 15 * Rad;
};

double Hms(int h, int m, int s) {
    return h + m / 60.0 + s / 3600.0;
}

// The reduction of a negative angle by adding 2pi one turn at a time.
double TurnByTurn(double x) {
    while (x <= 0) {
        x += TwoPi;
    }
    const double r = x - TwoPi * std::trunc(x / TwoPi);
    return r < 0 ? r + TwoPi : r;
}

// NormalizeAngle of every argument must give Want's bits; the first few
// arguments that differ are named.
template <typename TWant> void ExpectBitsOf(const std::vector<double>& Args, TWant Want) {
    int Differ = 0;
    for (const double x : Args) {
        const double Got = NormalizeAngle(x);
        const double Expected = Want(x);
        if (std::memcmp(&Got, &Expected, sizeof Got) != 0 && ++Differ <= 5) {
            ADD_FAILURE() << std::hexfloat << x << ": " << Got << " instead of " << Expected;
        }
    }
    EXPECT_EQ(Differ, 0) << "of " << Args.size();
}

// The Count doubles above and the Count below each edge, without the edge.
void AddNeighboursOf(std::vector<double>& Args, std::initializer_list<double> Edges, int Count) {
    for (const double Edge : Edges) {
        double Up = Edge;
        double Down = Edge;
        for (int k = 0; k < Count; ++k) {
            Up = std::nextafter(Up, HUGE_VAL);
            Down = std::nextafter(Down, -HUGE_VAL);
            Args.push_back(Up);
            Args.push_back(Down);
        }
    }
}

} // namespace

TEST(Position, NormalizeAngleReducesIntoOneTurn) {
    struct Case {
        const char* Name;
        double In, Out;
    };
    // Oracle-free: whole turns added or taken away.
    const Case cases[] = {
        {"-pi/2", -Pi / 2, 3 * Pi / 2},
        {"2pi", TwoPi, 0},
        {"0", 0, 0},
        {"7", 7, 7 - TwoPi},
        {"many turns back", -1000 * TwoPi - 1, TwoPi - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(NormalizeAngle(c.In), c.Out, 1e-9);
    }
    EXPECT_TRUE(std::isnan(NormalizeAngle(std::nan(""))));
    EXPECT_TRUE(std::isnan(NormalizeAngle(-HUGE_VAL)));
    EXPECT_TRUE(std::isnan(NormalizeAngle(HUGE_VAL)));
}

// The reduction of negative angles takes the turns of a binade at once; it
// must give the bits of adding 2pi one turn at a time. [-128, -64] is the
// binade where 2pi lies half-way between two of its doubles.
TEST(Position, NormalizeAngleGivesTheBitsOfTurnByTurnReduction) {
    std::mt19937_64 Random(20);
    std::vector<double> Args;
    const auto Uniform = [&](double Low, double High, int n) {
        std::uniform_real_distribution<double> u(Low, High);
        for (int i = 0; i < n; ++i) {
            Args.push_back(u(Random));
        }
    };
    Uniform(-1000, 0, 200000);
    Uniform(-128, -64, 200000);
    Uniform(-30000, -1000, 20000);
    // Every double around the binade edges and around whole turns.
    for (int e = 5; e <= 15; ++e) {
        for (const double Edge : {std::ldexp(1.0, e), std::ldexp(1.0, e) + TwoPi}) {
            double x = -Edge;
            for (int k = 0; k < 500; ++k) {
                x = std::nextafter(x, 0.0);
            }
            for (int k = 0; k < 1000; ++k, x = std::nextafter(x, -HUGE_VAL)) {
                Args.push_back(x);
            }
        }
    }
    for (int k = 1; k < 5000; ++k) {
        Args.push_back(-k * TwoPi);
        Args.push_back(std::nextafter(-k * TwoPi, 0.0));
        Args.push_back(std::nextafter(-k * TwoPi, -HUGE_VAL));
    }
    // Turns from far below whose count per binade rounding puts one off.
    for (const double x :
         {-0x1.d0c526b0c4e94p+21, -0x1.9284dd55e0dd8p+21, -0x1.0f5ce920afedfp+22}) {
        Args.push_back(x);
    }
    ExpectBitsOf(Args, TurnByTurn);
}

// Within one turn either side the reduction is a select, not the loop; every
// double near zero and near a turn either way, -0 and random angles of that
// range must still give the loop's bits.
TEST(Position, NormalizeAngleWithinOneTurnGivesTheBitsOfTheLoop) {
    std::mt19937_64 Random(21);
    std::uniform_real_distribution<double> u(-TwoPi, TwoPi);
    std::vector<double> Args = {-0.0, 0.0, -Pi, Pi, 5e-324, -5e-324};
    for (int i = 0; i < 500000; ++i) {
        Args.push_back(u(Random));
    }
    AddNeighboursOf(Args, {0.0, TwoPi, -TwoPi}, 20000);
    ExpectBitsOf(Args, TurnByTurn);
}

// Positive angles up to the loop limit are reduced inline by the truncated
// quotient; random angles of every size and the doubles around whole turns
// must give the bits of the quotient's reduction, a rest that rounds up to a
// whole turn read as 0.
TEST(Position, NormalizeAngleOfPositiveAnglesGivesTheBitsOfTheQuotient) {
    std::mt19937_64 Random(22);
    std::vector<double> Args;
    for (const double High : {4 * Pi, 1000.0, 1e5, TwoPi * 1e6}) {
        std::uniform_real_distribution<double> u(TwoPi, High);
        for (int i = 0; i < 100000; ++i) {
            Args.push_back(u(Random));
        }
    }
    for (int k = 1; k <= 2000; ++k) {
        double Up = k * TwoPi;
        double Down = Up;
        for (int i = 0; i < 50; ++i) {
            Args.push_back(Up);
            Args.push_back(Down);
            Up = std::nextafter(Up, HUGE_VAL);
            Down = std::nextafter(Down, 0.0);
        }
    }
    Args.push_back(TwoPi * 1e6);
    ExpectBitsOf(Args, [](double x) {
        const double Loop = TurnByTurn(x);
        return Loop < TwoPi ? Loop : 0.0;
    });
}

// Every value the turn-by-turn loop visits from x reduces to what x reduces to.
// Up to 300 turns below each binade's upper end -2^e, and a grid spacing or two
// either side, the loop meets the ends of the binade's turns exactly, and the
// values checked take the binade's step many times, those of [-128, -64] from
// odd and from even points; the loop limit lies in the binade of 2^22.
TEST(Position, NormalizeAngleKeepsTheBitsOfTheLoopAtEveryBinadeEnd) {
    int Differ = 0;
    for (int e = 6; e <= 22; ++e) {
        const double Low = std::ldexp(1.0, e);
        const double Spacing = std::ldexp(1.0, e - 52);
        const double Step = (-1.5 * Low + TwoPi) - -1.5 * Low;
        const double Turns = std::min(300.0, std::floor(Low / TwoPi) - 1);
        for (const double Offset : {-Spacing, 0.0, Spacing, 2 * Spacing}) {
            std::vector<double> Visited;
            for (double x = -Low + Offset - Turns * Step; x <= 0; x += TwoPi) {
                Visited.push_back(x);
            }
            const double Want = TurnByTurn(Visited.back());
            for (std::size_t i = 0; i < Visited.size(); i += i < 600 ? 1 : 997) {
                const double Got = NormalizeAngle(Visited[i]);
                if (std::memcmp(&Got, &Want, sizeof Got) != 0 && ++Differ <= 5) {
                    ADD_FAILURE() << std::hexfloat << Visited[i] << ": " << Got << " instead of "
                                  << Want;
                }
            }
        }
    }
    EXPECT_EQ(Differ, 0);
}

// The reduction of atan2's results skips the range tests: for every double
// around -pi, 0 and pi, -0, NaNs of either sign and with a payload, and
// random angles of that range it must give NormalizeAngle's bits.
TEST(Position, HalfTurnReductionGivesTheBitsOfNormalizeAngle) {
    std::mt19937_64 Random(34);
    std::uniform_real_distribution<double> u(-Pi, Pi);
    std::vector<double> Args = {-0.0,
                                0.0,
                                5e-324,
                                -5e-324,
                                std::nan(""),
                                -std::nan(""),
                                std::nan("0x5a5a5"),
                                std::atan2(std::nan(""), 1.0)};
    for (int i = 0; i < 200000; ++i) {
        Args.push_back(u(Random));
    }
    AddNeighboursOf(Args, {-Pi, 0.0, Pi}, 20000);
    Args.push_back(std::atan2(-0.0, -1.0));
    Args.push_back(std::atan2(0.0, -1.0));
    int Differ = 0;
    for (const double x : Args) {
        if (std::fabs(x) > Pi) {
            continue;
        }
        const double Got = NormalizeHalfTurnAngle(x);
        const double Want = NormalizeAngle(x);
        if (std::memcmp(&Got, &Want, sizeof Got) != 0 && ++Differ <= 5) {
            ADD_FAILURE() << std::hexfloat << x << ": " << Got << " instead of " << Want;
        }
    }
    EXPECT_EQ(Differ, 0) << "of " << Args.size();
}

TEST(Position, NormalizeAngleOfHugeArgumentsReturnsAtOnce) {
    const auto Start = std::chrono::steady_clock::now();
    for (const double x : {-1e15, 1e15, -6.3e6, -1e300}) {
        SCOPED_TRACE(x);
        const double r = NormalizeAngle(x);
        EXPECT_TRUE(r >= 0 && r < TwoPi);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(1));
}

TEST(Position, EquatorialToHorizontalDueEast) {
    TBodyData B{};
    B.RA = Pi / 2; // hour angle -90 degrees at sidereal angle 0
    EquatorialToHorizontal(B, 0, 0);
    EXPECT_NEAR(B.Az * Deg, 90, 1e-9);
    EXPECT_NEAR(B.Alt, 0, 1e-12);
}

TEST(Position, SunAtTheEpoch) {
    TBodyData Sun{};
    CalcSunPosition(Sun, Epoch, std::nan(""), std::nan(""));
    EXPECT_NEAR(Sun.MeanAnomaly, -0.0587324063, 1e-10);
    EXPECT_NEAR(Sun.Lon * Deg, 279.2909, 1e-4);
    EXPECT_EQ(Sun.Lat, 0);
    EXPECT_EQ(Sun.Az, 0);
    EXPECT_EQ(Sun.Alt, 0);
}

TEST(Position, SunSeenFromBerlin) {
    const BerlinMoment M;
    TBodyData Sun{};
    CalcSunPosition(Sun, M.JDE, M.Lat, M.Theta);
    EXPECT_NEAR(Sun.Lon * Deg, 90.5206, 1e-4);
    EXPECT_NEAR(Sun.RA * Deg / 15, Hms(6, 2, 16), 1.0 / 3600);
    EXPECT_NEAR(Sun.Dec * Deg, 23.4351, 1e-4);
    EXPECT_NEAR(Sun.Distance, 152039921, 1);
    EXPECT_NEAR(Sun.Diameter * Deg * 60, 31.474, 1e-3);
    EXPECT_NEAR(Sun.Az * Deg, 149.328, 1e-3);
    EXPECT_NEAR(Sun.Alt * Deg, 58.137, 1e-3);
    // Either half of the observer missing skips azimuth and altitude.
    CalcSunPosition(Sun, M.JDE, std::nan(""), M.Theta);
    EXPECT_EQ(Sun.Az, 0);
    CalcSunPosition(Sun, M.JDE, M.Lat, std::nan(""));
    EXPECT_EQ(Sun.Alt, 0);
}

// The Sun's equatorial position is the ecliptic one of latitude 0, bit for
// bit, for obliquities of every quadrant and of either sign of zero.
TEST(Position, SunIsConvertedAsAnEclipticPositionOfLatitudeZero) {
    std::vector<TSinCos> Obliquities = {{0.0, 1.0}, {-0.0, 1.0}, {0.0, -1.0}, {-0.0, -1.0}};
    for (const double Angle : {0.409, 2.0, 3.5, 5.0, 1e-300, -1e-300}) {
        Obliquities.push_back(SinCosOf(Angle));
    }
    for (double JDE = 1721425.5; JDE < 5373484.5; JDE += 9131.37) {
        Obliquities.push_back(ObliquityOf(JDE));
        for (const TSinCos& Obliquity : Obliquities) {
            TBodyData Sun{};
            double SinSunM = 0;
            CalcSunEquatorial(Sun, JDE, Obliquity, SinSunM);
            const TEquatorial Want = EquatorialOf(Obliquity, {0.0, 1.0}, 0.0, SinCosOf(Sun.Lon));
            ASSERT_EQ(std::memcmp(&Sun.RA, &Want.RA, sizeof Want.RA), 0) << std::hexfloat << JDE;
            ASSERT_EQ(std::memcmp(&Sun.Dec, &Want.Dec, sizeof Want.Dec), 0) << std::hexfloat << JDE;
        }
        Obliquities.pop_back();
    }
}

TEST(Position, MoonAtTheEpoch) {
    TBodyData Sun{};
    CalcSunPosition(Sun, Epoch, std::nan(""), std::nan(""));
    TBodyData Moon{};
    CalcMoonPosition(Sun, nullptr, Moon, Epoch, std::nan(""));
    EXPECT_NEAR(Moon.Lon * Deg, 313.2753, 1e-4);
    EXPECT_NEAR(Moon.Lat * Deg, -0.4716, 1e-4);
    EXPECT_NEAR(Moon.Distance, 380903.6, 0.1);
    EXPECT_NEAR(Moon.PhaseAngle * Deg, 33.963, 1e-3);
    EXPECT_EQ(Moon.PhaseIndex, 1);
}

TEST(Position, MoonSeenFromBerlin) {
    const BerlinMoment M;
    TBodyData Sun{};
    CalcSunPosition(Sun, M.JDE, M.Lat, M.Theta);
    TBodyData Observer{};
    CalcObserverPosition(Observer, M.Lon, M.Lat, 0.034, M.GMST);
    TBodyData Moon{};
    CalcMoonPosition(Sun, &Observer, Moon, M.JDE, M.Theta);
    EXPECT_NEAR(Moon.Lon * Deg, 262.5569, 1e-4);
    EXPECT_NEAR(Moon.Lat * Deg, -4.8620, 1e-4);
    EXPECT_NEAR(Moon.GeoRA * Deg / 15, Hms(17, 26, 21), 1.0 / 3600);
    EXPECT_NEAR(Moon.GeoDec * Deg, -28.0810, 1e-4);
    EXPECT_NEAR(Moon.RA * Deg / 15, Hms(17, 25, 59), 1.0 / 3600);
    EXPECT_NEAR(Moon.Dec * Deg, -28.4692, 1e-4);
    EXPECT_EQ(Moon.RA, Moon.TopoRA);
    EXPECT_NEAR(Moon.Distance, 385585.1, 0.1);
    EXPECT_NEAR(Moon.TopoDistance, 391355.0, 0.1);
    EXPECT_NEAR(Moon.Diameter * Deg * 60, 30.991, 1e-3);
    EXPECT_NEAR(Moon.PhaseAngle * Deg, 172.108, 1e-3);
    EXPECT_NEAR(Moon.PhaseNumber, 0.99526, 1e-5);
    EXPECT_EQ(Moon.PhaseIndex, 4);

    // Without an observer the position stays geocentric and has no horizon values.
    TBodyData Geo{};
    CalcMoonPosition(Sun, nullptr, Geo, M.JDE, M.Theta);
    EXPECT_EQ(Geo.RA, Moon.GeoRA);
    EXPECT_EQ(Geo.Az, 0);
    EXPECT_EQ(Geo.Alt, 0);
    EXPECT_EQ(Geo.TopoDistance, 0);
    CalcMoonPosition(Sun, &Observer, Geo, M.JDE, std::nan(""));
    EXPECT_EQ(Geo.RA, Moon.GeoRA);
    EXPECT_EQ(Geo.TopoRA, 0);
}

TEST(Position, MoonLongBeforeTheEpochStaysReduced) {
    const double JDE = 1721425.5; // 0001-01-01
    TBodyData Sun{};
    CalcSunPosition(Sun, JDE, std::nan(""), std::nan(""));
    TBodyData Moon{};
    CalcMoonPosition(Sun, nullptr, Moon, JDE, std::nan(""));
    EXPECT_LT(Moon.TrueLon, -1e5);
    for (const double a : {Moon.Lon, Moon.RA, Moon.PhaseAngle}) {
        EXPECT_TRUE(a >= 0 && a < TwoPi) << a;
    }
}

// Instants computed together give each its own values, bit for bit as alone,
// also beyond the size of one pass of the steps and for far years.
TEST(Position, BatchedSunsAndMoonsEqualSingleOnes) {
    std::vector<double> Instants;
    for (int i = 0; i < 19; ++i) {
        Instants.push_back(1721425.5 + i * 431.37 * 97); // from year 1 to about 2200
    }
    Instants.push_back(5373484.5); // 9999-12-31
    std::vector<TSunJob> Suns;
    std::vector<TMoonDirectionJob> Moons;
    for (const double JDE : Instants) {
        Suns.push_back({JDE, ObliquityOf(JDE), {}});
    }
    CalcSunEquatorials(Suns);
    for (const TSunJob& Job : Suns) {
        Moons.push_back({Job.JDE, Job.Sun.Lon, Job.Sun.SinMeanAnomaly, Job.Obliquity, {}, 0.0});
    }
    CalcMoonDirections(Moons);
    for (std::size_t i = 0; i < Instants.size(); ++i) {
        SCOPED_TRACE(i);
        TBodyData Sun{};
        double SinSunM = 0;
        CalcSunEquatorial(Sun, Instants[i], ObliquityOf(Instants[i]), SinSunM);
        TBodyData BatchedSun{};
        SunRecordOf(Suns[i].Sun, BatchedSun);
        EXPECT_EQ(std::memcmp(&Sun, &BatchedSun, sizeof Sun), 0);
        EXPECT_EQ(std::memcmp(&SinSunM, &Suns[i].Sun.SinMeanAnomaly, sizeof SinSunM), 0);
        TBodyData Moon{};
        const double TrueAnomaly =
            CalcMoonDirection(Moon, Instants[i], Sun.Lon, SinSunM, ObliquityOf(Instants[i]));
        TBodyData BatchedMoon{};
        MoonRecordOf(Moons[i].Direction, BatchedMoon);
        EXPECT_EQ(std::memcmp(&Moon, &BatchedMoon, sizeof Moon), 0);
        EXPECT_EQ(std::memcmp(&TrueAnomaly, &Moons[i].TrueAnomaly, sizeof TrueAnomaly), 0);
    }
}

TEST(Position, PhaseClassBorders) {
    struct Case {
        const char* Name;
        double F;
        int Index;
    };
    // The worked example's borders of the phase classes (s1, s2 a day's elongation from a quarter).
    const Case cases[] = {
        {"12.03", 12.03 * Rad, 0},
        {"one day after new", 0.2127729531723531, 1},
        {"one day before first quarter", 1.3580233736225436, 1},
        {"77.92", 77.92 * Rad, 2},
        {"full", Pi, 4},
        {"355.23", 355.23 * Rad, 8},
        {"110", 110 * Rad, 3},
        {"200", 200 * Rad, 5},
        {"270", 270 * Rad, 6},
        {"300", 300 * Rad, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PhaseIndexOf(c.F), c.Index);
    }
    EXPECT_EQ(LunarPhaseOf(8), TLunarPhase::lpNewMoon);
    EXPECT_EQ(LunarPhaseOf(4), TLunarPhase::lpFullMoon);
}

// The classes by truncation, rounding and floor of the quotient, as the
// definition reads, around every border from -20 to 20 quarters and on a grid.
TEST(Position, PhaseClassesFollowTheirDefinition) {
    constexpr double Quarter = 1.5707963267948966;
    constexpr double OneDay = 0.2127729531723531;
    const auto ByDefinition = [&](double F) {
        const double InQuarter = F - Quarter * std::trunc(F / Quarter);
        if (InQuarter < OneDay || InQuarter > Quarter - OneDay) {
            return 2 * static_cast<std::int32_t>(std::round(F / Quarter));
        }
        return 2 * static_cast<std::int32_t>(std::floor(F / Quarter)) + 1;
    };
    std::vector<double> Args;
    for (int k = -20; k <= 20; ++k) {
        for (const double Border : {k * Quarter, k * Quarter + OneDay, k * Quarter - OneDay}) {
            double x = Border;
            for (int Step = 0; Step < 3; ++Step) {
                x = std::nextafter(x, -HUGE_VAL);
            }
            for (int Step = 0; Step < 7; ++Step, x = std::nextafter(x, HUGE_VAL)) {
                Args.push_back(x);
            }
        }
    }
    for (double F = -40; F <= 40; F += 0.001) {
        Args.push_back(F);
    }
    for (const double F :
         {0.0, -0.0, 0x1p29, -0x1p29, std::nextafter(0x1p30, 0.0), 0x1p30, -0x1p30}) {
        Args.push_back(F);
    }
    for (const double F : Args) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << F);
        ASSERT_EQ(PhaseIndexOf(F), ByDefinition(F));
    }
    for (const double F : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_EQ(PhaseIndexOf(F), 0);
    }
}

TEST(Position, ObserverOnTheEllipsoid) {
    struct Case {
        const char* Name;
        double LatDeg, LonDeg, HeightKm, GMST;
        double X, Y, Z, Radius;
    };
    // The worked examples of the WGS84 observer.
    const Case cases[] = {
        {"equator", 0, 0, 0, 0, 6378.137, 0, 0, 6378.137},
        {"pole", 90, 0, 0, 0, 0, 0, 6356.752314, 6356.752314},
        {"45 degrees at 6 h", 45, 0, 0, 6, 0, 4517.5909, 4487.3484, 6367.4895},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBodyData O{};
        CalcObserverPosition(O, c.LonDeg * Rad, c.LatDeg * Rad, c.HeightKm, c.GMST);
        EXPECT_NEAR(O.X, c.X, 1e-4);
        EXPECT_NEAR(O.Y, c.Y, 1e-4);
        EXPECT_NEAR(O.Z, c.Z, 1e-4);
        EXPECT_NEAR(O.Radius, c.Radius, 1e-4);
        EXPECT_EQ(O.Lat, c.LatDeg * Rad); // geodetic, not geocentric
    }
    TBodyData Berlin{};
    CalcObserverPosition(Berlin, 13.405 * Rad, 52.52 * Rad, 0.034, 0);
    EXPECT_NEAR(Berlin.Radius, 6364.746, 1e-3);
}

TEST(Position, RefractionInArcMinutes) {
    struct Case {
        double AltDeg, Minutes;
    };
    // The worked examples of the refraction, both formulas and their meeting at 15 degrees.
    const Case cases[] = {{0, 29.048},      {5, 9.686},  {10, 5.375}, {15, 3.641},
                          {15.0001, 3.630}, {30, 1.685}, {45, 0.973}, {-1, 39.422},
                          {-2, 52.248},     {-2.001, 0}, {90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.AltDeg);
        EXPECT_NEAR(CalcRefraction(c.AltDeg * Rad) * 60, c.Minutes, 5e-4);
    }
    EXPECT_NEAR(CalcRefraction(15 * Rad) * 60, CalcRefraction(15.000001 * Rad) * 60, 0.02);
}
