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
    // Neighbouring dates share the searched UT days around them, whatever their offsets.
    TLumivoAlmanac almanac{};
    for (int day = 0; day < AOptions.Days; ++day) {
        const TZonedLumivoData zoned = CalcZonedLumivoData(
            AOptions.Lat, AOptions.Lon, AOptions.Height, AOptions.Date.addDays(day), AOptions.Time,
            AOptions.ZoneSpec, AOptions.DeltaT, &almanac);
        const QDateTime& moment = zoned.Moment.Moment;
        AReport.WriteDay({moment.date(), QTime(moment.time().hour(), moment.time().minute()),
                          zoned.Data, zoned.Moment.OffsetSeconds, zoned.Moment.DaylightSaving,
                          zoned.EventOffsetSeconds});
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
