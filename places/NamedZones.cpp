#include "places/NamedZones.h"

#include "places/ZoneOffsetText.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QTimeZone>

#include <algorithm>

namespace {

// Qt's own fixed-offset ids, "UTC+01:00", "UTC-03:30"; "UTC" itself is an IANA id.
bool IsQtOffsetId(const QByteArray& AId) {
    return AId.startsWith("UTC+") || AId.startsWith("UTC-");
}

QList<QByteArray> ListNamedZoneIds() {
    QList<QByteArray> Ids = QTimeZone::availableTimeZoneIds();
    Ids.removeIf(IsQtOffsetId);
    std::sort(Ids.begin(), Ids.end());
    return Ids;
}

// The span over which two zones must agree to be one: their whole history
// (an older id is a link to the same rules), to the end of the explicit
// transitions in most files.
const QDateTime& RulesFrom() {
    static const QDateTime From(QDate(1800, 1, 1), QTime(0, 0), QTimeZone::utc());
    return From;
}
const QDateTime& RulesTo() {
    static const QDateTime To(QDate(2038, 1, 1), QTime(0, 0), QTimeZone::utc());
    return To;
}

bool SameRules(const QTimeZone& A, const QTimeZone& B) {
    if (A.offsetFromUtc(RulesFrom()) != B.offsetFromUtc(RulesFrom())) {
        return false;
    }
    const QTimeZone::OffsetDataList TA = A.transitions(RulesFrom(), RulesTo());
    const QTimeZone::OffsetDataList TB = B.transitions(RulesFrom(), RulesTo());
    return std::equal(TA.begin(), TA.end(), TB.begin(), TB.end(),
                      [](const QTimeZone::OffsetData& X, const QTimeZone::OffsetData& Y) {
                          return X.atUtc == Y.atUtc && X.offsetFromUtc == Y.offsetFromUtc;
                      });
}

// Whether AZone keeps one offset over that span (Etc/UTC, Etc/GMT+5).
bool IsFixedOffset(const QTimeZone& AZone) {
    return AZone.transitions(RulesFrom(), RulesTo()).isEmpty();
}

// Listed zones that may carry AZone's rules: for a zone of one offset Qt's own
// zone of that offset (UTC), then those Qt's Windows mapping groups with it
// and those of its country, as they are the likely ones, then every listed
// zone. The computer's zone is Etc/UTC on many servers; found among all the
// listed zones, it cost every start of the program some 12 ms.
QList<QByteArray> CandidatesFor(const QTimeZone& AZone, const QByteArray& AId,
                                const QString& ACountryCode) {
    QList<QByteArray> Candidates;
    if (IsFixedOffset(AZone)) {
        Candidates += QTimeZone(AZone.offsetFromUtc(RulesFrom())).id();
    }
    const QByteArray WindowsId = QTimeZone::ianaIdToWindowsId(AId);
    if (!WindowsId.isEmpty()) {
        Candidates += QTimeZone::windowsIdToIanaIds(WindowsId);
    }
    if (!ACountryCode.isEmpty()) {
        const QLocale::Territory Territory = QLocale::codeToTerritory(ACountryCode);
        if (Territory != QLocale::AnyTerritory) {
            Candidates += QTimeZone::availableTimeZoneIds(Territory);
        }
    }
    Candidates += NamedZoneIds();
    return Candidates;
}

} // namespace

const QList<QByteArray>& NamedZoneIds() {
    static const QList<QByteArray> Ids = ListNamedZoneIds();
    return Ids;
}

bool IsNamedZoneId(const QByteArray& AId) {
    return std::binary_search(NamedZoneIds().begin(), NamedZoneIds().end(), AId);
}

QByteArray CanonicalZoneId(const QByteArray& AId, const QString& ACountryCode) {
    if (IsNamedZoneId(AId)) {
        return AId;
    }
    const QTimeZone Zone(AId);
    if (AId.isEmpty() || IsQtOffsetId(AId) || !Zone.isValid()) {
        return {};
    }
    // Comparing with every listed zone takes some 80 ms: once per id.
    static QMutex CacheMutex;
    static QHash<QByteArray, QByteArray> Cache;
    const QByteArray Key = AId + '|' + ACountryCode.toLatin1();
    {
        const QMutexLocker Lock(&CacheMutex);
        const auto Found = Cache.constFind(Key);
        if (Found != Cache.constEnd()) {
            return *Found;
        }
    }
    QByteArray Listed;
    for (const QByteArray& Candidate : CandidatesFor(Zone, AId, ACountryCode)) {
        if (IsNamedZoneId(Candidate) && SameRules(Zone, QTimeZone(Candidate))) {
            Listed = Candidate;
            break;
        }
    }
    const QMutexLocker Lock(&CacheMutex);
    Cache.insert(Key, Listed);
    return Listed;
}

QString NamedZoneDisplayText(const QByteArray& AId, const QDateTime& AAt) {
    const QTimeZone Zone(AId);
    const QString Id = QString::fromLatin1(AId);
    if (!Zone.isValid()) {
        return Id;
    }
    const int Seconds = Zone.offsetFromUtc(AAt);
    const QString Name =
        Zone.displayName(AAt, QTimeZone::LongName, QLocale(QLocale::German, QLocale::Germany));
    // Without a German name Qt falls back to an offset text, which the
    // bracket shows already.
    if (Name.isEmpty() || Name.startsWith(QLatin1String("UTC")) ||
        Name.startsWith(QLatin1String("GMT"))) {
        return ZoneIdWithOffsetText(Id, Seconds);
    }
    return QStringLiteral("%1 – %2 (UTC%3)").arg(Id, Name, ZoneOffsetText(Seconds));
}
