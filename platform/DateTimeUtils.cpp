/*
 * Converts between Qt dates and times and fractional day counts. Composing puts the time on the
 * side of the day away from zero; decoding reverses this on whole milliseconds. The date and time
 * getters both go through DecodeDateTime, so a rounding carry reaches both alike.
 */
#include "platform/DateTimeUtils.h"

#include "platform/FormatSettings.h"

#include <QDateTime>
#include <QFileInfo>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::int64_t MSecsPerDay = 86400000;
// Day counts of 0001-01-01 and 9999-12-31, the platform's calendar.
constexpr double FirstDay = -693593.0;
constexpr double LastDay = 2958466.0;

// 1899-12-30, the day 0 of the count, by its Julian day number: known to the
// compiler, where building it from year, month and day is a calendar
// conversion at every call.
constexpr QDate DayZero() {
    return QDate::fromJulianDay(2415019);
}

// Nearest whole number, an exact half to the even neighbour, whatever the FPU mode.
long double RoundHalfEven(long double AValue) {
    // floor keeps the difference in 0..1 for negative values too: -2.5 gives lower -3, difference
    // 0.5, and the odd -3 moves up to -2.
    const long double lower = std::floor(AValue);
    const long double diff = AValue - lower;
    if (diff > 0.5L) {
        return lower + 1;
    }
    if (diff < 0.5L) {
        return lower;
    }
    return std::fmod(lower, 2.0L) == 0 ? lower : lower + 1;
}

bool InCalendar(TDateTime AValue) {
    // Times on the first day lie below its count (-693593.75 is 18:00), hence the extra day. The
    // upper bound is exclusive.
    return std::isfinite(AValue) && AValue > FirstDay - 1 && AValue < LastDay;
}

} // namespace

TDateTime DateToDateTime(const QDate& ADate) {
    return ADate.isValid() ? static_cast<TDateTime>(DayZero().daysTo(ADate)) : 0.0;
}

TDateTime TimeToDateTime(const QTime& ATime) {
    // Dividing as double keeps the fraction: 06:00 is 21600000 / 86400000 = 0.25.
    return ATime.isValid() ? ATime.msecsSinceStartOfDay() / static_cast<double>(MSecsPerDay) : 0.0;
}

TDateTime ComposeDateTime(TDateTime ADate, TDateTime ATime) {
    const TDateTime time = std::fabs(ATime);
    return ADate < 0 ? ADate - time : ADate + time;
}

TDateTime ComposeDateTime(const QDate& ADate, const QTime& ATime) {
    return ComposeDateTime(DateToDateTime(ADate), TimeToDateTime(ATime));
}

TDateTimeParts DecodeDateTime(TDateTime ADateTime) {
    TDateTimeParts parts;
    if (!InCalendar(ADateTime)) {
        return parts;
    }
    const auto total =
        static_cast<std::int64_t>(RoundHalfEven(static_cast<long double>(ADateTime) * MSecsPerDay));
    // Division and remainder both truncate toward zero: -1.25 is -108000000 ms, so day -1 and
    // remainder -21600000, whose magnitude is 06:00.
    const std::int64_t days = total / MSecsPerDay;
    std::int64_t msecs = total % MSecsPerDay;
    msecs = msecs < 0 ? -msecs : msecs;
    const QDate date = DayZero().addDays(days);
    // Rounding can carry a value just inside the limits over to a day outside the calendar.
    if (date.year() < 1 || date.year() > 9999) {
        return parts;
    }
    parts.Year = date.year();
    parts.Month = date.month();
    parts.Day = date.day();
    parts.Hour = static_cast<int>(msecs / 3600000);
    parts.Minute = static_cast<int>(msecs / 60000 % 60);
    parts.Second = static_cast<int>(msecs / 1000 % 60);
    parts.MilliSecond = static_cast<int>(msecs % 1000);
    return parts;
}

QDate DateTimeToDate(TDateTime ADateTime) {
    // Checked here because the default parts form a real date, 1899-12-30, which would hide the
    // bad input.
    if (!InCalendar(ADateTime)) {
        return {};
    }
    const TDateTimeParts parts = DecodeDateTime(ADateTime);
    return QDate(parts.Year, parts.Month, parts.Day);
}

QTime DateTimeToTime(TDateTime ADateTime) {
    // Input outside the calendar comes out as midnight, from the default parts.
    const TDateTimeParts parts = DecodeDateTime(ADateTime);
    return QTime(parts.Hour, parts.Minute, parts.Second, parts.MilliSecond);
}

TDateTime Today() {
    return DateToDateTime(QDate::currentDate());
}

TDateTime Now() {
    // One clock reading supplies both halves, so they match even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return ComposeDateTime(now.date(), now.time());
}

bool FileAge(const QString& AFileName, TDateTime& AValue) {
    const QFileInfo info(AFileName);
    // AValue stays untouched for a missing file.
    if (!info.exists()) {
        return false;
    }
    const QDateTime modified = info.lastModified();
    AValue = ComposeDateTime(modified.date(), modified.time());
    return true;
}

QString DateToStr(TDateTime ADateTime) {
    // An invalid date gives an empty text.
    return DateTimeToDate(ADateTime).toString(FormatSettings().ShortDateFormat);
}
