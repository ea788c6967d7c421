#include "cli/CsvReport.h"

#include "cli/CsvWriter.h"
#include "cli/RecordFields.h"
#include "cli/RecordText.h"

TCsvReport::TCsvReport(QTextStream& AOut) : FOut(AOut) {}

void TCsvReport::Begin() {
    QStringList names{QStringLiteral("Date"), QStringLiteral("Time")};
    for (const TRecordField& field : RecordFields())
        names.append(QString::fromLatin1(field.Name));
    FOut << CsvRecord(names);
}

void TCsvReport::WriteDay(const TCliDay& ADay) {
    QStringList cells{ADay.Date.toString(QStringLiteral("yyyy-MM-dd")),
                      ADay.Time.toString(QStringLiteral("HH:mm"))};
    for (const TRecordField& field : RecordFields())
        cells.append(CsvFieldText(field, ADay.Data));
    FOut << CsvRecord(cells);
}
