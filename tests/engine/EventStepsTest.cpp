// The search's steps taken on pairs must give each lane the bits of the step
// written out for one value, at the edges where the short cuts end too.
#include "engine/EventSteps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace LumivoEngine;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// Values around the limits of the short cuts: zeros of both signs, values
// that underflow when divided, whole and almost whole days, and beyond.
std::vector<double> EdgeValues() {
    constexpr double Least = std::numeric_limits<double>::denorm_min();
    std::vector<double> v = {Least,   -Least,  -1e-322, 0.0,   -0.0,   1e-310, -1e-310, -1e-300,
                             -2e-300, -1e-299, 1e-300,  NaN,   -NaN,   Inf,    -Inf,    1e300,
                             -1e300,  12.5,    -12.5,   100.3, -100.3, 1e9,    -1e9};
    for (const double Edge : {24.0, 48.0}) {
        for (const double e : {Edge, -Edge}) {
            v.push_back(e);
            v.push_back(std::nextafter(e, Inf));
            v.push_back(std::nextafter(e, -Inf));
        }
    }
    return v;
}

TEST(EventSteps, PairedReductionsAreTheirDefinitionsInEveryLane) {
    const std::vector<double> Values = EdgeValues();
    for (const double a : Values) {
        for (const double b : Values) {
            SCOPED_TRACE(testing::Message() << a << " " << b);
            const TPair Remainder = SignedRemainder24(TPair{a, b});
            const TPair DayHours = WholeDayHours(TPair{a, b});
            for (int Lane = 0; Lane < 2; ++Lane) {
                const double t = Lane == 0 ? a : b;
                EXPECT_EQ(Bits(Remainder[Lane]), Bits(t - 24 * std::trunc(t / 24)));
                EXPECT_EQ(Bits(SignedRemainder24(t)), Bits(t - 24 * std::trunc(t / 24)));
                EXPECT_EQ(Bits(DayHours[Lane]), Bits(24 * std::floor(t / 24)));
                EXPECT_EQ(Bits(FloorDays(t)), Bits(std::floor(t / 24)));
            }
        }
    }
}

// One event's sidereal time written out step by step, as a search of a single
// event takes it.
double InterpolatedAlone(double t1, double t2, double T00, double G, double Kh) {
    if (t1 > t2 && std::fabs(t1 - t2) > 18) {
        t2 += 24;
    }
    const double n = std::floor((t1 - T00) / 24);
    t1 -= 24 * n;
    t2 -= 24 * n;
    return (Kh * t1 - (t2 - t1) * G) / (Kh + t1 - t2);
}

TEST(EventSteps, PairedInterpolationIsEachEventAlone) {
    struct Case {
        double t1, t2; // sidereal hours of the event at the two positions
    };
    // Plain days, wraps past 24 either way, jumps just at and beyond the wrap
    // limit, times a day or more away from the local midnight, tiny and
    // infinite times, and no event.
    const Case Cases[] = {
        {5.25, 5.31},     {23.97, 0.02},
        {0.02, 23.97},    {20.0, 2.0},
        {20.0, 1.999},    {19.0, 1.0},
        {3.0, 21.5},      {-7.5, -7.4},
        {30.1, 30.2},     {47.9, 47.95},
        {-40.2, -40.0},   {12.0, 12.0},
        {1e-310, 0.1},    {-std::numeric_limits<double>::denorm_min(), 0.1},
        {NaN, 3.0},       {3.0, NaN},
        {Inf, 3.0},       {3.0, -Inf},
        {1e-310, 2e-310}, {2e-310, 1e-310},
        {-0.0, 0.5},
    };
    const double Clocks[][2] = {{6.5, 6.5}, {-3.25, 0.75}, {23.9, 11.9}, {0.0, 0.0}};
    for (const double Kh : {SiderealHoursPerDay, SiderealHoursPerDay * 0.5}) {
        for (const auto& Clock : Clocks) {
            const double T00 = Clock[0];
            const double G = Clock[1];
            for (const Case& First : Cases) {
                for (const Case& Second : Cases) {
                    SCOPED_TRACE(testing::Message()
                                 << First.t1 << " " << First.t2 << " " << Second.t1 << " "
                                 << Second.t2 << " T00 " << T00 << " G " << G << " Kh " << Kh);
                    const TPair GST = InterpolateEvents(
                        TPair{First.t1, Second.t1}, TPair{First.t2, Second.t2}, T00, G, PairOf(Kh));
                    EXPECT_EQ(Bits(GST[0]),
                              Bits(InterpolatedAlone(First.t1, First.t2, T00, G, Kh)));
                    EXPECT_EQ(Bits(GST[1]),
                              Bits(InterpolatedAlone(Second.t1, Second.t2, T00, G, Kh)));
                }
            }
        }
    }
}

// The earliest zone time in 0 <= t < 24 among three, taken one at a time.
TEST(EventSteps, EarlierKeepsTheEarliestTimeOfTheZoneDay) {
    struct Case {
        double Times[3];
        double Expected;
    };
    const Case Cases[] = {
        {{5, 3, 7}, 3},          {{-0.5, 23.9, 24}, 23.9}, {{NaN, NaN, NaN}, NaN},
        {{24, -1e-9, NaN}, NaN}, {{NaN, 0.0, 12}, 0.0},    {{-0.0, 6, 1}, -0.0},
        {{12, 12, 11.5}, 11.5},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.Times[0] << " " << c.Times[1] << " " << c.Times[2]);
        // The second lane takes the times in the other order.
        TPair Best = NoZoneTimes();
        for (int i = 0; i < 3; ++i) {
            Best = Earlier(TPair{c.Times[i], c.Times[2 - i]}, Best);
        }
        Best = ZoneTimesOrNaN(Best);
        for (const double Got : {Best[0], Best[1]}) {
            if (std::isnan(c.Expected)) {
                EXPECT_TRUE(std::isnan(Got));
            } else {
                EXPECT_EQ(Bits(Got), Bits(c.Expected));
            }
        }
    }
}

} // namespace
