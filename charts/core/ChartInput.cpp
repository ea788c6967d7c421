// The engine calls of the charts: the record of a zone time, the positions of an instant.
#include "charts/core/ChartInput.h"

#include "platform/DateTimeUtils.h"

#include <cmath>

namespace {

constexpr int SecondsPerHour = 3600;

// The engine takes the zone in whole hours, daylight saving included.
std::int32_t ZoneHoursOf(const QDateTime& ALocal) {
    return static_cast<std::int32_t>(ALocal.offsetFromUtc() / SecondsPerHour);
}

} // namespace

TZoneDay ZoneDayOf(const QDate& ADate, const QTimeZone& AZone) {
    return {ADate.startOfDay(AZone), ADate.addDays(1).startOfDay(AZone)};
}

TLumivoData CalcChartRecord(const TChartInput& AInput, const QDateTime& ALocal) {
    TLumivoData data{};
    CalcLumivoData(AInput.Lat, AInput.Lon, AInput.Height,
                   ComposeDateTime(ALocal.date(), ALocal.time()), ZoneHoursOf(ALocal),
                   AInput.DeltaT, data);
    return data;
}

TLumivoData CalcPositionsAt(const TChartInput& AInput, const QDateTime& AInstant) {
    const QDateTime utc = AInstant.toUTC();
    TLumivoData data{};
    CalcLumivoData(AInput.Lat, AInput.Lon, AInput.Height, ComposeDateTime(utc.date(), utc.time()),
                   0, AInput.DeltaT, data);
    return data;
}

QDateTime EventInstant(const TLumivoData& ARecord, double AHours) {
    const QDate date = DateTimeToDate(ARecord.DateTime);
    const QDateTime midnight(date, QTime(0, 0), QTimeZone(ARecord.Zone * SecondsPerHour));
    return midnight.addMSecs(std::llround(AHours * SecondsPerHour * 1000));
}
