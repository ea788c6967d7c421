/*
 * Both ends come from startOfDay, so a switch day keeps its true length.
 */
#include "places/ZoneDay.h"

TZoneDay ZoneDayOf(const TZoneSpec& AZone, QDate ADate) {
    if (!ADate.isValid()) {
        return {};
    }
    return {ADate.startOfDay(AZone.TimeZone()), ADate.addDays(1).startOfDay(AZone.TimeZone())};
}
