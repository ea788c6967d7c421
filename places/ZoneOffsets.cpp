#include "places/ZoneOffsets.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace {

// Every instant whose wall clock can read a time of a date lies within two
// days of its naive midnight.
constexpr qint64 LookAround = 2 * 86400;

qint64 StretchEnd(std::span<const TOffsetStretch> AStretches, std::size_t AIndex) {
    return AIndex + 1 < AStretches.size() ? AStretches[AIndex + 1].From
                                          : std::numeric_limits<qint64>::max();
}

QDateTime UtcAt(qint64 AMSecs) {
    return QDateTime::fromMSecsSinceEpoch(AMSecs, QTimeZone::utc());
}

} // namespace

qint64 FirstInstantOf(std::span<const TOffsetStretch> AStretches, qint64 ANaive) {
    for (std::size_t i = 0; i < AStretches.size(); ++i) {
        const qint64 Instant = ANaive - AStretches[i].Offset;
        if (Instant >= AStretches[i].From && Instant < StretchEnd(AStretches, i)) {
            return Instant;
        }
    }
    // In a gap the time is read with the offset before it, which lands after
    // the switch: the wall clock then shows the time moved forward by the gap.
    for (std::size_t i = 1; i < AStretches.size(); ++i) {
        const qint64 Instant = ANaive - AStretches[i - 1].Offset;
        if (Instant >= AStretches[i].From && Instant < StretchEnd(AStretches, i)) {
            return Instant;
        }
    }
    return ANaive - AStretches.front().Offset;
}

TZoneOffsets::TZoneOffsets(const QTimeZone& AZone, qint64 AFrom, qint64 ATo)
    : FFrom(AFrom), FTo(ATo) {
    FStretches.push_back({AFrom, AZone.offsetFromUtc(UtcAt(AFrom * 1000))});
    if (!AZone.hasTransitions()) {
        return;
    }
    // Switch after switch, as a short look-up of QTimeZone::transitions finds
    // them: the zone's own list sometimes ends one switch too early (the last
    // switch of its table has no successor), while a look-up from just after
    // that switch goes on with the zone's rule.
    qint64 After = AFrom * 1000 - 1;
    while (true) {
        QTimeZone::OffsetData Next = AZone.nextTransition(UtcAt(After));
        if (!Next.atUtc.isValid()) {
            Next = AZone.nextTransition(UtcAt(After + 1));
        }
        if (!Next.atUtc.isValid()) {
            break;
        }
        const qint64 At = Next.atUtc.toMSecsSinceEpoch();
        if (At > ATo * 1000 || At <= After) {
            break;
        }
        FStretches.push_back({At / 1000, Next.offsetFromUtc});
        After = At;
    }
}

std::size_t TZoneOffsets::IndexAt(qint64 AInstant) const {
    // A run asks about instants close to the ones before: the stretch of the
    // last answer or the one after it holds most of them.
    for (std::size_t i = FLastIndex; i < FStretches.size() && i <= FLastIndex + 1; ++i) {
        if (FStretches[i].From <= AInstant &&
            (i + 1 == FStretches.size() || AInstant < FStretches[i + 1].From)) {
            FLastIndex = i;
            return i;
        }
    }
    const auto Later = std::upper_bound(
        FStretches.begin() + 1, FStretches.end(), AInstant,
        [](qint64 AAt, const TOffsetStretch& AStretch) { return AAt < AStretch.From; });
    FLastIndex = static_cast<std::size_t>(Later - FStretches.begin()) - 1;
    return FLastIndex;
}

int TZoneOffsets::OffsetAt(qint64 AInstant) const {
    return FStretches[IndexAt(AInstant)].Offset;
}

bool TZoneOffsets::SwitchesBetween(qint64 AFrom, qint64 ATo) const {
    const std::size_t Next = IndexAt(AFrom) + 1;
    return Next < FStretches.size() && FStretches[Next].From < ATo;
}

std::span<const TOffsetStretch> TZoneOffsets::Stretches(qint64 AFrom, qint64 ATo) const {
    const std::size_t First = IndexAt(AFrom);
    const std::size_t Last = IndexAt(ATo);
    return std::span<const TOffsetStretch>(FStretches).subspan(First, Last - First + 1);
}

qint64 TZoneOffsets::FirstInstantOf(qint64 ANaive) const {
    return ::FirstInstantOf(Stretches(ANaive - LookAround, ANaive + LookAround), ANaive);
}

bool TZoneOffsets::TryDayStart(qint64 ANaiveMidnight, qint64& AStart) const {
    const std::span<const TOffsetStretch> Around =
        Stretches(ANaiveMidnight - LookAround, ANaiveMidnight + LookAround);
    int Found = 0;
    for (std::size_t i = 0; i < Around.size(); ++i) {
        const qint64 Instant = ANaiveMidnight - Around[i].Offset;
        if (Instant >= Around[i].From && Instant < StretchEnd(Around, i)) {
            AStart = Instant;
            ++Found;
        }
    }
    return Found == 1;
}
