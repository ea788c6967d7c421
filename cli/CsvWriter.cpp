/*
 * Builds CSV text from raw, unescaped fields: the record function passes each one through the
 * quoting function before joining them.
 */
#include "cli/CsvWriter.h"

QString CsvField(const QString& AText) {
    const bool needsQuotes = AText.contains(QLatin1Char(',')) || AText.contains(QLatin1Char('"')) ||
                             AText.contains(QLatin1Char('\r')) || AText.contains(QLatin1Char('\n'));
    if (!needsQuotes)
        return AText;
    QString quoted = AText;
    // Doubling the inner quotes turns a"b into "a""b" once the outer pair is added.
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvRecord(const QStringList& AFields) {
    QString line;
    for (qsizetype i = 0; i < AFields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        line += CsvField(AFields[i]);
    }
    return line + QLatin1String("\r\n");
}
