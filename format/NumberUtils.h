#pragma once
// Floating-point and angle text: the platform formats, the normalized and the
// SI prefix notations, and degrees as decimal degrees, decimal minutes or
// minutes and seconds. Plain functions without state.
//
// Digits counts significant digits, Decimal the digits after the decimal
// separator. A decimal separator argument of 0 stands for the locale's.
#include "platform/Extended.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

enum class TNumFloatFormat : std::uint8_t {
    ffGeneral,    // platform general format
    ffExponent,   // platform scientific format
    ffFixed,      // platform fixed-point format
    ffNumber,     // fixed point with the locale's thousands separator
    ffCurrency,   // platform currency format
    ffNormalized, // mantissa and an exponent that is a multiple of three, FloatToNormStr
    ffPrefix      // mantissa and an SI prefix letter, FloatToPrefixStr
};

enum class TAngleFormat : std::uint8_t {
    afDecDegree,  // 55.12300
    afDecMinutes, // 55:07.380
    afSeconds     // 55:07:22.8
};

// SI prefixes by index 0..10; index 0 is "no letter" when text is parsed and
// index 6 is the unscaled value. The decimal exponent of index i is 3*i - 18.
inline constexpr std::array<char16_t, 11> PrefixChars = {0,    u'f', u'p', u'n', u'\u00B5', u'm',
                                                         u' ', u'k', u'M', u'G', u'T'};
inline constexpr std::array<long double, 11> PrefixFactors = {
    1.0L, 1e15L, 1e12L, 1e9L, 1e6L, 1e3L, 1.0L, 1e-3L, 1e-6L, 1e-9L, 1e-12L};
inline constexpr int PrefixIndexNone = 6;

// The one formatting entry point of the numeric controls: ffNormalized and
// ffPrefix go to the own notations (Decimal unused), the others to the platform
// formats with precision ADigits and ADecimal decimals under the locale's settings.
QString NumFloatToStr(Extended AValue, TNumFloatFormat AFormat, int ADigits, int ADecimal);

// Mantissa with ADigits significant digits (0: up to 4, trailing zeros dropped;
// 1: the nearest whole number) and "E" plus a multiple of three unless unscaled.
QString FloatToNormStr(Extended AValue, int ADigits, QChar ADecSep = QChar());

// Mantissa with ADigits significant digits, AUnitSep and the prefix letter
// (none for unscaled values); ADigits 1 gives the nearest whole number.
QString FloatToPrefixStr(Extended AValue, int ADigits, const QString& AUnitSep,
                         QChar ADecSep = QChar());

// Parses a number with an optional trailing prefix letter («4.7 k», «5m»).
// The empty text reads 0. Never throws.
bool TryPrefixStrToFloat(const QString& AText, Extended& AValue, QChar ADecSep = QChar());

// The prefix index 1..10 for AValue's magnitude; AValue is scaled by its factor.
int ScaleToPrefix(Extended& AValue);

// The scaled AValue as a mantissa of ADigits (2..8) significant digits; AIndex
// receives the prefix index.
QString FloatToSigStr(Extended AValue, int ADigits, QChar ADecSep, int& AIndex);

// AValue in degrees as text in AFormat; ADigits and ADecimal describe the text as
// decimal degrees, each sexagesimal field takes two of each away.
QString DegToStr(Extended AValue, TAngleFormat AFormat, int ADigits, int ADecimal,
                 QChar ADecSep = QChar());

// Why a text is no angle.
enum class TAngleFault : std::uint8_t {
    afNone,
    afEmpty,               // nothing but blanks
    afNotANumber,          // a field that is no number
    afSignedPart,          // a sign before the minutes or seconds
    afFractionBeforeField, // decimals in a field that another follows
    afMinutesRange,        // minutes of 60 or more
    afSecondsRange         // seconds of 60 or more
};

// Parses decimal degrees, degrees and minutes, or degrees, minutes and seconds
// separated by ":", "/" or the symbols ° ' and a trailing "; AValue is set
// only when the text reads. Never throws.
TAngleFault ParseDeg(const QString& AText, Extended& AValue, QChar ADecSep = QChar());

// The reason in words, e.g. "Minuten 0…59"; empty for afNone.
QString AngleFaultText(TAngleFault AFault);

// ParseDeg without the reason (AValue 0 for the empty text). Never throws.
bool TryStrToDeg(const QString& AText, Extended& AValue, QChar ADecSep = QChar());
bool TryStrToDeg(const QString& AText, double& AValue, QChar ADecSep = QChar());
