#pragma once
// The number syntax of the platform runtime: optional leading blanks (U+0020),
// an optional sign, digits with at most one decimal separator, an optional
// exponent ("E"/"e", optional sign, optional digits), optional trailing blanks,
// nothing else. "." reads 0 and "1e" reads 1; "", "-", "e" and "1-" fail; no digit
// groups. The value is rounded correctly from the exact decimal text; a value
// beyond the target type's range fails. Independent of the C library's locale.
#include "platform/Extended.h"

#include <QChar>
#include <QString>

// Never throws. ADecimalSeparator 0 stands for the locale's. On failure AValue
// is left unchanged.
bool TryStrToFloat(const QString& AText, Extended& AValue, QChar ADecimalSeparator = QChar());
// The same for a double target: beyond the double range fails.
bool TryStrToFloat(const QString& AText, double& AValue, QChar ADecimalSeparator = QChar());

// As TryStrToFloat with the locale's separator; raises EConvertError with
// "'<text>' ist kein gültiger Gleitkommawert" on failure.
Extended StrToFloat(const QString& AText);
