// The rounding of stored values: ties to the even whole number in every FPU mode,
// one field at a time or two together.
#include "engine/Rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace LumivoEngine;

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Halves and their neighbours, quarters, thousandths, signed zeros, values
// near 2^52 and 2^53, huge and non-finite values, and random doubles of
// several sizes.
std::vector<double> RoundingArguments() {
    std::vector<double> Args = {
        0.0,   -0.0,   0.3,          -0.3,          0.5,    -0.5,   1.5,     -1.5,
        2.5,   -2.5,   0x1p52 - 0.5, -0x1p52 + 0.5, 0x1p52, 0x1p53, -0x1p53, 0x1p52 + 1,
        1e300, -1e300, HUGE_VAL,     -HUGE_VAL,     5e-324, -5e-324};
    for (int k = -200000; k <= 200000; ++k) {
        for (const double x : {k * 0.5, k * 0.25, k * 0.001}) {
            Args.push_back(x);
            Args.push_back(std::nextafter(x, HUGE_VAL));
            Args.push_back(std::nextafter(x, -HUGE_VAL));
        }
    }
    std::mt19937_64 Random(52);
    for (const double Range : {1.0, 1e3, 1e9, 1e16}) {
        std::uniform_real_distribution<double> u(-Range, Range);
        for (int i = 0; i < 200000; ++i) {
            Args.push_back(u(Random));
        }
    }
    return Args;
}

} // namespace

// In the default mode std::nearbyint rounds a tie to the even neighbour; the
// stored rounding must agree with it bit for bit, also when another part of
// the program has set a different rounding mode.
TEST(Rounding, RoundHalfEvenIsNearbyintInTheDefaultModeInEveryMode) {
    const std::vector<double> Args = RoundingArguments();
    std::vector<double> Want;
    Want.reserve(Args.size());
    for (const double x : Args) {
        Want.push_back(std::nearbyint(x));
    }
    for (const int Mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        SCOPED_TRACE(Mode);
        ASSERT_EQ(std::fesetround(Mode), 0);
        int Differ = 0;
        for (std::size_t i = 0; i < Args.size(); ++i) {
            const double Got = RoundHalfEven(Args[i]);
            if (!SameBits(Got, Want[i]) && ++Differ <= 5) {
                ADD_FAILURE() << std::hexfloat << Args[i] << ": " << Got << " instead of "
                              << Want[i];
            }
        }
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(Differ, 0) << "of " << Args.size();
    }
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

// The whole-number form of a magnitude below 2^52 is the same rounding.
TEST(Rounding, WholeNumbersOfMagnitudesAreTheirRoundHalfEven) {
    int Differ = 0;
    for (const double x : RoundingArguments()) {
        const double Magnitude = std::fabs(x);
        if (!(Magnitude < 0x1p52)) {
            continue;
        }
        const double Want = RoundHalfEven(Magnitude);
        if (static_cast<double>(RoundHalfEvenWhole(Magnitude)) != Want && ++Differ <= 5) {
            ADD_FAILURE() << std::hexfloat << Magnitude << ": " << RoundHalfEvenWhole(Magnitude)
                          << " instead of " << Want;
        }
    }
    EXPECT_EQ(Differ, 0);
}

TEST(Rounding, DecimalsKeepTheSignOfZeroAndPassNonFiniteValues) {
    EXPECT_TRUE(std::signbit(RoundToDecimals(-0.0004, 3)));
    EXPECT_FALSE(std::signbit(RoundToDecimals(0.0004, 3)));
    EXPECT_EQ(RoundToDecimals(HUGE_VAL, 2), HUGE_VAL);
    EXPECT_EQ(RoundToDecimals(-HUGE_VAL, 2), -HUGE_VAL);
    EXPECT_EQ(RoundToDecimals(1e300, 2), 1e300);
    EXPECT_EQ(RoundStoredAngle(359.99949, 3), 359.999);
}

// The stored scalars' rounding, which takes no sign from +0 up to 2^52, is
// RoundToDecimals bit for bit on both sides of that range and beyond it.
TEST(Rounding, StoredScalarsRoundAsRoundToDecimals) {
    std::vector<double> Args = RoundingArguments();
    for (const double x : {std::nan(""), -std::nan(""), 0x1p52 / 1e5, -0x1p52 / 1e5,
                           std::nextafter(0x1p52 / 1e5, 0.0), 2451545.000005, 1721425.5}) {
        Args.push_back(x);
    }
    int Differ = 0;
    for (const double x : Args) {
        for (const int Decimals : {2, 5}) {
            const double Got = RoundStoredToDecimals(x, Decimals);
            const double Want = RoundToDecimals(x, Decimals);
            if (!SameBits(Got, Want) && ++Differ <= 5) {
                ADD_FAILURE() << std::hexfloat << x << " to " << Decimals << ": " << Got
                              << " instead of " << Want;
            }
        }
    }
    EXPECT_EQ(Differ, 0) << "of " << Args.size();
}

// Two fields rounded together must give each field's own rounding, the
// packed steps below 2^31 as well as the lane by lane ones above, and wrap
// only the angle's lane at 360.
TEST(Rounding, StoredPairsRoundEachLaneAsItsField) {
    constexpr double NoWrap = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> Args = RoundingArguments();
    for (const double x : {359.9996, 359.9995, 359.99949, 359.996, 360.0, 0x1p31 / 1e3,
                           std::nextafter(0x1p31 / 1e3, 0.0), 0x1p31, -0x1p31, std::nan("")}) {
        Args.push_back(x);
    }
    int Differ = 0;
    const auto Check = [&](double Got, double Want, double x) {
        if (!SameBits(Got, Want) && ++Differ <= 5) {
            ADD_FAILURE() << std::hexfloat << x << ": " << Got << " instead of " << Want;
        }
    };
    for (std::size_t i = 0; i + 1 < Args.size(); ++i) {
        const double a = Args[i];
        const double b = Args[i + 1];
        const TPair Angle = RoundStoredPair(TPair{a, b}, TPair{1e3, 1e2}, TPair{360, NoWrap});
        Check(Angle[0], RoundStoredAngle(a, 3), a);
        Check(Angle[1], RoundToDecimals(b, 2), b);
        const TPair Plain = RoundStoredPair(TPair{a, b}, TPair{10, 1e3}, TPair{NoWrap, NoWrap});
        Check(Plain[0], RoundToDecimals(a, 1), a);
        Check(Plain[1], RoundToDecimals(b, 3), b);
        const TPair Unwrapped = RoundPairToScales(TPair{a, b}, TPair{10, 1e3});
        Check(Unwrapped[0], Plain[0], a);
        Check(Unwrapped[1], Plain[1], b);
    }
    EXPECT_EQ(Differ, 0) << "of " << Args.size();
}
