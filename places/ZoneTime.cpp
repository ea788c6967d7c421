#include "places/ZoneTime.h"

#include <QTimeZone>

#include <algorithm>
#include <limits>

namespace {

// A stretch of constant offset: from instant From (seconds since the epoch)
// to the next stretch's From.
struct TOffsetStretch {
    qint64 From;
    int Offset;
};

// The stretches of the zone from two days before to two days after the
// naive instant ANaive (the wall-clock time read as if it were UT): every
// instant whose wall clock can read that time lies in them.
QList<TOffsetStretch> StretchesAround(const QTimeZone& AZone, qint64 ANaive) {
    constexpr qint64 Margin = 2 * 86400;
    const QDateTime From = QDateTime::fromSecsSinceEpoch(ANaive - Margin, QTimeZone::utc());
    const QDateTime To = QDateTime::fromSecsSinceEpoch(ANaive + Margin, QTimeZone::utc());
    QList<TOffsetStretch> Stretches{{ANaive - Margin, AZone.offsetFromUtc(From)}};
    for (const QTimeZone::OffsetData& Transition : AZone.transitions(From, To)) {
        Stretches.append({Transition.atUtc.toSecsSinceEpoch(), Transition.offsetFromUtc});
    }
    return Stretches;
}

qint64 StretchEnd(const QList<TOffsetStretch>& AStretches, qsizetype AIndex) {
    return AIndex + 1 < AStretches.size() ? AStretches[AIndex + 1].From
                                          : std::numeric_limits<qint64>::max();
}

// The earliest instant whose wall clock reads ANaive, or, when none does (a
// gap), the instant the wall clock reads ANaive + the gap's length.
qint64 FirstInstantOf(const QList<TOffsetStretch>& AStretches, qint64 ANaive) {
    for (qsizetype i = 0; i < AStretches.size(); ++i) {
        const qint64 Instant = ANaive - AStretches[i].Offset;
        if (Instant >= AStretches[i].From && Instant < StretchEnd(AStretches, i)) {
            return Instant;
        }
    }
    // In a gap the time is read with the offset before it, which lands after
    // the switch: the wall clock then shows the time moved forward by the gap.
    for (qsizetype i = 1; i < AStretches.size(); ++i) {
        const qint64 Instant = ANaive - AStretches[i - 1].Offset;
        if (Instant >= AStretches[i].From && Instant < StretchEnd(AStretches, i)) {
            return Instant;
        }
    }
    return ANaive - AStretches.front().Offset;
}

} // namespace

TZoneMoment ResolveLocalTime(const TZoneSpec& AZone, QDate ADate, QTime ATime) {
    TZoneMoment Result{QDateTime(), 0, false, false};
    if (!ADate.isValid() || !ATime.isValid()) {
        return Result;
    }
    const QTimeZone& Zone = AZone.TimeZone();
    const qint64 Naive = QDateTime(ADate, ATime, QTimeZone::utc()).toSecsSinceEpoch();
    const qint64 Instant = FirstInstantOf(StretchesAround(Zone, Naive), Naive);
    Result.Moment = QDateTime::fromSecsSinceEpoch(Instant, Zone);
    Result.OffsetSeconds = Zone.offsetFromUtc(Result.Moment);
    Result.DaylightSaving = DaylightSavingAt(AZone, Result.Moment);
    Result.Moved = Instant + Result.OffsetSeconds != Naive;
    return Result;
}

int ZoneOffsetAt(const TZoneSpec& AZone, const QDateTime& AAt) {
    return AZone.TimeZone().offsetFromUtc(AAt);
}

int LowestZoneOffset(const TZoneSpec& AZone, int AYear) {
    if (!AZone.IsNamed()) {
        return AZone.FixedSeconds();
    }
    const QTimeZone& Zone = AZone.TimeZone();
    const QDateTime From(QDate(AYear, 1, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime To(QDate(AYear + 1, 1, 1), QTime(0, 0), QTimeZone::utc());
    int Lowest = Zone.offsetFromUtc(From);
    for (const QTimeZone::OffsetData& Transition : Zone.transitions(From, To)) {
        Lowest = std::min(Lowest, Transition.offsetFromUtc);
    }
    return Lowest;
}

bool DaylightSavingAt(const TZoneSpec& AZone, const QDateTime& AAt) {
    const QDateTime Local = AAt.toTimeZone(AZone.TimeZone());
    return ZoneOffsetAt(AZone, AAt) > LowestZoneOffset(AZone, Local.date().year());
}
