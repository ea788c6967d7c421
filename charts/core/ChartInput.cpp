// The engine calls of the charts: the zoned record of a day, the positions of an instant.
#include "charts/core/ChartInput.h"

#include "platform/DateTimeUtils.h"

TZonedLumivoData CalcChartRecord(const TChartInput& AInput, QDate ADate, QTime ATime) {
    return CalcZonedLumivoData(AInput.Lat, AInput.Lon, AInput.Height, ADate, ATime, AInput.Zone,
                               AInput.DeltaT);
}

TLumivoData CalcPositionsAt(const TChartInput& AInput, const QDateTime& AInstant) {
    const QDateTime utc = AInstant.toUTC();
    TLumivoData data{};
    CalcLumivoDataSeconds(AInput.Lat, AInput.Lon, AInput.Height,
                          ComposeDateTime(utc.date(), utc.time()), 0, AInput.DeltaT, data);
    return data;
}
