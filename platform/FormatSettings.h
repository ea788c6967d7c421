#pragma once
// The locale's number, currency and date conventions, read once from the
// user's locale. Tests install their own with SetFormatSettings or the
// TFormatSettingsScope guard, so nothing depends on the machine.
#include <QChar>
#include <QLocale>
#include <QString>
#include <cstdint>

struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QString CurrencyString = QStringLiteral("$");
    // Positive layout: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    std::uint8_t CurrencyFormat = 0;
    // Negative layout: 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$",
    // 6 "1-$", 7 "1$-", 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1",
    // 13 "1- $", 14 "($ 1)", 15 "(1 $)".
    std::uint8_t NegCurrFormat = 1;
    // A QDate::toString format such as "dd.MM.yyyy".
    QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");
};

// The settings of ALocale: separators, currency symbol and layouts, short date format.
TFormatSettings LocaleFormatSettings(const QLocale& ALocale);

// The settings in force: those of QLocale::system() until others are installed.
const TFormatSettings& FormatSettings();

// Installs ASettings for every routine that uses the locale's conventions.
void SetFormatSettings(const TFormatSettings& ASettings);

// A decimal separator argument: the character 0 stands for the locale's.
QChar ResolveDecimalSeparator(QChar ASeparator);

// The settings in force with their decimal separator replaced by ASeparator
// (0 keeps the locale's).
TFormatSettings FormatSettingsWithSeparator(QChar ASeparator);

// Installs settings for the lifetime of the object and restores the previous ones.
class TFormatSettingsScope {
public:
    explicit TFormatSettingsScope(const TFormatSettings& ASettings);
    // Convenience for tests: the given separators, other fields as they are.
    TFormatSettingsScope(QChar ADecimalSeparator, QChar AThousandSeparator);
    ~TFormatSettingsScope();
    TFormatSettingsScope(const TFormatSettingsScope&) = delete;
    TFormatSettingsScope& operator=(const TFormatSettingsScope&) = delete;

private:
    TFormatSettings FSaved;
};
