#pragma once
// The zone a calculation runs in: a named zone (an IANA id, with daylight
// saving from its rules) or a fixed offset from UT (the whole-hour entries
// with the daylight-saving box, or a typed offset such as +05:30).
#include <QByteArray>
#include <QString>
#include <QTimeZone>

class TZoneSpec {
public:
    // UT, fixed offset 0.
    TZoneSpec();
    // A fixed offset in seconds; not checked against the engine's range.
    static TZoneSpec Fixed(int AOffsetSeconds);
    // A named zone from its IANA id; older ids are taken under Qt's listed
    // name (CanonicalZoneId). False for an id Qt does not know.
    static bool TryNamed(const QByteArray& AId, TZoneSpec& AChoice);
    // The computer's zone: the named zone of QTimeZone::systemTimeZone() (the
    // TZ variable counts), or, for a system zone without an IANA id (a POSIX
    // TZ string), the fixed offset it has at AAt.
    static TZoneSpec System(const QDateTime& AAt = QDateTime::currentDateTimeUtc());

    bool IsNamed() const { return FNamed; }
    // The IANA id of a named zone; empty for a fixed offset.
    QByteArray Id() const { return FNamed ? FZone.id() : QByteArray(); }
    // The fixed offset in seconds; 0 for a named zone.
    int FixedSeconds() const { return FNamed ? 0 : FFixedSeconds; }
    // "Europe/Berlin" or the fixed offset "+05:30".
    QString Text() const;
    // The zone for QDateTime and QDate::startOfDay (for a fixed offset a
    // Qt offset zone).
    const QTimeZone& TimeZone() const { return FZone; }

    bool operator==(const TZoneSpec& AOther) const;

private:
    bool FNamed = false;
    int FFixedSeconds = 0;
    QTimeZone FZone;
};
