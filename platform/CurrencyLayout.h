#pragma once
// The locale's currency layouts and how an amount is placed in them.
#include "platform/FormatSettings.h"

#include <QString>
#include <array>

// "$" stands for the currency string and "1" for the amount, indexed by
// TFormatSettings::CurrencyFormat and TFormatSettings::NegCurrFormat.
inline constexpr std::array<const char16_t*, 4> PositiveCurrencyLayouts = {u"$1", u"1$", u"$ 1",
                                                                           u"1 $"};
inline constexpr std::array<const char16_t*, 16> NegativeCurrencyLayouts = {
    u"($1)", u"-$1",  u"$-1",  u"$1-",  u"(1$)", u"-1$",  u"1-$",   u"1$-",
    u"-1 $", u"-$ 1", u"1 $-", u"$ 1-", u"$ -1", u"1- $", u"($ 1)", u"(1 $)"};

// AAmount is the unsigned amount text; ANegative picks the negative layout.
QString ApplyCurrencyLayout(const QString& AAmount, bool ANegative,
                            const TFormatSettings& ASettings);
