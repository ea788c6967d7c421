#pragma once
// The float-to-text formats of the platform runtime, for the extended type.
// Digits are generated exactly from the binary value and rounded here, half
// away from zero, so neither the C library's rounding nor its locale matters.
#include "platform/Extended.h"
#include "platform/FormatSettings.h"

#include <QString>
#include <cstdint>

enum class TFloatFormat : std::uint8_t { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// AValue in AFormat. APrecision is the count of significant digits (clamped to
// 2..18); ADigits the decimals for ffFixed/ffNumber/ffCurrency (capped at 18) and
// the least count of exponent digits for ffGeneral/ffExponent (above 4 counts as 0).
// Infinities are "INF"/"-INF", not-a-number "NAN".
QString FloatToStrF(Extended AValue, TFloatFormat AFormat, int APrecision, int ADigits,
                    const TFormatSettings& ASettings);
// The same with the settings in force.
QString FloatToStrF(Extended AValue, TFloatFormat AFormat, int APrecision, int ADigits);

// General format with 15 significant digits: the form a float is stored in.
QString FloatToStr(Extended AValue, const TFormatSettings& ASettings);
QString FloatToStr(Extended AValue);
