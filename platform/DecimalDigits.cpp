/*
 * Turns a binary floating-point value into its exact decimal digits, then rounds and cuts them as
 * text. ExactDecimalDigits scales the mantissa as a base 10^9 integer and places the decimal point
 * with Exponent. RoundToDecimals and RoundToSignificant work out a digit count and leave the
 * rounding to RoundToDigitCount. The text functions split the digits at Exponent without rounding,
 * so callers round first.
 */
#include "platform/DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

static_assert(std::numeric_limits<Extended>::digits <= 64,
              "the mantissa is taken as one 64-bit integer");

namespace {

// A power of ten as base lets BigToText join the limbs without dividing. A limb times a 32-bit
// factor plus the carry stays below 2^64.
constexpr std::uint32_t LimbBase = 1000000000U;
constexpr int LimbDigits = 9;

// A non-negative integer in base 10^9, least significant limb first.
using TBigInt = std::vector<std::uint32_t>;

TBigInt BigFromU64(std::uint64_t AValue) {
    TBigInt result;
    do {
        result.push_back(static_cast<std::uint32_t>(AValue % LimbBase));
        AValue /= LimbBase;
    } while (AValue != 0);
    return result;
}

void MultiplySmall(TBigInt& AValue, std::uint32_t AFactor) {
    std::uint64_t carry = 0;
    for (auto& limb : AValue) {
        const std::uint64_t product = std::uint64_t{limb} * AFactor + carry;
        limb = static_cast<std::uint32_t>(product % LimbBase);
        carry = product / LimbBase;
    }
    // The carry stays below AFactor, which can exceed 10^9, so it may need two more limbs.
    while (carry != 0) {
        AValue.push_back(static_cast<std::uint32_t>(carry % LimbBase));
        carry /= LimbBase;
    }
}

// Multiplies by ABase^ACount using the largest power of ABase below 2^31 per step.
void MultiplyPower(TBigInt& AValue, std::uint32_t ABase, int ACount) {
    std::uint32_t chunk = 1;
    int chunkCount = 0;
    // Base 2 stops at 2^30, base 5 at 5^13 = 1220703125. ABase must be at least 2, or the loop
    // never ends.
    while (std::uint64_t{chunk} * ABase < (std::uint64_t{1} << 31)) {
        chunk *= ABase;
        ++chunkCount;
    }
    for (; ACount >= chunkCount; ACount -= chunkCount) {
        MultiplySmall(AValue, chunk);
    }
    std::uint32_t rest = 1;
    for (; ACount > 0; --ACount) {
        rest *= ABase;
    }
    MultiplySmall(AValue, rest);
}

std::string BigToText(const TBigInt& AValue) {
    std::string text = std::to_string(AValue.back());
    for (auto it = AValue.rbegin() + 1; it != AValue.rend(); ++it) {
        const std::string limb = std::to_string(*it);
        // Lower limbs need their leading zeros: {5, 1} is 1000000005, not 15.
        text.append(LimbDigits - limb.size(), '0');
        text += limb;
    }
    return text;
}

void StripTrailingZeros(std::string& ADigits) {
    const auto last = ADigits.find_last_not_of('0');
    ADigits.erase(last == std::string::npos ? 0 : last + 1);
}

// Strips leading zeros and moves the exponent with them.
void Normalize(TDecimalDigits& ADigits) {
    const auto first = ADigits.Digits.find_first_not_of('0');
    if (first == std::string::npos) {
        ADigits.Digits.clear();
        ADigits.Exponent = 0;
        return;
    }
    ADigits.Digits.erase(0, first);
    // "0012" with Exponent 3 becomes "12" with Exponent 1; both are 1.2.
    ADigits.Exponent -= static_cast<int>(first);
    StripTrailingZeros(ADigits.Digits);
}

bool RoundsUp(const std::string& ADigits, std::size_t AKeep, TTieRule ARule) {
    const char first = ADigits[AKeep];
    if (ARule == TTieRule::trAwayFromZero || first != '5') {
        return first >= '5';
    }
    // Trailing zeros are stripped, so a lone '5' at the end is an exact half.
    if (AKeep + 1 < ADigits.size()) {
        return true;
    }
    // An exact half goes to the even neighbour: "25" kept to one digit gives 2, "35" gives 4. With
    // nothing kept the lower neighbour is zero, which is even.
    const bool lastKeptOdd = AKeep > 0 && ((ADigits[AKeep - 1] - '0') % 2) == 1;
    return lastKeptOdd;
}

// Adds one unit in the last place of AKept; "999" becomes "1" with the exponent raised.
void Increment(TDecimalDigits& AKept) {
    std::string& digits = AKept.Digits;
    auto pos = digits.size();
    while (pos > 0 && digits[pos - 1] == '9') {
        digits[--pos] = '0';
    }
    if (pos == 0) {
        // Only zeros are left, and trailing zeros are stripped afterwards anyway.
        digits.assign(1, '1');
        ++AKept.Exponent;
    } else {
        ++digits[pos - 1];
    }
}

} // namespace

