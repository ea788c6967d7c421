#pragma once
// One saved place as text in the settings file: name, latitude, longitude and
// height joined by "|", the angles as the degree fields write them
// (degrees:minutes:seconds with one decimal), the height fixed with one
// decimal, all under the user's decimal separator.
#include "app/LvSettings.h"

#include <QChar>
#include <QString>

class TPosData;

inline constexpr QChar LocationFieldSeparator = u'|';

// How the degree fields and the stored places write an angle.
inline constexpr int AngleTextDigits = 8;
inline constexpr int AngleTextDecimal = 5;
// How a stored place writes its height: enough digits for any height below
// 1000 km, one decimal, as the height field shows it.
inline constexpr int HeightTextDigits = 7;
inline constexpr int HeightTextDecimal = 1;

// Latitude text + "|" + longitude text + "|" + height text.
QString PosDataText(const TPosData& APos);
// The whole value: name + "|" + PosDataText.
QString LocationText(const QString& AName, const TPosData& APos);

// Reads one value of the section: the first four "|"-separated fields (text
// after a fourth "|" is ignored), each number under the user's decimal
// separator or else the other of "." and ",". Fails for an empty name, a field
// that does not read, a latitude outside -90..90 or a longitude outside
// -180..180. ALocation.Raw receives AText.
bool TryReadLocation(const QString& AText, TStoredLocation& ALocation);

// Reads a number under the user's decimal separator, else under the other of
// "." and ","; never throws.
bool TryReadFloatEitherSeparator(const QString& AText, double& AValue);
// The same for an angle text.
bool TryReadAngleEitherSeparator(const QString& AText, double& AValue);

// Latitude and longitude ranges a place may have.
bool IsValidLatitude(double ALat);
bool IsValidLongitude(double ALon);

// Why a place name cannot be saved ("Bitte einen Ortsnamen eingeben.", ...),
// or the empty text when it can. ATrimmedName is the name without leading and
// trailing blanks.
QString LocationNameError(const QString& ATrimmedName);
// The name as it is looked up and saved: without leading and trailing blanks.
QString TrimLocationName(const QString& AName);
