#pragma once
// A zone's offsets over a stretch of time, read from the zone once: the
// offset before the first switch and every switch after it. A run of many
// dates looks each date's offsets up here instead of asking the zone again,
// with the very answers the zone gives date by date.
#include <QTimeZone>
#include <QtGlobal>

#include <span>
#include <vector>

// A stretch of constant offset: from instant From (seconds since the epoch)
// to the next stretch's From.
struct TOffsetStretch {
    qint64 From;
    int Offset;
};

// The earliest instant whose wall clock reads ANaive (a wall-clock time read
// as if it were UT), or, when none does (a gap), the instant the wall clock
// reads ANaive + the gap's length. AStretches are in time order and cover two
// days on either side of ANaive.
qint64 FirstInstantOf(std::span<const TOffsetStretch> AStretches, qint64 ANaive);

// Its look-ups remember where the last one ended: one object serves one
// thread at a time.
class TZoneOffsets {
public:
    // The switches of AZone from instant AFrom to ATo (seconds since the epoch).
    TZoneOffsets(const QTimeZone& AZone, qint64 AFrom, qint64 ATo);

    // Whether the stretch read holds every instant from AFrom to ATo.
    bool Covers(qint64 AFrom, qint64 ATo) const { return AFrom >= FFrom && ATo <= FTo; }
    // The offset at AInstant, as QTimeZone::offsetFromUtc gives it.
    int OffsetAt(qint64 AInstant) const;
    // Whether the zone switches at an instant after AFrom and before ATo.
    bool SwitchesBetween(qint64 AFrom, qint64 ATo) const;
    // The stretches from the one holding AFrom to the one holding ATo.
    std::span<const TOffsetStretch> Stretches(qint64 AFrom, qint64 ATo) const;
    // The earliest instant whose wall clock reads ANaive, as FirstInstantOf
    // finds it; ANaive lies two days inside the stretch read.
    qint64 FirstInstantOf(qint64 ANaive) const;
    // The first instant of the date whose naive midnight is ANaiveMidnight,
    // as QDate::startOfDay gives it, when the wall clock reads that midnight
    // exactly once; false where it is missing or repeated.
    bool TryDayStart(qint64 ANaiveMidnight, qint64& AStart) const;

private:
    // The index of the stretch holding AInstant.
    std::size_t IndexAt(qint64 AInstant) const;

    qint64 FFrom;
    qint64 FTo;
    std::vector<TOffsetStretch> FStretches; // the first from FFrom
    mutable std::size_t FLastIndex = 0;
};
