#pragma once
// Readers for the values of the command-line options. Each returns false for
// text that is not a valid value of its kind (range included) and never throws.
#include "cli/CliOptions.h"

#include <QDate>
#include <QString>
#include <QTime>

// Latitude or longitude as the window's degree boxes accept it (decimal degrees
// or degrees:minutes:seconds), with "." always allowed as decimal separator
// besides the locale's; the result lies within -ALimit..ALimit.
bool TryReadAngle(const QString& AText, double ALimit, double& AValue);

// A plain finite number (height, Delta T) with "." or the locale's decimal
// separator; blanks are digit groups and are ignored, as in the window's fields.
bool TryReadNumber(const QString& AText, double& AValue);

// A number as TryReadNumber reads it that also lies within AMin..AMax.
bool TryReadNumberIn(const QString& AText, double AMin, double AMax, double& AValue);

// YYYY-MM-DD, a date that exists, years 0001..9999.
bool TryReadIsoDate(const QString& AText, QDate& ADate);

// HH:MM (hours 0..23); a seconds part HH:MM:SS is allowed and dropped, as the
// window drops the seconds of its time picker.
bool TryReadClockTime(const QString& AText, QTime& ATime);

// A whole number of hours of the window's zone list, -11..+12 ("+1", "1", "-5").
bool TryReadZone(const QString& AText, int& AZone);

// A whole number of days, 1..MaxCliDays.
bool TryReadDays(const QString& AText, int& ADays);

// "text", "csv" or "json".
bool TryReadFormat(const QString& AText, TCliFormat& AFormat);

// True when ADays consecutive dates from AFirst all lie within 0001..9999.
bool DaysFitCalendar(const QDate& AFirst, int ADays);
