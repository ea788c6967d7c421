#pragma once
// One saved location: the coordinates a name in the location list stands for.
#include "platform/StringObjList.h"

// Owned by its entry of the location list; freed when the entry is
// overwritten, removed or the list goes away.
class TPosData : public TListObject {
public:
    TPosData(double ALat, double ALon, double AHgt) : Lat(ALat), Lon(ALon), Hgt(AHgt) {}

    double Lat; // degrees, north positive
    double Lon; // degrees, east positive
    double Hgt; // ellipsoidal height, metres
};
