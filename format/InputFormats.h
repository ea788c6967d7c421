#pragma once
// How the window's input fields write their values: the degree boxes, the
// height and Delta T. The command line echoes its inputs in the same form.
#include "format/NumberUtils.h"

#include <QChar>
#include <cstdint>

struct TAngleInputFormat {
    TAngleFormat Format;
    std::uint16_t Digits;
    std::uint16_t Decimal;
};

struct TNumberInputFormat {
    TNumFloatFormat Format;
    std::uint16_t Digits;
    std::uint16_t Decimal;
    QChar ThSeparator; // digit groups; 0 for none
};

// Latitude and longitude: degrees, minutes and seconds with a tenth.
inline constexpr TAngleInputFormat CoordinateInputFormat{TAngleFormat::afSeconds, 8, 5};

// Heights up to 9 999 999 m in fixed point; with fewer digits a height of
// 10 000.5 m would already lose its last digit.
inline constexpr TNumberInputFormat HeightInputFormat{TNumFloatFormat::ffFixed, 7, 1, QChar(u' ')};

inline constexpr TNumberInputFormat DeltaTInputFormat{TNumFloatFormat::ffFixed, 10, 2, QChar()};

// The heights and Delta T values a calculation accepts, in the window and on the
// command line alike: beyond them the model's results are meaningless.
inline constexpr double MinHeightInput = -12000.0;  // m
inline constexpr double MaxHeightInput = 1000000.0; // m
inline constexpr double MinDeltaTInput = -100000.0; // s
inline constexpr double MaxDeltaTInput = 1000000.0; // s
