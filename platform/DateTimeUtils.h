#pragma once
// Date-time day counts (day 0 = 1899-12-30, fraction = time of day) and the
// platform's date and time routines on them.
//
// Before 1899-12-30 the count is negative while the fraction still counts
// forward from midnight: 1899-12-29 06:00 is -1.25 (day - time), not -0.75.
// ComposeDateTime is the one place that applies this rule.
#include "platform/Extended.h"

#include <QDate>
#include <QString>
#include <QTime>

// A date-time split into its fields; the time is rounded to whole milliseconds.
struct TDateTimeParts {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int MilliSecond = 0;
};

// The whole-day count of ADate (an invalid date gives 0).
TDateTime DateToDateTime(const QDate& ADate);
// The fraction of a day of ATime (an invalid time gives 0).
TDateTime TimeToDateTime(const QTime& ATime);
// The date-time of ADate at ATime, following the rule above.
TDateTime ComposeDateTime(const QDate& ADate, const QTime& ATime);
// The same from a whole-day count and a day fraction (the fraction's sign is ignored).
TDateTime ComposeDateTime(TDateTime ADate, TDateTime ATime);

// Splits ADateTime: the day fraction is multiplied by 86 400 000 and rounded to
// whole milliseconds (ties to even), a rounding that can carry into the next day.
// A value that is not finite or outside years 1..9999 gives the default parts.
TDateTimeParts DecodeDateTime(TDateTime ADateTime);
// The calendar date of ADateTime (invalid QDate when not finite or out of range).
QDate DateTimeToDate(TDateTime ADateTime);
// The time of day of ADateTime, to the millisecond.
QTime DateTimeToTime(TDateTime ADateTime);

// Today at midnight; the current local date and time.
TDateTime Today();
TDateTime Now();

// The last-modification date-time of the file AFileName (local time);
// false when the file does not exist.
bool FileAge(const QString& AFileName, TDateTime& AValue);

// ADateTime's date in the locale's short date format.
QString DateToStr(TDateTime ADateTime);
