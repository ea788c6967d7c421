#pragma once
// The text of one calculation as lumivo-cli writes it for one date and the
// window copies it: headings and "caption: value unit" lines, two blanks of
// indent per level, each line ending in a line feed.
#include "engine/Lumivo.h"

#include <QString>

// One line at ADepth.
QString DayTextLine(int ADepth, const QString& AText);

// "caption: value unit" at ADepth; no unit, no blank.
QString DayTextValue(int ADepth, const QString& ACaption, const QString& AValue,
                     const QString& AUnit);

// Every result field of the window in its order, band by band, with a heading
// where the band, the group box or the twilight page changes; a missing event
// time says why it is missing.
QString DayResultsText(const TLumivoData& AData);
