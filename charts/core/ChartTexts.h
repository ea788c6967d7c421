#pragma once
// Every text of the charts, in German: names of the bands and events, the
// pages' summaries (their accessible descriptions), the tooltips and the
// caption naming the place, the date and the zone.
#include "charts/core/DaySeries.h"
#include "charts/core/YearSeries.h"

#include <QString>
#include <QStringList>

QString SkyBandName(TSkyBand ABand);
// «Sonnenaufgang», «Bürgerliche Morgendämmerung», «Monduntergang» ...
QString ChartEventName(TChartEvent AEvent);
QString MoonPhaseEventName(TMoonPhaseEvent AEvent);

// Hours of the record's zone time as «04:43»; «--:--» when missing.
QString ShortTimeText(double AHours);
// A duration as hours and minutes, «16:50»; 24 hours read «24:00».
QString DurationText(qint64 ASeconds);

// What the picture of the day shows without an event, one line per body:
// «Sonne: ganztägig unter dem Horizont», «Mond: kein Mondaufgang an diesem Tag».
QStringList DayStateTexts(const TLumivoData& ARecord);

// «Sonnenaufgang 04:43, Untergang 21:33, Tageslänge 16:50 h; Mondaufgang …», with
// the state words where a time is missing («Sonne ganztägig unter dem Horizont»)
QString DaySummary(const TDayChartData& AData);
// The chosen day's summary with the year's shortest and longest day.
QString YearSummary(const TYearChartData& AData);

// The time on the zone's clock at ASeconds of the day with the Sun's and the
// Moon's altitude and azimuth there, one line each.
QString DayToolTip(const TDayChartData& AData, qint64 ASeconds);
// The date of column AIndex with its rise, set, day length and twilights.
QString YearToolTip(const TYearChartData& AData, int AIndex);

// «52,5200° N, 13,4050° O · Freitag, 21. Juni 2024, 12:00 · UTC+02:00»
QString ChartCaption(const TChartInput& AInput);
