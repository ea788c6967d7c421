/*
 * Chooses a layout by the amount's sign and the index in the settings, then copies it while
 * replacing the placeholders.
 */
#include "platform/CurrencyLayout.h"

namespace {

QString FillLayout(const char16_t* ALayout, const QString& AAmount, const QString& ACurrency) {
    QString text;
    // A single pass keeps a "1" or "$" inside the inserted texts from being taken for a
    // placeholder.
    for (const QChar c : QString::fromUtf16(ALayout)) {
        if (c == u'$') {
            text += ACurrency;
        } else if (c == u'1') {
            text += AAmount;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

QString ApplyCurrencyLayout(const QString& AAmount, bool ANegative,
                            const TFormatSettings& ASettings) {
    if (ANegative) {
        // An index past the table falls back to 1, "-$1".
        const auto index =
            ASettings.NegCurrFormat < NegativeCurrencyLayouts.size() ? ASettings.NegCurrFormat : 1U;
        return FillLayout(NegativeCurrencyLayouts[index], AAmount, ASettings.CurrencyString);
    }
    const auto index =
        ASettings.CurrencyFormat < PositiveCurrencyLayouts.size() ? ASettings.CurrencyFormat : 0U;
    return FillLayout(PositiveCurrencyLayouts[index], AAmount, ASettings.CurrencyString);
}
