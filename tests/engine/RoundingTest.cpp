// The rounding of stored values: ties to the even whole number in every FPU mode.
#include "engine/Rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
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

TEST(Rounding, DecimalsKeepTheSignOfZeroAndPassNonFiniteValues) {
    EXPECT_TRUE(std::signbit(RoundToDecimals(-0.0004, 3)));
    EXPECT_FALSE(std::signbit(RoundToDecimals(0.0004, 3)));
    EXPECT_EQ(RoundToDecimals(HUGE_VAL, 2), HUGE_VAL);
    EXPECT_EQ(RoundToDecimals(-HUGE_VAL, 2), -HUGE_VAL);
    EXPECT_EQ(RoundToDecimals(1e300, 2), 1e300);
    EXPECT_EQ(RoundStoredAngle(359.99949, 3), 359.999);
}
