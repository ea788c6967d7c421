#pragma once
// Every text table runs twice: under "." decimals with "," groups and under ","
// decimals with "." groups. Tables are written in the "." form.
#include "platform/FormatSettings.h"

#include <QString>
#include <array>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& AText, std::ostream* AStream) {
    *AStream << "\"" << AText.toStdString() << "\"";
}

struct TSeparatorRun {
    const char* Name;
    QChar Decimal;
    QChar Thousand;
};

inline constexpr std::array<TSeparatorRun, 2> SeparatorRuns = {TSeparatorRun{"point", u'.', u','},
                                                               TSeparatorRun{"comma", u',', u'.'}};

// AText of a table (UTF-8, "." decimals, "," groups) in the separators of ARun.
inline QString InRun(const char* AText, const TSeparatorRun& ARun) {
    QString text = QString::fromUtf8(AText);
    for (QChar& c : text) {
        if (c == u'.') {
            c = ARun.Decimal;
        } else if (c == u',') {
            c = ARun.Thousand;
        }
    }
    return text;
}

// The run's separators installed for the locale's settings while in scope.
inline TFormatSettings RunSettings(const TSeparatorRun& ARun) {
    TFormatSettings settings;
    settings.DecimalSeparator = ARun.Decimal;
    settings.ThousandSeparator = ARun.Thousand;
    return settings;
}
