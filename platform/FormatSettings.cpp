/*
 * Derives number, currency and date conventions from a QLocale and keeps one shared copy in force.
 * Currency layouts are found by formatting +1 and -1 and matching the result against the layout
 * tables. The shared copy is filled on first use unless SetFormatSettings has installed one, and
 * TFormatSettingsScope swaps it for a while.
 */
#include "platform/FormatSettings.h"

#include "platform/CurrencyLayout.h"

#include <optional>

namespace {

constexpr QChar NoBreakSpace{0x00A0};
constexpr QChar NarrowNoBreakSpace{0x202F};

// Locales write the currency with non-breaking blanks; the layouts know one blank.
QString PlainBlanks(QString AText) {
    return AText.replace(NoBreakSpace, u' ').replace(NarrowNoBreakSpace, u' ');
}

template <std::size_t N>
std::optional<std::uint8_t> FindLayout(const std::array<const char16_t*, N>& ALayouts,
                                       const QString& AText) {
    // The position in the table is the layout number, so the table order matters.
    for (std::size_t i = 0; i < N; ++i) {
        if (QString::fromUtf16(ALayouts[i]) == AText) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return std::nullopt;
}

// The locale's currency text of +1 or -1 with the placeholders "$" and "1".
QString CurrencyPattern(const QLocale& ALocale, double AValue) {
    QString text = PlainBlanks(ALocale.toCurrencyString(AValue, QStringLiteral("$"), 0));
    // Native digits and minus signs are mapped to plain ones, or the pattern could not match. A
    // minus, 1, no-break space and "$" end up as "-1 $".
    text.replace(ALocale.toString(1), QStringLiteral("1"));
    text.replace(ALocale.negativeSign(), QStringLiteral("-"));
    return text;
}

QChar FirstChar(const QString& AText) {
    return AText.isEmpty() ? QChar() : AText.front();
}

std::optional<TFormatSettings>& CurrentSettings() {
    static std::optional<TFormatSettings> settings;
    return settings;
}

} // namespace

TFormatSettings LocaleFormatSettings(const QLocale& ALocale) {
    TFormatSettings settings;
    settings.DecimalSeparator = FirstChar(ALocale.decimalPoint());
    // A null separator means "the locale's" to ResolveDecimalSeparator, so a real character must
    // be stored.
    if (settings.DecimalSeparator.isNull()) {
        settings.DecimalSeparator = u'.';
    }
    settings.ThousandSeparator = FirstChar(ALocale.groupSeparator());
    settings.CurrencyString = ALocale.currencySymbol(QLocale::CurrencySymbol);
    settings.CurrencyFormat =
        FindLayout(PositiveCurrencyLayouts, CurrencyPattern(ALocale, 1)).value_or(0);
    // A pattern found in no table falls back to "-$1", as the positive one does to "$1".
    settings.NegCurrFormat =
        FindLayout(NegativeCurrencyLayouts, CurrencyPattern(ALocale, -1)).value_or(1);
    settings.ShortDateFormat = ALocale.dateFormat(QLocale::ShortFormat);
    return settings;
}

const TFormatSettings& FormatSettings() {
    auto& settings = CurrentSettings();
    if (!settings) {
        settings = LocaleFormatSettings(QLocale::system());
    }
    return *settings;
}

void SetFormatSettings(const TFormatSettings& ASettings) {
    CurrentSettings() = ASettings;
}

QChar ResolveDecimalSeparator(QChar ASeparator) {
    return ASeparator.isNull() ? FormatSettings().DecimalSeparator : ASeparator;
}

TFormatSettings FormatSettingsWithSeparator(QChar ASeparator) {
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = ResolveDecimalSeparator(ASeparator);
    return settings;
}

// FormatSettings() loads the locale if needed, so there is always something to restore.
TFormatSettingsScope::TFormatSettingsScope(const TFormatSettings& ASettings)
    : FSaved(FormatSettings()) {
    SetFormatSettings(ASettings);
}

TFormatSettingsScope::TFormatSettingsScope(QChar ADecimalSeparator, QChar AThousandSeparator)
    : FSaved(FormatSettings()) {
    TFormatSettings settings = FSaved;
    settings.DecimalSeparator = ADecimalSeparator;
    settings.ThousandSeparator = AThousandSeparator;
    SetFormatSettings(settings);
}

// Nested scopes must end in reverse order, or an older state replaces a newer one.
TFormatSettingsScope::~TFormatSettingsScope() {
    SetFormatSettings(FSaved);
}
