#pragma once
// How the numeric controls read a number from their text and which typed
// characters can form one.
#include "format/NumberUtils.h"

#include <QChar>
#include <QString>

// Reads AText as a number written in AFormat. Blanks go first, so text grouped
// with a blank separator reads again; ffNumber also drops the locale's
// thousands separator it writes; ffPrefix takes a trailing prefix letter.
// Never throws; on failure AValue is left unchanged.
bool TryReadNumText(const QString& AText, TNumFloatFormat AFormat, Extended& AValue);

// As TryReadNumText; throws EConvertError ("'<AText>' ist kein gültiger
// Gleitkommawert", the whole text) on failure.
Extended ReadNumText(const QString& AText, TNumFloatFormat AFormat);

// Signs, digits and the locale's decimal separator, then either the exponent
// letters "E" and "e" or, with APrefixLetters, the SI prefix letters instead.
bool IsNumberChar(QChar Key, bool APrefixLetters);
