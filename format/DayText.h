#pragma once
// The text of one calculation as lumivo-cli writes it for one date and the
// window copies it: headings and "caption: value unit" lines, two blanks of
// indent per level, each line ending in a line feed.
#include "engine/Lumivo.h"

#include <QDate>
#include <QString>
#include <QTime>

// The inputs of one calculation, numbers as the calculation took them.
struct TDayTextInputs {
    QString City; // the city the place was taken from; empty for none
    double Lat;
    double Lon;
    double Height;
    double DeltaT;
    QDate Date;
    QTime Time;
    QString Zone; // as the zone is named where it was chosen, e.g. "+1"
    bool DaylightSaving;
};

// One line at ADepth.
QString DayTextLine(int ADepth, const QString& AText);

// "caption: value unit" at ADepth; no unit, no blank.
QString DayTextValue(int ADepth, const QString& ACaption, const QString& AValue,
                     const QString& AUnit);

// A zone of the window's zone list by its offset in hours: "+1", "-5", and
// "±0" for universal time.
QString ListZoneText(int AZone);

// The band "Ort und Zeit": every input as the window's input fields write it.
QString DayInputsText(const TDayTextInputs& AInputs);

// The inputs, then the results: the whole text of one date.
QString DayText(const TDayTextInputs& AInputs, const TLumivoData& AData);

// Every result field of the window in its order, band by band, with a heading
// where the band, the group box or the twilight page changes; a missing event
// time says why it is missing.
QString DayResultsText(const TLumivoData& AData);
