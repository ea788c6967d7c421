/*
 * Chooses the report object for a run from the output format and, for text, from the number of
 * dates; the caller owns it.
 */
#include "cli/CliReport.h"

#include "cli/AlmanacTable.h"
#include "cli/CsvReport.h"
#include "cli/JsonReport.h"
#include "cli/TextDayReport.h"

std::unique_ptr<TCliReport> MakeCliReport(const TCliOptions& AOptions, QTextStream& AOut) {
    switch (AOptions.Format) {
    case TCliFormat::cfCsv:
        return std::make_unique<TCsvReport>(AOut);
    case TCliFormat::cfJson:
        return std::make_unique<TJsonReport>(AOptions.ZoneSpec.Text(), AOut);
    case TCliFormat::cfText:
        break;
    }
    // Only text gets here, since CSV and JSON have returned whatever the number of dates.
    if (AOptions.Days == 1)
        return std::make_unique<TTextDayReport>(AOptions, AOut);
    return std::make_unique<TAlmanacTable>(AOptions.City, AOut);
}
