#include "places/ZonedCalc.h"

#include "engine/TwoDigits.h"
#include "places/ZoneOffsetText.h"
#include "platform/DateTimeUtils.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

#define LV_EVENT_FIELD(NAME)                                                                       \
    TZonedEventField {                                                                             \
#NAME, &TLumivoData::NAME                                                                  \
    }

constexpr std::array<TZonedEventField, ZonedEventCount> EventFields = {
    LV_EVENT_FIELD(SunAstronomicalTwilightMorning),
    LV_EVENT_FIELD(SunNauticalTwilightMorning),
    LV_EVENT_FIELD(SunCivilTwilightMorning),
    LV_EVENT_FIELD(SunRise),
    LV_EVENT_FIELD(SunTransit),
    LV_EVENT_FIELD(SunSet),
    LV_EVENT_FIELD(SunCivilTwilightEvening),
    LV_EVENT_FIELD(SunNauticalTwilightEvening),
    LV_EVENT_FIELD(SunAstronomicalTwilightEvening),
    LV_EVENT_FIELD(MoonRise),
    LV_EVENT_FIELD(MoonTransit),
    LV_EVENT_FIELD(MoonSet),
};

#undef LV_EVENT_FIELD

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr qint64 SecondsPerDay = 86400;
constexpr qint64 EpochJulianDay = 2440588; // 1970-01-01

// AValue / ADivisor rounded down (ADivisor > 0).
qint64 FloorDivide(qint64 AValue, qint64 ADivisor) {
    return AValue >= 0 ? AValue / ADivisor : -((-AValue + ADivisor - 1) / ADivisor);
}

// One engine run whose zone day is the UT stretch [WindowStart, WindowStart + 1 day):
// the fixed offset Offset on the date whose naive midnight is Midnight.
struct TDayRun {
    TLumivoData Data;
    int Offset;
};

TDayRun RunDay(double ALat, double ALon, double AHeight, QDate ADate, int AOffset, double ADeltaT) {
    TDayRun Run{{}, AOffset};
    CalcLumivoDataSeconds(ALat, ALon, AHeight, DateToDateTime(ADate), AOffset, ADeltaT, Run.Data);
    return Run;
}

// The instant (seconds since the epoch, fraction kept) of zone hours AHours of
// a run with offset AOffset on the date whose naive midnight is AMidnight.
double InstantOf(qint64 AMidnight, int AOffset, double AHours) {
    return static_cast<double>(AMidnight - AOffset) + AHours * 3600;
}

int OffsetAtInstant(const QTimeZone& AZone, double AInstant) {
    return AZone.offsetFromUtc(
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::floor(AInstant)), QTimeZone::utc()));
}

// Whether the zone's offset changes somewhere inside the day.
bool SwitchesWithin(const QTimeZone& AZone, const TZoneDay& ADay) {
    if (!AZone.hasTransitions()) {
        return false;
    }
    const QTimeZone::OffsetData Next = AZone.nextTransition(ADay.Start);
    return Next.atUtc.isValid() && Next.atUtc < ADay.End;
}

// The seconds since the epoch of ADate's midnight read as UT.
qint64 NaiveMidnight(QDate ADate) {
    return (ADate.toJulianDay() - EpochJulianDay) * SecondsPerDay;
}

// A zone's calendar day around a moment: the naive midnight of its date, its
// first instant and the first instant of the next date, the moment's offset
// and whether the offset changes inside the day.
struct TDayFrame {
    qint64 Midnight;
    qint64 DayStart;
    qint64 DayEnd;
    int MomentOffset;
    bool Switches;
};

