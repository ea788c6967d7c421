/*
 * Turns option texts into checked values. The readers share one pattern: parse into a local, test
 * form and range, and write the output parameter only on success, so a refused text leaves the
 * caller's value as it was. Dates and clock times go through MatchNumbers, angles and plain
 * numbers through TryEitherSeparator.
 */
#include "cli/CliValues.h"

#include "format/NumberUtils.h"
#include "format/StringUtils.h"
#include "platform/TextToFloat.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// "." is the separator scripts write; the locale's is the one the window's
// fields take. Either reads the same number.
template <class TParse> bool TryEitherSeparator(TParse AParse) {
    // The second attempt runs only when the dot fails, so a text readable both ways is taken with
    // the dot.
    return AParse(QChar(u'.')) || AParse(QChar());
}

// Whole-text matches of APattern; the captured groups as numbers.
bool MatchNumbers(const QString& AText, const QRegularExpression& APattern, int (&AParts)[3]) {
    const QRegularExpressionMatch match = APattern.match(AText);
    if (!match.hasMatch())
        return false;
    // An optional group that did not take part is captured as empty and counts as 0: "7:05" gives
    // 7, 5, 0.
    for (int i = 0; i < 3; ++i)
        AParts[i] = match.captured(i + 1).isEmpty() ? 0 : match.captured(i + 1).toInt();
    return true;
}

} // namespace

bool TryReadAngle(const QString& AText, double ALimit, double& AValue) {
    // The window keeps the parsed angle as an extended value and hands it to the
    // engine as a double; the same path gives the same bits.
    Extended degrees = 0;
    if (!TryEitherSeparator([&](QChar ASep) { return TryStrToDeg(AText, degrees, ASep); }))
        return false;
    const double value = static_cast<double>(degrees);
    // Tested on the double that is returned, limits included. NaN needs the finite test, because
    // its comparison with ALimit would be false and let it through.
    if (!std::isfinite(value) || std::fabs(value) > ALimit)
        return false;
    AValue = value;
    return true;
}

bool TryReadNumber(const QString& AText, double& AValue) {
    const QString text = RemoveSpaces(AText);
    Extended number = 0;
    if (!TryEitherSeparator([&](QChar ASep) { return TryStrToFloat(text, number, ASep); }))
        return false;
    const double value = static_cast<double>(number);
    if (!std::isfinite(value))
        return false;
    AValue = value;
    return true;
}

bool TryReadNumberIn(const QString& AText, double AMin, double AMax, double& AValue) {
    double value = 0;
    // TryReadNumber has already refused NaN, so the two plain comparisons are enough; both bounds
    // are allowed.
    if (!TryReadNumber(AText, value) || value < AMin || value > AMax)
        return false;
    AValue = value;
    return true;
}

bool TryReadIsoDate(const QString& AText, QDate& ADate) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    int parts[3];
    if (!MatchNumbers(AText, pattern, parts) || parts[0] < 1)
        return false;
    const QDate date(parts[0], parts[1], parts[2]);
    // The pattern checks digits only: "2023-02-29" matches it and is refused here.
    if (!date.isValid())
        return false;
    ADate = date;
    return true;
}

bool TryReadClockTime(const QString& AText, QTime& ATime) {
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?$"));
    int parts[3];
    // Seconds are checked although they are dropped: "7:05:30" gives 07:05, but "7:05:75" is
    // refused.
    if (!MatchNumbers(AText, pattern, parts) || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return false;
    ATime = QTime(parts[0], parts[1]);
    return true;
}

bool TryReadZone(const QString& AText, int& AZone) {
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]{1,2}$"));
    // The pattern has to come first, since toInt gives 0 for unreadable text and 0 is a valid
    // zone.
    if (!pattern.match(AText).hasMatch())
        return false;
    const int zone = AText.toInt();
    if (zone < -11 || zone > 12)
        return false;
    AZone = zone;
    return true;
}

bool TryReadDays(const QString& AText, int& ADays) {
    // Six digits at most keep toInt from overflowing; "0" and "36601" pass here and fail the range
    // test.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,6}$"));
    if (!pattern.match(AText).hasMatch())
        return false;
    const int days = AText.toInt();
    if (days < 1 || days > MaxCliDays)
        return false;
    ADays = days;
    return true;
}

bool TryReadFormat(const QString& AText, TCliFormat& AFormat) {
    struct TName {
        const char* Name;
        TCliFormat Format;
    };
    static const TName names[] = {
        {"text", TCliFormat::cfText}, {"csv", TCliFormat::cfCsv}, {"json", TCliFormat::cfJson}};
    for (const TName& name : names) {
        // Case matters: "CSV" is refused.
        if (AText == QLatin1String(name.Name)) {
            AFormat = name.Format;
            return true;
        }
    }
    return false;
}

bool DaysFitCalendar(const QDate& AFirst, int ADays) {
    // The first date counts as one of ADays, hence the minus 1: from 9999-12-31 one day fits and
    // two do not.
    return AFirst.isValid() && ADays >= 1 && AFirst.addDays(ADays - 1) <= QDate(9999, 12, 31);
}
