// Two doubles worked on at once. The processor's packed additions,
// subtractions, multiplications, divisions and comparisons round each lane
// exactly as the single operation does (the engine is built without
// contraction into fused multiply-adds), so a step taken on a pair gives the
// bits of the same step taken on each value alone. Arithmetic uses the
// compiler's vector operators; comparisons and masks go through the x86-64
// baseline's packed instructions, with the same steps lane by lane elsewhere.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace LumivoEngine {

typedef double TPair __attribute__((vector_size(16)));
// A comparison's result: all bits set in a lane where it holds, none where not.
using TPairMask = TPair;

constexpr TPair PairOf(double Value) {
    return TPair{Value, Value};
}
// A pair constant kept in memory, where a packed operation reads it in place;
// a constant pair that the compiler can see it builds anew from its scalar,
// two instructions at every use. The values are defined out of sight of the
// files that use them.
struct alignas(16) TPairConstant {
    double Lanes[2];
};
namespace PairConstants {
[[gnu::visibility("hidden")]] extern const TPairConstant SignBit; // -0 in both lanes
[[gnu::visibility("hidden")]] extern const TPairConstant One;
[[gnu::visibility("hidden")]] extern const TPairConstant Half;
// The magnitude below which a pair converts to 32-bit whole numbers.
[[gnu::visibility("hidden")]] extern const TPairConstant Int32Limit;  // 2^31
[[gnu::visibility("hidden")]] extern const TPairConstant HoursPerDay; // 24
} // namespace PairConstants

// Two doubles that lie next to each other in memory.
inline TPair LoadPair(const double* First) {
    TPair p;
    std::memcpy(&p, First, sizeof p);
    return p;
}
inline void StorePair(double* First, TPair p) {
    std::memcpy(First, &p, sizeof p);
}
inline TPair PairOf(const TPairConstant& Constant) {
    return LoadPair(Constant.Lanes);
}

#if defined(__SSE2__)

inline TPairMask Less(TPair a, TPair b) {
    return _mm_cmplt_pd(a, b);
}
inline TPairMask LessEqual(TPair a, TPair b) {
    return _mm_cmple_pd(a, b);
}
inline TPairMask Equal(TPair a, TPair b) {
    return _mm_cmpeq_pd(a, b);
}
// Lane by lane a where a < b, else b (b also where either is NaN).
inline TPair MinPair(TPair a, TPair b) {
    return _mm_min_pd(a, b);
}
inline TPairMask And(TPairMask a, TPairMask b) {
    return _mm_and_pd(a, b);
}
inline TPairMask Or(TPairMask a, TPairMask b) {
    return _mm_or_pd(a, b);
}
// Where a does not hold and b does.
inline TPairMask AndNot(TPairMask a, TPairMask b) {
    return _mm_andnot_pd(a, b);
}
// The lanes where m holds as the bits 1 (first) and 2 (second).
inline int LaneBits(TPairMask m) {
    return _mm_movemask_pd(m);
}

// The whole parts of two values in [0, 2^31), as std::trunc gives them, and
// for each the lane's 64 bits holding the whole number 1 where it is odd, 0
// where even.
struct TWholeParts {
    TPair Whole, OddBits;
};
inline TWholeParts WholePartsOf(TPair p) {
    // The conversion leaves the upper two of its four 32-bit lanes zero; each
    // whole number's lane moves to the low half of its 64 bits.
    const __m128i w = _mm_cvttpd_epi32(p);
    const __m128i Spread = _mm_shuffle_epi32(w, _MM_SHUFFLE(3, 1, 2, 0));
    return {_mm_cvtepi32_pd(w), _mm_castsi128_pd(_mm_and_si128(Spread, _mm_set1_epi32(1)))};
}
// Lane by lane the bits of p less the whole number in Steps' bits: for a
// positive p the double that many representable steps below it.
inline TPair StepsBelow(TPair p, TPair Steps) {
    return _mm_castsi128_pd(_mm_sub_epi64(_mm_castpd_si128(p), _mm_castpd_si128(Steps)));
}
// The whole parts of two values in (-2^31, 2^31), toward zero as std::trunc
// gives them, except that a whole part of zero is always +0.
inline TPair TruncatedPair(TPair p) {
    return _mm_cvtepi32_pd(_mm_cvttpd_epi32(p));
}

