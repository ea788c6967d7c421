// Angle reduction and the coordinate conversions every body shares.
#include "engine/Coordinates.h"

#include "engine/Constants.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace LumivoEngine {

namespace {

// A negative angle is reduced with the bits of adding 2pi one turn at a time
// until it is positive. Where the sum x + 2pi lies in a binade [-2 Low, -Low]
// of grid spacing u, the addition rounds 2pi onto that grid in the same way
// for every x of the grid, so the turns of one binade add exactly a whole
// multiple of its step. From -64 up the grid holds 2pi itself: there every turn
// but the last, which crosses zero, is exact. [-128, -64] is the one binade
// where 2pi lies half-way between two grid points: the sum rounds to the even
// neighbour, so from an odd point the first turn differs from the later ones;
// from an even point, which every coarser grid above and every such sum gives,
// all its turns are the same.
constexpr int FirstStepBinade = 6; // [-128, -64]
constexpr int LastStepBinade = 22; // [-2^23, -2^22]

constexpr double PowerOfTwo(int e) {
    double p = 1;
    for (; e > 0; --e) {
        p *= 2;
    }
    for (; e < 0; ++e) {
        p /= 2;
    }
    return p;
}
static_assert(TurnLoopLimit < PowerOfTwo(LastStepBinade + 1));

// The turn the loop adds at x + 2pi, staying in x's binade.
constexpr double TurnAt(double x) {
    return (x + TwoPi) - x;
}

// One binade's turns: those whose exact sum x + 2pi stays at or below -Low.
// The value they leave, the first whose turn would leave the binade, lies in
// [AfterLow, AfterHigh), an interval exactly one step long.
struct TBinadeTurns {
    double MinusLow;
    double Step;
    double AfterLow, AfterHigh;
};

constexpr TBinadeTurns BinadeTurnsOf(int e) {
    const double Low = PowerOfTwo(e);
    const double Spacing = PowerOfTwo(e - 52);
    const double Step = TurnAt(-1.5 * Low); // an even point of the grid
    // 2pi lies strictly between two grid points and x + Step + Low is a whole
    // multiple of Spacing, so x + 2pi > -Low exactly when x + Step > -Low
    // (Step rounded up) or x + Step >= -Low (Step rounded down).
    const double AfterHigh = Step > TwoPi ? -Low + Spacing : -Low;
    return {-Low, Step, AfterHigh - Step, AfterHigh};
}

constexpr bool SameTurnFromOddPoints(int e) {
    const double Even = -1.5 * PowerOfTwo(e);
    return TurnAt(Even) == TurnAt(Even + PowerOfTwo(e - 52));
}
static_assert(!SameTurnFromOddPoints(FirstStepBinade));
static_assert(SameTurnFromOddPoints(FirstStepBinade + 1));
static_assert(SameTurnFromOddPoints(LastStepBinade));
static_assert(TurnAt(-48.0) == TwoPi && TurnAt(-48.0 + PowerOfTwo(-47)) == TwoPi);

constexpr auto BinadeTurns = [] {
    struct {
        TBinadeTurns Of[LastStepBinade - FirstStepBinade + 1];
    } Table{};
    for (int e = FirstStepBinade; e <= LastStepBinade; ++e) {
        Table.Of[e - FirstStepBinade] = BinadeTurnsOf(e);
    }
    return Table;
}();

// Start at most -2pi, above -2^23 and on the even grid of [-128, -64] if it
// lies there: the value the loop reaches from Start when its next turn leaves
// [-128, -64] for good (Start itself when it lies above -64). The turns up to
// each binade's end follow from Start alone, so no binade waits for the count
// of the one before; a count that rounding puts one off is set right by the
// binade's end interval.
double AddBinadeTurns(double Start) {
    // -2^e itself turns into the binade below.
    const std::uint64_t Bits = std::bit_cast<std::uint64_t>(Start) - 1;
    const int Top = static_cast<int>(Bits >> 52 & 0x7ff) - 1023;
    double x = Start;
    double Turns = 0;
    for (int e = Top; e >= FirstStepBinade; --e) {
        const TBinadeTurns& B = BinadeTurns.Of[e - FirstStepBinade];
        const double TurnsToEnd = WholeTurns(B.MinusLow - Start);
        x += (TurnsToEnd - Turns) * B.Step;
        Turns = TurnsToEnd;
        while (x >= B.AfterHigh) {
            x -= B.Step;
        }
        while (x < B.AfterLow) {
            x += B.Step;
        }
    }
    return x;
}

// The rounded quotient grows with its argument, so its whole part is exact for
// every argument below 64 if it is at each multiple k 2pi and just below it.
constexpr bool WholeTurnsExactAt(int k) {
    const double AtTurns = k * TwoPi;
    const double JustBelow = std::bit_cast<double>(std::bit_cast<std::uint64_t>(AtTurns) - 1);
    return AtTurns * TurnsPerRadian >= k && JustBelow * TurnsPerRadian < k;
}
static_assert(WholeTurnsExactAt(1) && WholeTurnsExactAt(2) && WholeTurnsExactAt(3) &&
              WholeTurnsExactAt(4) && WholeTurnsExactAt(5) && WholeTurnsExactAt(6) &&
              WholeTurnsExactAt(7) && WholeTurnsExactAt(8) && WholeTurnsExactAt(9) &&
              WholeTurnsExactAt(10) && 64 * TurnsPerRadian < 11);

double AddTurnsUntilPositive(double x) {
    if (x <= -64) {
        if (x > -128) {
            x += TwoPi; // leaves an even point
        }
        // Left above -64 - 2pi: one more turn is exact and stays below -2pi.
        x = AddBinadeTurns(x) + TwoPi;
    }
    if (x <= -TwoPi) {
        x = AddExactTurns(x);
    }
    return x + TwoPi;
}

} // namespace

double NormalizeWideAngle(double x) {
    if (!(std::fabs(x) <= TurnLoopLimit)) {
        if (!std::isfinite(x)) {
            return std::nan("");
        }
        x = std::fmod(x, TwoPi);
    }
    if (x <= 0) {
        x = AddTurnsUntilPositive(x);
    }
    // Positive now and within TurnLoopLimit: the inline reduction takes it.
    return ReducePositiveAngle(x);
}

void EquatorialToHorizontal(TBodyData& Body, double Lat, double LST) {
    const THorizontal Horizontal = HorizontalOf(Body.RA, SinCosOf(Body.Dec), SinCosOf(Lat), LST);
    Body.Az = Horizontal.Az;
    Body.Alt = Horizontal.Alt;
}

} // namespace LumivoEngine