TDecimalDigits ExactDecimalDigits(Extended AValue) {
    TDecimalDigits result;
    result.Negative = std::signbit(AValue);
    // Infinity and not-a-number return the same empty digits as zero, so callers must sort them
    // out first.
    if (AValue == 0 || !std::isfinite(AValue)) {
        return result;
    }
    int binaryExponent = 0;
    const Extended fraction = std::frexp(std::fabs(AValue), &binaryExponent);
    // The fraction lies in [0.5, 1), so scaling by 2^64 gives a whole number that fits 64 bits and
    // loses nothing.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    binaryExponent -= 64;
    // Dropping zero bits keeps the powers below small. 0.75 becomes 3 with exponent -2, then 3 *
    // 25 = 75 and Exponent 2 - 2 = 0.
    while ((mantissa & 1U) == 0) {
        mantissa >>= 1;
        ++binaryExponent;
    }
    TBigInt value = BigFromU64(mantissa);
    if (binaryExponent >= 0) {
        MultiplyPower(value, 2, binaryExponent);
        result.Digits = BigToText(value);
        result.Exponent = static_cast<int>(result.Digits.size());
    } else {
        // m / 2^k = m * 5^k / 10^k
        MultiplyPower(value, 5, -binaryExponent);
        result.Digits = BigToText(value);
        result.Exponent = static_cast<int>(result.Digits.size()) + binaryExponent;
    }
    StripTrailingZeros(result.Digits);
    return result;
}

TDecimalDigits RoundToDigitCount(const TDecimalDigits& ADigits, int AKeep, TTieRule ARule) {
    if (AKeep >= static_cast<int>(ADigits.Digits.size())) {
        return ADigits;
    }
    TDecimalDigits result;
    result.Negative = ADigits.Negative;
    // The value is below a tenth of the rounding unit, so it becomes zero under either rule.
    if (AKeep < 0) {
        return result;
    }
    const auto keep = static_cast<std::size_t>(AKeep);
    result.Digits = ADigits.Digits.substr(0, keep);
    result.Exponent = ADigits.Exponent;
    if (RoundsUp(ADigits.Digits, keep, ARule)) {
        // 0.07 to one decimal keeps no digit; the 7 rounds up to "1" with Exponent 0, which is
        // 0.1.
        if (keep == 0) {
            result.Digits.assign(1, '1');
            ++result.Exponent;
        } else {
            Increment(result);
        }
    }
    // Cutting can expose zeros, as in "1203" kept to "120", and an empty result needs Exponent 0.
    Normalize(result);
    return result;
}

TDecimalDigits RoundToDecimals(const TDecimalDigits& ADigits, int ADecimals, TTieRule ARule) {
    if (ADigits.IsZero()) {
        return ADigits;
    }
    // 123.456 has Exponent 3, so two decimals keep 5 digits and -1 decimals keep 2, giving 120.
    return RoundToDigitCount(ADigits, ADigits.Exponent + ADecimals, ARule);
}

TDecimalDigits RoundToSignificant(const TDecimalDigits& ADigits, int ASignificant, TTieRule ARule) {
    // At least one digit is kept, so a nonzero value does not round to zero here.
    return RoundToDigitCount(ADigits, std::max(ASignificant, 1), ARule);
}

std::string IntegerPartText(const TDecimalDigits& ADigits) {
    if (ADigits.Exponent <= 0 || ADigits.IsZero()) {
        return "0";
    }
    const auto count = static_cast<std::size_t>(ADigits.Exponent);
    std::string text = ADigits.Digits.substr(0, count);
    text.append(count - text.size(), '0');
    return text;
}

std::string FractionPartText(const TDecimalDigits& ADigits, int ACount) {
    std::string text = FullFractionText(ADigits);
    text.resize(static_cast<std::size_t>(std::max(ACount, 0)), '0');
    return text;
}

std::string FullFractionText(const TDecimalDigits& ADigits) {
    if (ADigits.IsZero()) {
        return {};
    }
    const int size = static_cast<int>(ADigits.Digits.size());
    if (ADigits.Exponent >= size) {
        return {};
    }
    if (ADigits.Exponent >= 0) {
        return ADigits.Digits.substr(static_cast<std::size_t>(ADigits.Exponent));
    }
    // 0.0012 is "12" with Exponent -2, so two zeros go in front.
    return std::string(static_cast<std::size_t>(-ADigits.Exponent), '0') + ADigits.Digits;
}
