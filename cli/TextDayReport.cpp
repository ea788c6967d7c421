/*
 * Writes one calculated day as text: the options supply place and zone, the day supplies date,
 * time, offset and results, and the formatted text goes to the stream.
 */
#include "cli/TextDayReport.h"

#include "format/DayText.h"
#include "places/ZoneOffsetText.h"

namespace {

// The list's "+1", a fixed "+05:30", or «Europe/Berlin (UTC+02:00)» with the
// offset of the moment.
QString ZoneText(const TCliOptions& AOptions, int AOffsetSeconds) {
    switch (AOptions.ZoneKind) {
    case TCliZoneKind::czList:
        return ListZoneText(AOptions.Zone);
    case TCliZoneKind::czFixed:
        return ZoneOffsetText(AOffsetSeconds);
    case TCliZoneKind::czNamed:
        // Leaves the switch so that the return below serves named zones.
        break;
    }
    return ZoneIdWithOffsetText(AOptions.ZoneSpec.Text(), AOffsetSeconds);
}

} // namespace

// Both arguments are kept as references, so they must outlive the report.
TTextDayReport::TTextDayReport(const TCliOptions& AOptions, QTextStream& AOut)
    : FOptions(AOptions), FOut(AOut) {}

void TTextDayReport::WriteDay(const TCliDay& ADay) {
    const TDayTextInputs inputs{
        FOptions.City,      FOptions.Lat, FOptions.Lon, FOptions.Height,
        FOptions.DeltaT,    ADay.Date,    ADay.Time,    ZoneText(FOptions, ADay.OffsetSeconds),
        ADay.DaylightSaving};
    FOut << DayText(inputs, ADay.Data);
}