#else

inline TPairMask MaskOf(bool First, bool Second) {
    const std::uint64_t Bits[2] = {First ? ~std::uint64_t{0} : 0, Second ? ~std::uint64_t{0} : 0};
    TPairMask m;
    std::memcpy(&m, Bits, sizeof m);
    return m;
}
inline std::uint64_t LaneWord(TPair p, int Lane) {
    std::uint64_t Bits[2];
    std::memcpy(Bits, &p, sizeof Bits);
    return Bits[Lane];
}
inline TPairMask Less(TPair a, TPair b) {
    return MaskOf(a[0] < b[0], a[1] < b[1]);
}
inline TPairMask LessEqual(TPair a, TPair b) {
    return MaskOf(a[0] <= b[0], a[1] <= b[1]);
}
inline TPairMask Equal(TPair a, TPair b) {
    return MaskOf(a[0] == b[0], a[1] == b[1]);
}
inline TPair MinPair(TPair a, TPair b) {
    return TPair{a[0] < b[0] ? a[0] : b[0], a[1] < b[1] ? a[1] : b[1]};
}
inline TPair BitsOf(std::uint64_t First, std::uint64_t Second) {
    const std::uint64_t Bits[2] = {First, Second};
    TPair p;
    std::memcpy(&p, Bits, sizeof p);
    return p;
}
inline TPairMask And(TPairMask a, TPairMask b) {
    return BitsOf(LaneWord(a, 0) & LaneWord(b, 0), LaneWord(a, 1) & LaneWord(b, 1));
}
inline TPairMask Or(TPairMask a, TPairMask b) {
    return BitsOf(LaneWord(a, 0) | LaneWord(b, 0), LaneWord(a, 1) | LaneWord(b, 1));
}
inline TPairMask AndNot(TPairMask a, TPairMask b) {
    return BitsOf(~LaneWord(a, 0) & LaneWord(b, 0), ~LaneWord(a, 1) & LaneWord(b, 1));
}
inline int LaneBits(TPairMask m) {
    return (LaneWord(m, 0) != 0 ? 1 : 0) | (LaneWord(m, 1) != 0 ? 2 : 0);
}

struct TWholeParts {
    TPair Whole, OddBits;
};
inline TWholeParts WholePartsOf(TPair p) {
    const std::int32_t First = static_cast<std::int32_t>(p[0]);
    const std::int32_t Second = static_cast<std::int32_t>(p[1]);
    return {TPair{static_cast<double>(First), static_cast<double>(Second)},
            BitsOf(static_cast<std::uint64_t>(First & 1), static_cast<std::uint64_t>(Second & 1))};
}
inline TPair StepsBelow(TPair p, TPair Steps) {
    return BitsOf(LaneWord(p, 0) - LaneWord(Steps, 0), LaneWord(p, 1) - LaneWord(Steps, 1));
}
inline TPair TruncatedPair(TPair p) {
    return TPair{static_cast<double>(static_cast<std::int32_t>(p[0])),
                 static_cast<double>(static_cast<std::int32_t>(p[1]))};
}

#endif

inline TPairMask Greater(TPair a, TPair b) {
    return Less(b, a);
}
inline TPairMask GreaterEqual(TPair a, TPair b) {
    return LessEqual(b, a);
}
// Lane by lane a where m holds, else b.
inline TPair SelectPair(TPairMask m, TPair a, TPair b) {
    return Or(And(m, a), AndNot(m, b));
}
// The signs of p's lanes, each as a zero with that sign.
inline TPair SignsOf(TPair p) {
    return And(p, PairOf(PairConstants::SignBit));
}
inline TPair AbsPair(TPair p) {
    return AndNot(PairOf(PairConstants::SignBit), p);
}
// The double 1 or 0 of each lane's truth, as static_cast<double>(bool) gives it.
inline TPair OneWhere(TPairMask m) {
    return And(m, PairOf(PairConstants::One));
}
// Whether m holds in both lanes.
inline bool BothLanes(TPairMask m) {
    return LaneBits(m) == 3;
}

} // namespace LumivoEngine
