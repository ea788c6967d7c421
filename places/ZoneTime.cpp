/*
 * Turns wall-clock times into instants and tells daylight saving by comparing offsets, not by
 * asking the zone's own flag. ResolveLocalTime collects the offsets around the time, lets
 * FirstInstantOf choose the instant, then reads offset and daylight saving back from the zone at
 * that instant.
 */
#include "places/ZoneTime.h"

#include "places/ZoneOffsets.h"

#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace {

// The stretches of the zone from two days before to two days after the
// naive instant ANaive (the wall-clock time read as if it were UT): every
// instant whose wall clock can read that time lies in them.
std::vector<TOffsetStretch> StretchesAround(const QTimeZone& AZone, qint64 ANaive) {
    constexpr qint64 Margin = 2 * 86400;
    const QDateTime From = QDateTime::fromSecsSinceEpoch(ANaive - Margin, QTimeZone::utc());
    const QDateTime To = QDateTime::fromSecsSinceEpoch(ANaive + Margin, QTimeZone::utc());
    // The transitions give only changes, so the offset already in force at the window's start goes
    // in first; FirstInstantOf needs at least this one stretch.
    std::vector<TOffsetStretch> Stretches{{ANaive - Margin, AZone.offsetFromUtc(From)}};
    for (const QTimeZone::OffsetData& Transition : AZone.transitions(From, To)) {
        Stretches.push_back({Transition.atUtc.toSecsSinceEpoch(), Transition.offsetFromUtc});
    }
    return Stretches;
}

} // namespace

TZoneMoment ResolveLocalTime(const TZoneSpec& AZone, QDate ADate, QTime ATime) {
    TZoneMoment Result{QDateTime(), 0, false, false};
    if (!ADate.isValid() || !ATime.isValid()) {
        return Result;
    }
    const QTimeZone& Zone = AZone.TimeZone();
    // Whole seconds: a fraction in ATime does not reach Moment.
    const qint64 Naive = QDateTime(ADate, ATime, QTimeZone::utc()).toSecsSinceEpoch();
    const qint64 Instant = FirstInstantOf(StretchesAround(Zone, Naive), Naive);
    Result.Moment = QDateTime::fromSecsSinceEpoch(Instant, Zone);
    Result.OffsetSeconds = Zone.offsetFromUtc(Result.Moment);
    Result.DaylightSaving = DaylightSavingAt(AZone, Result.Moment);
    // Wall clock and request differ only in a gap: 02:30 on Berlin's spring day, read with +01:00,
    // is 01:30 UT, where +02:00 holds and the clock shows 03:30, 3600 seconds on.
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
    // The year may begin in its lowest offset or have no switch at all, so the search starts from
    // the offset at its first UT instant.
    int Lowest = Zone.offsetFromUtc(From);
    for (const QTimeZone::OffsetData& Transition : Zone.transitions(From, To)) {
        Lowest = std::min(Lowest, Transition.offsetFromUtc);
    }
    return Lowest;
}

bool DaylightSavingAt(const TZoneSpec& AZone, const QDateTime& AAt) {
    // The year is the zone's: 23:30 UT on 31 December already counts to the next year in Berlin.
    const QDateTime Local = AAt.toTimeZone(AZone.TimeZone());
    return ZoneOffsetAt(AZone, AAt) > LowestZoneOffset(AZone, Local.date().year());
}