// The events of the zone's day in AData (the engine's record for the moment
// of ADate with the moment's offset): each in the wall-clock hours of the
// offset AOffsetAt gives at its instant, NaN when it lies outside the day.
template <class TOffsetAt>
void PlaceEventsInDay(double ALat, double ALon, double AHeight, QDate ADate, double ADeltaT,
                      const TDayFrame& AFrame, const TOffsetAt& AOffsetAt, TLumivoData& AData,
                      std::array<int, ZonedEventCount>& AEventOffsets) {
    // The engine's zone day for offset o is the UT stretch from the naive
    // midnight minus o, 24 hours long. The run whose stretch starts where the
    // zone's day starts holds the day's earliest events; a 25-hour day needs
    // a second run whose stretch ends where the day ends, for the last hour.
    const int MomentOffset = AFrame.MomentOffset;
    const int StartOffset = static_cast<int>(AFrame.Midnight - AFrame.DayStart);
    const int EndOffset = static_cast<int>(AFrame.Midnight + SecondsPerDay - AFrame.DayEnd);
    const bool Ordinary = StartOffset == MomentOffset && EndOffset == MomentOffset;
    if (Ordinary && !AFrame.Switches) {
        // The engine's zone day is the zone's: its events stand as they are.
        AEventOffsets.fill(MomentOffset);
        return;
    }

    TDayRun First{AData, MomentOffset};
    if (!Ordinary) {
        First = RunDay(ALat, ALon, AHeight, ADate, StartOffset, ADeltaT);
    }
    const bool Long = AFrame.DayEnd - AFrame.DayStart > SecondsPerDay;
    TDayRun Last{};
    if (Long) {
        Last = RunDay(ALat, ALon, AHeight, ADate, EndOffset, ADeltaT);
    }

    const auto DayStart = static_cast<double>(AFrame.DayStart);
    const auto DayEnd = static_cast<double>(AFrame.DayEnd);
    for (std::size_t i = 0; i < EventFields.size(); ++i) {
        double TLumivoData::*Field = EventFields[i].Field;
        const TDayRun* Run = &First;
        double Hours = First.Data.*Field;
        double Instant = InstantOf(AFrame.Midnight, First.Offset, Hours);
        if (!(Instant < DayEnd) && Long) {
            Run = &Last;
            Hours = Last.Data.*Field;
            Instant = InstantOf(AFrame.Midnight, Last.Offset, Hours);
        }
        if (!(Instant >= DayStart && Instant < DayEnd)) {
            AData.*Field = NaN;
            AEventOffsets[i] = MomentOffset;
            continue;
        }
        const int EventOffset = AOffsetAt(Instant);
        AEventOffsets[i] = EventOffset;
        // Unchanged (to the last bit) when the event's offset is the run's.
        AData.*Field =
            EventOffset == Run->Offset ? Hours : Hours + (EventOffset - Run->Offset) / 3600.0;
    }
}

} // namespace

const std::array<TZonedEventField, ZonedEventCount>& ZonedEventFields() {
    return EventFields;
}

