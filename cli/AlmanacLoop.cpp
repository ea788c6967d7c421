#include "cli/AlmanacLoop.h"

#include "places/ZonedCalc.h"
#include "platform/DateTimeUtils.h"

namespace {

// A fixed offset: the engine alone, each date at the same wall-clock time.
void RunFixedAlmanac(const TCliOptions& AOptions, TCliReport& AReport) {
    const int offset = AOptions.ZoneSpec.FixedSeconds();
    std::array<int, ZonedEventCount> eventOffsets;
    eventOffsets.fill(offset);
    TLumivoData data{};
    // Neighbouring dates share the searched UT days around them.
    TLumivoAlmanac almanac{};
    for (int day = 0; day < AOptions.Days; ++day) {
        const QDate date = AOptions.Date.addDays(day);
        // The same rule as the window: days before 1899-12-30 keep their time
        // of day as a forward fraction.
        const TDateTime moment = ComposeDateTime(date, AOptions.Time);
        CalcLumivoAlmanacDay(almanac, AOptions.Lat, AOptions.Lon, AOptions.Height, moment, offset,
                             AOptions.DeltaT, data);
        AReport.WriteDay(
            {date, AOptions.Time, data, offset, AOptions.DaylightSaving, eventOffsets});
    }
}

// A named zone: each date with its own offset, switch days with their own
// length and each event in the offset of its instant.
void RunNamedAlmanac(const TCliOptions& AOptions, TCliReport& AReport) {
    // The zone's switches over the run are read once; neighbouring dates
    // share the searched UT days around them, whatever their offsets.
    const QDate last = AOptions.Date.addDays(AOptions.Days - 1);
    TZonedAlmanac almanac(AOptions.Lat, AOptions.Lon, AOptions.Height, AOptions.ZoneSpec,
                          AOptions.DeltaT, AOptions.Date, last);
    TZonedAlmanacDay zoned{};
    for (int day = 0; day < AOptions.Days; ++day) {
        almanac.CalcDay(AOptions.Date.addDays(day), AOptions.Time, zoned);
        AReport.WriteDay({zoned.Date, QTime(zoned.Time.hour(), zoned.Time.minute()), zoned.Data,
                          zoned.OffsetSeconds, zoned.DaylightSaving, zoned.EventOffsetSeconds});
    }
}

} // namespace

void RunAlmanac(const TCliOptions& AOptions, TCliReport& AReport) {
    AReport.Begin();
    if (AOptions.ZoneSpec.IsNamed())
        RunNamedAlmanac(AOptions, AReport);
    else
        RunFixedAlmanac(AOptions, AReport);
    AReport.End();
}
