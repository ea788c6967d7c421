/*
 * Writes zone offsets as text and reads typed ones back, in seconds throughout. The QString
 * functions go through one character writer, which has a short way for whole minutes below 100
 * hours and a general way for the rest. Typed text is tried as clock hours, then as decimal hours;
 * the two parsers judge its form, and range and quarter-hour step are checked once afterwards.
 */
#include "places/ZoneOffsetText.h"

#include "engine/TwoDigits.h"

#include <QRegularExpression>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int QuarterHour = 15 * 60;

// A negative multiple leaves remainder 0 too, so one test serves both signs: "-9.5" gives -34200,
// 38 quarters, while "5:20" gives 19200, leaves 300 and is refused.
bool InTypedRange(int ASeconds) {
    return ASeconds >= MinZoneSeconds && ASeconds <= MaxZoneSeconds && ASeconds % QuarterHour == 0;
}

// "5", "+5:30", "-03:30": sign, 1-2 digit hours, optional 2-digit minutes.
bool TryParseClockOffset(const QString& AText, int& ASeconds) {
    static const QRegularExpression Pattern(
        QStringLiteral("^([+-]?)([0-9]{1,2})(?::([0-9]{2}))?$"));
    const QRegularExpressionMatch Match = Pattern.match(AText);
    if (!Match.hasMatch()) {
        return false;
    }
    const int Minutes = Match.captured(3).isEmpty() ? 0 : Match.captured(3).toInt();
    if (Minutes >= 60) {
        return false;
    }
    const int Magnitude = Match.captured(2).toInt() * 3600 + Minutes * 60;
    // The sign covers hours and minutes together: "-03:30" is -(10800 + 1800) = -12600.
    ASeconds = Match.captured(1) == QLatin1String("-") ? -Magnitude : Magnitude;
    return true;
}

// "5.5", "-9,5", "5.75": decimal hours with point or comma.
bool TryParseDecimalOffset(const QString& AText, int& ASeconds) {
    static const QRegularExpression Pattern(
        QStringLiteral("^([+-]?)([0-9]{1,2})[.,]([0-9]{1,4})$"));
    const QRegularExpressionMatch Match = Pattern.match(AText);
    if (!Match.hasMatch()) {
        return false;
    }
    const QString Fraction = Match.captured(3);
    // Exact in integers: hours * 10^n + fraction digits, scaled to seconds.
    int Scale = 1;
    for (qsizetype i = 0; i < Fraction.size(); ++i) {
        Scale *= 10;
    }
    // "5.75" has Scale 100 and Scaled 575, so 575 * 3600 / 100 = 20700 seconds; "0.3333" leaves a
    // remainder and is refused, not rounded.
    const long long Scaled = Match.captured(2).toLongLong() * Scale + Fraction.toLongLong();
    if (Scaled * 3600 % Scale != 0) {
        return false;
    }
    const int Magnitude = static_cast<int>(Scaled * 3600 / Scale);
    ASeconds = Match.captured(1) == QLatin1String("-") ? -Magnitude : Magnitude;
    return true;
}

} // namespace

int WriteZoneOffsetText(int ASeconds, char* AOut) {
    // The offsets zones have: whole minutes, fewer than 100 hours.
    if (ASeconds % 60 == 0 && ASeconds > -100 * 3600 && ASeconds < 100 * 3600) {
        const int Minutes = (ASeconds < 0 ? -ASeconds : ASeconds) / 60;
        const int Hours = Minutes / 60;
        AOut[0] = ASeconds < 0 ? '-' : '+';
        LumivoEngine::PutTwoDigits(AOut + 1, static_cast<unsigned>(Hours));
        AOut[3] = ':';
        LumivoEngine::PutTwoDigits(AOut + 4, static_cast<unsigned>(Minutes - Hours * 60));
        return 6;
    }
    // Widened before the sign is dropped, as the lowest int has no positive counterpart in int.
    const long long Magnitude = std::llabs(static_cast<long long>(ASeconds));
    const long long Parts[] = {Magnitude / 3600, Magnitude % 3600 / 60, Magnitude % 60};
    // "+hh:mm", and ":ss" only when there are seconds; hours beyond 99 keep their digits.
    int n = 0;
    AOut[n++] = ASeconds < 0 ? '-' : '+';
    const int Count = Parts[2] != 0 ? 3 : 2;
    for (int i = 0; i < Count; ++i) {
        if (i > 0) {
            AOut[n++] = ':';
        }
        long long v = Parts[i];
        if (v < 100) {
            AOut[n++] = static_cast<char>('0' + v / 10);
            AOut[n++] = static_cast<char>('0' + v % 10);
            continue;
        }
        char Digits[24];
        int d = 0;
        // Digits come out lowest first, so they are kept aside and written in reverse.
        do {
            Digits[d++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        while (d > 0) {
            AOut[n++] = Digits[--d];
        }
    }
    return n;
}

QString ZoneOffsetText(int ASeconds) {
    // The longest text, for the lowest int, is "-596523:14:08", 13 characters; no terminator is
    // written, so the length goes along.
    char Text[ZoneOffsetTextMax];
    return QString::fromLatin1(Text, WriteZoneOffsetText(ASeconds, Text));
}

QString ZoneIdWithOffsetText(const QString& AZoneId, int ASeconds) {
    return QStringLiteral("%1 (UTC%2)").arg(AZoneId, ZoneOffsetText(ASeconds));
}

bool TryParseZoneOffset(const QString& AText, int& ASeconds) {
    const QString Text = AText.trimmed();
    // The parsers write here, so a value that fails the range check does not reach ASeconds.
    int Seconds = 0;
    if (!TryParseClockOffset(Text, Seconds) && !TryParseDecimalOffset(Text, Seconds)) {
        return false;
    }
    if (!InTypedRange(Seconds)) {
        return false;
    }
    ASeconds = Seconds;
    return true;
}
