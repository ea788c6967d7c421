#pragma once
// One saved location: the coordinates a name in the location list stands for.
#include "platform/StringObjList.h"

#include <QString>
#include <utility>

// Owned by its entry of the location list; freed when the entry is
// overwritten, removed or the list goes away.
class TPosData : public TListObject {
public:
    TPosData(double ALat, double ALon, double AHgt, QString AZone = {})
        : Lat(ALat), Lon(ALon), Hgt(AHgt), Zone(std::move(AZone)) {}

    double Lat; // degrees, north positive
    double Lon; // degrees, east positive
    double Hgt; // ellipsoidal height, metres
    // The named zone chosen when the place was saved, empty for none; kept
    // as stored even when this computer does not know it.
    QString Zone;
};