QDateTime TZonedLumivoData::EventTime(int AIndex) const {
    const double Hours = Data.*EventFields[static_cast<std::size_t>(AIndex)].Field;
    if (!std::isfinite(Hours) || !Day.Start.isValid()) {
        return {};
    }
    const qint64 WallSeconds = WallClockSeconds(Hours);
    const QDate Date = Moment.Moment.date();
    const qint64 Midnight = QDateTime(Date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    const qint64 Instant =
        Midnight + WallSeconds - EventOffsetSeconds[static_cast<std::size_t>(AIndex)];
    return QDateTime::fromSecsSinceEpoch(Instant, Day.Start.timeZone());
}

qint64 WallClockSeconds(double AHours) {
    const double Scaled = AHours * 3600000.0;
    // Well inside 2^52 adding and taking away 2^52 rounds to the nearest whole
    // number, ties to even, as nearbyint does; and the whole milliseconds'
    // quotient by 1000 is below 2^40, far from rounding up to the next second.
    constexpr double Whole = 0x1p52;
    constexpr double Small = 0x1p40;
    if (Scaled >= 0 && Scaled < Small) {
        return static_cast<qint64>((Scaled + Whole) - Whole) / 1000;
    }
    if (Scaled < 0 && Scaled > -Small) {
        const auto MSecs = static_cast<qint64>((Scaled - Whole) + Whole);
        return FloorDivide(MSecs, 1000);
    }
    const double MSecs = std::nearbyint(Scaled);
    return static_cast<qint64>(std::floor(MSecs / 1000));
}

TOffsetText MakeOffsetText(int ASeconds) {
    TOffsetText Offset{ASeconds, 0, {}};
    Offset.Length = WriteZoneOffsetText(ASeconds, Offset.Text);
    return Offset;
}

int WriteLocalIsoText(QDate ADate, double AHours, int AOffsetSeconds, char* AOut,
                      const char* ADateText) {
    return WriteLocalIsoText(ADate, AHours, MakeOffsetText(AOffsetSeconds), AOut, ADateText);
}

namespace {

// "yyyy-MM-dd" of ADate written digit by digit; false (nothing of use
// written) for the years it does not write with four digits.
[[gnu::noinline]] bool WriteIsoDate(QDate ADate, char* AOut) {
    // One calendar conversion for all three parts (each of year(), month()
    // and day() makes its own).
    int Year = 0;
    int Month = 0;
    int Day = 0;
    ADate.getDate(&Year, &Month, &Day);
    if (!ADate.isValid() || Year < 1 || Year > 9999) {
        return false;
    }
    const auto Put = [AOut](int At, int Value, int Width) {
        for (int i = Width - 1; i >= 0; --i, Value /= 10) {
            AOut[At + i] = static_cast<char>('0' + Value % 10);
        }
    };
    Put(0, Year, 4);
    AOut[4] = '-';
    Put(5, Month, 2);
    AOut[7] = '-';
    Put(8, Day, 2);
    return true;
}

// The whole text through Qt, for the years beyond four digits.
[[gnu::noinline]] int WriteWideIsoText(QDate ADate, qint64 ASeconds, const TOffsetText& AOffset,
                                       char* AOut) {
    const QDateTime Wall = QDateTime(ADate, QTime(0, 0), QTimeZone::utc()).addSecs(ASeconds);
    const QByteArray Text =
        (Wall.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + ZoneOffsetText(AOffset.Seconds))
            .toLatin1();
    const auto Length = static_cast<int>(std::min<qsizetype>(Text.size(), LocalIsoTextMax));
    std::memcpy(AOut, Text.constData(), static_cast<std::size_t>(Length));
    return Length;
}

// The text of times on other dates and of hours beyond the day, apart
// from the common way.
[[gnu::noinline]] int WriteOtherIsoText(QDate ADate, double AHours, const TOffsetText& AOffset,
                                        char* AOut, const char* ADateText) {
    if (!std::isfinite(AHours) || !ADate.isValid()) {
        return 0;
    }
    const qint64 Seconds = WallClockSeconds(AHours);
    // Whole days and the seconds of the day, both as QDateTime::addSecs counts them.
    const qint64 Days = FloorDivide(Seconds, SecondsPerDay);
    const qint64 InDay = Seconds - Days * SecondsPerDay;
    if (Days == 0 && ADateText != nullptr) {
        std::memcpy(AOut, ADateText, 10);
    } else if (!WriteIsoDate(ADate.addDays(Days), AOut)) {
        return WriteWideIsoText(ADate, Seconds, AOffset, AOut);
    }
    AOut[10] = 'T';
    LumivoEngine::PutClockOfSecond(AOut + 11, static_cast<unsigned>(InDay));
    std::memcpy(AOut + 19, AOffset.Text, sizeof AOffset.Text);
    return 19 + AOffset.Length;
}

} // namespace

int WriteLocalIsoText(QDate ADate, double AHours, const TOffsetText& AOffset, char* AOut,
                      const char* ADateText) {
    // Most events lie on the date itself, whose text the caller has: hours
    // whose whole milliseconds stay below one day are its seconds straight
    // (as WallClockSeconds takes them), without the days' split.
    const double Scaled = AHours * 3600000.0;
    if (ADateText != nullptr && Scaled >= 0 && Scaled < 86399999.5) {
        constexpr double Whole = 0x1p52;
        const auto MSecs = static_cast<unsigned>(static_cast<qint64>((Scaled + Whole) - Whole));
        std::memcpy(AOut, ADateText, 10);
        AOut[10] = 'T';
        LumivoEngine::PutClockOfSecond(AOut + 11, MSecs / 1000);
        std::memcpy(AOut + 19, AOffset.Text, sizeof AOffset.Text);
        return 19 + AOffset.Length;
    }
    return WriteOtherIsoText(ADate, AHours, AOffset, AOut, ADateText);
}

QString LocalIsoText(QDate ADate, double AHours, int AOffsetSeconds) {
    char Text[LocalIsoTextMax];
    return QString::fromLatin1(Text, WriteLocalIsoText(ADate, AHours, AOffsetSeconds, Text));
}

TZonedLumivoData CalcZonedLumivoData(double ALat, double ALon, double AHeight, QDate ADate,
                                     QTime ATime, const TZoneSpec& AZone, double ADeltaT,
                                     TLumivoAlmanac* AAlmanac) {
    TZonedLumivoData R{};
    R.Moment = ResolveLocalTime(AZone, ADate, ATime);
    if (!R.Moment.Moment.isValid()) {
        CalcLumivoDataSeconds(ALat, ALon, AHeight, NaN, 0, ADeltaT, R.Data);
        R.EventOffsetSeconds.fill(0);
        return R;
    }
    // A time moved forward over a gap at midnight lies on the next date:
    // its events are that date's.
    const QDate Date = R.Moment.Moment.date();
    R.Day = ZoneDayOf(AZone, Date);
    const int MomentOffset = R.Moment.OffsetSeconds;
    const TDateTime Moment = ComposeDateTime(Date, R.Moment.Moment.time());
    if (AAlmanac) {
        CalcLumivoAlmanacDay(*AAlmanac, ALat, ALon, AHeight, Moment, MomentOffset, ADeltaT, R.Data);
    } else {
        CalcLumivoDataSeconds(ALat, ALon, AHeight, Moment, MomentOffset, ADeltaT, R.Data);
    }

    const QTimeZone& Zone = AZone.TimeZone();
    const TDayFrame Frame{NaiveMidnight(Date), R.Day.Start.toSecsSinceEpoch(),
                          R.Day.End.toSecsSinceEpoch(), MomentOffset, SwitchesWithin(Zone, R.Day)};
    PlaceEventsInDay(
        ALat, ALon, AHeight, Date, ADeltaT, Frame,
        [&Zone](double AInstant) { return OffsetAtInstant(Zone, AInstant); }, R.Data,
        R.EventOffsetSeconds);
    return R;
}

namespace {

constexpr qint64 LookAround = 2 * SecondsPerDay;

// The instants of the run's zone offsets: from two days before the first
// year's start to two days after the year after the last, so that each
// year's lowest offset is read from them too.
qint64 RunStart(QDate AFirst) {
    return NaiveMidnight(QDate(AFirst.isValid() ? AFirst.year() : 1970, 1, 1)) - LookAround;
}

qint64 RunEnd(QDate ALast) {
    return NaiveMidnight(QDate(ALast.isValid() ? ALast.year() + 2 : 1971, 1, 1)) + LookAround;
}

// The naive instant of ATime on ADate, whole seconds as QDateTime::toSecsSinceEpoch counts them.
qint64 NaiveInstant(QDate ADate, QTime ATime) {
    const qint64 MSecs = NaiveMidnight(ADate) * 1000 + ATime.msecsSinceStartOfDay();
    return MSecs / 1000;
}

// Whether ADate lies near a switch in the years around 2038-01-19, where the
// zone files' 32-bit times end: there Qt's day starts can differ from its own
// switches for a while, so such dates take the zone's own answers.
bool NearTimeSeam(const TZoneOffsets& AOffsets, QDate ADate) {
    static const qint64 First = QDate(2037, 1, 1).toJulianDay();
    static const qint64 Last = QDate(2039, 12, 31).toJulianDay();
    const qint64 Day = ADate.toJulianDay();
    if (Day < First || Day > Last) {
        return false;
    }
    const qint64 Midnight = NaiveMidnight(ADate);
    return AOffsets.SwitchesBetween(Midnight - LookAround, Midnight + 3 * SecondsPerDay);
}

} // namespace

TZonedAlmanac::TZonedAlmanac(double ALat, double ALon, double AHeight, const TZoneSpec& AZone,
                             double ADeltaT, QDate AFirst, QDate ALast)
    : FLat(ALat), FLon(ALon), FHeight(AHeight), FZone(AZone), FDeltaT(ADeltaT),
      FOffsets(AZone.TimeZone(), RunStart(AFirst), RunEnd(ALast)) {}

void TZonedAlmanac::CalcDayFromZone(QDate ADate, QTime ATime, TZonedAlmanacDay& ADay) {
    const TZonedLumivoData Zoned =
        CalcZonedLumivoData(FLat, FLon, FHeight, ADate, ATime, FZone, FDeltaT, &FAlmanac);
    ADay.Data = Zoned.Data;
    ADay.Date = Zoned.Moment.Moment.date();
    ADay.Time = Zoned.Moment.Moment.time();
    ADay.OffsetSeconds = Zoned.Moment.OffsetSeconds;
    ADay.DaylightSaving = Zoned.Moment.DaylightSaving;
    ADay.EventOffsetSeconds = Zoned.EventOffsetSeconds;
}

bool TZonedAlmanac::TryDayStart(qint64 ANaiveMidnight, qint64& AStart) {
    if (!FDayStartKnown || FDayStartMidnight != ANaiveMidnight) {
        if (!FOffsets.TryDayStart(ANaiveMidnight, FDayStart)) {
            FDayStartKnown = false;
            return false;
        }
        FDayStartKnown = true;
        FDayStartMidnight = ANaiveMidnight;
    }
    AStart = FDayStart;
    return true;
}

int TZonedAlmanac::LowestOffset(QDate ADate) {
    // The year of the date before keeps its answer for all its dates.
    const qint64 Day = ADate.toJulianDay();
    if (Day >= FYearFirstDay && Day < FYearEndDay) {
        return FYearLowest;
    }
    const int Year = ADate.year();
    FYearFirstDay = QDate(Year, 1, 1).toJulianDay();
    FYearEndDay = QDate(Year + 1, 1, 1).toJulianDay();
    // The zone's own answer: around 2038 it can differ from its switches.
    FYearLowest = LowestZoneOffset(FZone, Year);
    return FYearLowest;
}

void TZonedAlmanac::CalcDay(QDate ADate, QTime ATime, TZonedAlmanacDay& ADay) {
    if (!FZone.IsNamed() || !ADate.isValid() || !ATime.isValid() || ATime.msec() != 0) {
        CalcDayFromZone(ADate, ATime, ADay);
        return;
    }
    const qint64 Naive = NaiveInstant(ADate, ATime);
    const qint64 NextMidnight = NaiveMidnight(ADate) + 2 * SecondsPerDay;
    if (!FOffsets.Covers(Naive - LookAround, NextMidnight + LookAround) ||
        NearTimeSeam(FOffsets, ADate)) {
        CalcDayFromZone(ADate, ATime, ADay);
        return;
    }
    // Most dates lie days away from any switch: one offset holds from two
    // days before the date's midnight to four days after it (inside what
    // Covers checked, around every instant the look-ups below ask about)
    // and answers them all, without searching the stretches.
    const qint64 Midnight = NaiveMidnight(ADate);
    const bool OneOffset =
        !FOffsets.SwitchesBetween(Midnight - LookAround, NextMidnight + LookAround);
    // ResolveLocalTime from the offsets read.
    const int Only = OneOffset ? FOffsets.OffsetAt(Midnight - LookAround) : 0;
    const qint64 Instant = OneOffset ? Naive - Only : FOffsets.FirstInstantOf(Naive);
    const int MomentOffset = OneOffset ? Only : FOffsets.OffsetAt(Instant);
    const qint64 Wall = Instant + MomentOffset;
    const qint64 WallDays = FloorDivide(Wall, SecondsPerDay);
    const QDate Date = QDate::fromJulianDay(EpochJulianDay + WallDays);
    const QTime Time =
        QTime::fromMSecsSinceStartOfDay(static_cast<int>(Wall - WallDays * SecondsPerDay) * 1000);
    // The zone day of the moment's date; with one offset its midnights are
    // read once each, as TryDayStart would find and keep them.
    qint64 DayStart = 0;
    qint64 DayEnd = 0;
    if (OneOffset) {
        DayStart = NaiveMidnight(Date) - MomentOffset;
        DayEnd = DayStart + SecondsPerDay;
        FDayStartKnown = true;
        FDayStartMidnight = NaiveMidnight(Date) + SecondsPerDay;
        FDayStart = DayEnd;
    } else if (!TryDayStart(NaiveMidnight(Date), DayStart) ||
               !TryDayStart(NaiveMidnight(Date) + SecondsPerDay, DayEnd)) {
        CalcDayFromZone(ADate, ATime, ADay);
        return;
    }
    ADay.Date = Date;
    ADay.Time = Time;
    ADay.OffsetSeconds = MomentOffset;
    ADay.DaylightSaving = MomentOffset > LowestOffset(Date);
    CalcLumivoAlmanacDay(FAlmanac, FLat, FLon, FHeight, ComposeDateTime(Date, Time), MomentOffset,
                         FDeltaT, ADay.Data);
    const TDayFrame Frame{NaiveMidnight(Date), DayStart, DayEnd, MomentOffset,
                          !OneOffset && FOffsets.SwitchesBetween(DayStart, DayEnd)};
    PlaceEventsInDay(
        FLat, FLon, FHeight, Date, FDeltaT, Frame,
        [this](double AInstant) {
            return FOffsets.OffsetAt(static_cast<qint64>(std::floor(AInstant)));
        },
        ADay.Data, ADay.EventOffsetSeconds);
}
