#pragma once
// The places the charts are tried at, with whole-hour zones as the main window has them.
#include "charts/core/ChartInput.h"
#include "places/ZoneSpec.h"

struct TChartPlace {
    const char* Name;
    double Lat;
    double Lon;
};

inline constexpr TChartPlace Berlin{"Berlin", 52.52, 13.405};
inline constexpr TChartPlace Tromso{"Tromsø", 69.6496, 18.956};
inline constexpr TChartPlace Sydney{"Sydney", -33.8688, 151.2093};
inline constexpr TChartPlace Quito{"Quito", -0.1807, -78.4678};

inline TChartInput ChartInputAt(const TChartPlace& APlace, QDate ADate, QTime ATime,
                                int AZoneHours) {
    TChartInput input;
    input.Lat = APlace.Lat;
    input.Lon = APlace.Lon;
    input.Height = 0;
    input.DeltaT = 69;
    input.Date = ADate;
    input.Time = ATime;
    input.Zone = TZoneSpec::Fixed(AZoneHours * 3600);
    return input;
}
