#pragma once
// The named time zones (IANA ids) the program offers, as Qt's zone data knows them.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// Every IANA id of QTimeZone::availableTimeZoneIds() except Qt's own fixed
// "UTC+hh:mm" / "UTC-hh:mm" ids, sorted. Computed once; thread-safe.
const QList<QByteArray>& NamedZoneIds();

// Whether AId is one of NamedZoneIds().
bool IsNamedZoneId(const QByteArray& AId);

// The id of NamedZoneIds() that AId stands for: AId itself when listed; for an
// older id that Qt knows but lists under a newer name ("Europe/Kiev",
// "Asia/Calcutta") the listed zone with the same rules, preferring a zone of
// ACountryCode (ISO 3166 two letters, may be empty). Empty when Qt does not
// know AId or no listed zone has its rules.
QByteArray CanonicalZoneId(const QByteArray& AId, const QString& ACountryCode = {});

// «Europe/Berlin – Mitteleuropäische Normalzeit (UTC+01:00)»: the id, Qt's
// German name of the zone at AAt and the offset at AAt. A zone without a
// German name shows «Asia/Tomsk (UTC+07:00)». The id is never translated.
QString NamedZoneDisplayText(const QByteArray& AId,
                             const QDateTime& AAt = QDateTime::currentDateTimeUtc());
