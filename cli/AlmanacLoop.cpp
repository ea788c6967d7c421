#include "cli/AlmanacLoop.h"

#include "platform/DateTimeUtils.h"

void RunAlmanac(const TCliOptions& AOptions, TCliReport& AReport) {
    AReport.Begin();
    TLumivoData data{};
    // Neighbouring dates share the searched UT days around them.
    TLumivoAlmanac almanac{};
    const std::int32_t zoneSeconds = AOptions.ZoneOffset() * 3600;
    for (int day = 0; day < AOptions.Days; ++day) {
        const QDate date = AOptions.Date.addDays(day);
        // The same rule as the window: days before 1899-12-30 keep their time
        // of day as a forward fraction.
        const TDateTime moment = ComposeDateTime(date, AOptions.Time);
        CalcLumivoAlmanacDay(almanac, AOptions.Lat, AOptions.Lon, AOptions.Height, moment,
                             zoneSeconds, AOptions.DeltaT, data);
        AReport.WriteDay({date, AOptions.Time, data});
    }
    AReport.End();
}
