#pragma once
// One saved place as text in the settings file: name, latitude, longitude and
// height joined by "|", the angles as the degree fields write them
// (degrees:minutes:seconds with one decimal), the height fixed with one
// decimal, all under the user's decimal separator.
#include <QChar>
#include <QString>

// One entry of the section "Locations" that reads as a place.
struct TStoredLocation {
    QString Name;
    double Lat = 0; // degrees
    double Lon = 0; // degrees
    double Hgt = 0; // metres
    // The value exactly as it stands in the file, to recognise it again later.
    QString Raw;
};

inline constexpr QChar LocationFieldSeparator = u'|';

// Latitude text + "|" + longitude text + "|" + height text.
QString PlaceText(double ALat, double ALon, double AHgt);
// The whole value: name + "|" + PlaceText.
QString LocationText(const QString& AName, double ALat, double ALon, double AHgt);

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
// Where a name that LocationNameError refuses goes wrong: the first "|" or
// control character, else 0 (a name of blanks only).
int LocationNameFaultPos(const QString& AName);
// The name as it is looked up and saved: without leading and trailing blanks.
QString TrimLocationName(const QString& AName);
