#pragma once
// RFC 4180 text: fields separated by commas, records ended by CRLF, a field
// quoted when it holds a comma, a double quote, CR or LF.
#include <QString>
#include <QStringList>

QString CsvField(const QString& AText);

// One record with its CRLF.
QString CsvRecord(const QStringList& AFields);
