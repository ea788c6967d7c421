#include "cli/AlmanacLoop.h"

#include "places/ZonedCalc.h"
#include "platform/DateTimeUtils.h"

#include <algorithm>
#include <array>

namespace {

// Dates are calculated a few at a time and then written, so that the
// calculation and the writing each run on warm caches while the output still
// streams.
constexpr int BatchDays = 32;

// A fixed offset: the engine alone, each date at the same wall-clock time.
void RunFixedAlmanac(const TCliOptions& AOptions, TCliReport& AReport) {
    const int offset = AOptions.ZoneSpec.FixedSeconds();
    std::array<int, ZonedEventCount> eventOffsets;
    eventOffsets.fill(offset);
    std::array<TLumivoData, BatchDays> batch{};
    // Neighbouring dates share the searched UT days around them.
    TLumivoAlmanac almanac{};
    for (int first = 0; first < AOptions.Days; first += BatchDays) {
        const int count = std::min(BatchDays, AOptions.Days - first);
        for (int i = 0; i < count; ++i) {
            // The same rule as the window: days before 1899-12-30 keep their
            // time of day as a forward fraction.
            const TDateTime moment =
                ComposeDateTime(AOptions.Date.addDays(first + i), AOptions.Time);
            CalcLumivoAlmanacDay(almanac, AOptions.Lat, AOptions.Lon, AOptions.Height, moment,
                                 offset, AOptions.DeltaT, batch[static_cast<std::size_t>(i)]);
        }
        for (int i = 0; i < count; ++i)
            AReport.WriteDay({AOptions.Date.addDays(first + i), AOptions.Time,
                              batch[static_cast<std::size_t>(i)], offset, AOptions.DaylightSaving,
                              eventOffsets});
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
    std::array<TZonedAlmanacDay, BatchDays> batch{};
    for (int first = 0; first < AOptions.Days; first += BatchDays) {
        const int count = std::min(BatchDays, AOptions.Days - first);
        for (int i = 0; i < count; ++i)
            almanac.CalcDay(AOptions.Date.addDays(first + i), AOptions.Time,
                            batch[static_cast<std::size_t>(i)]);
        for (int i = 0; i < count; ++i) {
            const TZonedAlmanacDay& zoned = batch[static_cast<std::size_t>(i)];
            AReport.WriteDay({zoned.Date, QTime(zoned.Time.hour(), zoned.Time.minute()), zoned.Data,
                              zoned.OffsetSeconds, zoned.DaylightSaving, zoned.EventOffsetSeconds});
        }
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
