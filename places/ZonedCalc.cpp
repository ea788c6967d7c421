#include "places/ZonedCalc.h"

#include "places/ZoneOffsetText.h"
#include "platform/DateTimeUtils.h"

#include <QTimeZone>

#include <cmath>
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
    const double MSecs = std::nearbyint(AHours * 3600000.0);
    return static_cast<qint64>(std::floor(MSecs / 1000));
}

QString LocalIsoText(QDate ADate, double AHours, int AOffsetSeconds) {
    if (!std::isfinite(AHours) || !ADate.isValid()) {
        return {};
    }
    const qint64 Seconds = WallClockSeconds(AHours);
    // Whole days and the seconds of the day, both as QDateTime::addSecs counts them.
    const qint64 Days = Seconds >= 0 ? Seconds / 86400 : -((-Seconds + 86399) / 86400);
    const qint64 InDay = Seconds - Days * 86400;
    const QDate Date = ADate.addDays(Days);
    // One calendar conversion for all three parts (each of year(), month()
    // and day() makes its own).
    int Year = 0;
    int Month = 0;
    int Day = 0;
    Date.getDate(&Year, &Month, &Day);
    if (!Date.isValid() || Year < 1 || Year > 9999) {
        const QDateTime Wall = QDateTime(ADate, QTime(0, 0), QTimeZone::utc()).addSecs(Seconds);
        return Wall.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
               ZoneOffsetText(AOffsetSeconds);
    }
    // "yyyy-MM-ddTHH:mm:ss" written digit by digit: a JSON line has twelve of them.
    QChar Text[19 + ZoneOffsetTextMax];
    const auto Put = [&Text](int At, qint64 Value, int Width) {
        for (int i = Width - 1; i >= 0; --i, Value /= 10) {
            Text[At + i] = QLatin1Char(static_cast<char>('0' + Value % 10));
        }
    };
    Put(0, Year, 4);
    Text[4] = QLatin1Char('-');
    Put(5, Month, 2);
    Text[7] = QLatin1Char('-');
    Put(8, Day, 2);
    Text[10] = QLatin1Char('T');
    Put(11, InDay / 3600, 2);
    Text[13] = QLatin1Char(':');
    Put(14, InDay / 60 % 60, 2);
    Text[16] = QLatin1Char(':');
    Put(17, InDay % 60, 2);
    return QString(Text, 19 + WriteZoneOffsetText(AOffsetSeconds, Text + 19));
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

    // The engine's zone day for offset o is the UT stretch from the naive
    // midnight minus o, 24 hours long. The run whose stretch starts where the
    // zone's day starts holds the day's earliest events; a 25-hour day needs
    // a second run whose stretch ends where the day ends, for the last hour.
    const qint64 Midnight = QDateTime(Date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    const qint64 DayStart = R.Day.Start.toSecsSinceEpoch();
    const qint64 DayEnd = R.Day.End.toSecsSinceEpoch();
    const int StartOffset = static_cast<int>(Midnight - DayStart);
    const int EndOffset = static_cast<int>(Midnight + 86400 - DayEnd);
    const bool Ordinary = StartOffset == MomentOffset && EndOffset == MomentOffset;
    const QTimeZone& Zone = AZone.TimeZone();
    if (Ordinary && !SwitchesWithin(Zone, R.Day)) {
        // The engine's zone day is the zone's: its events stand as they are.
        R.EventOffsetSeconds.fill(MomentOffset);
        return R;
    }

    TDayRun First{R.Data, MomentOffset};
    if (!Ordinary) {
        First = RunDay(ALat, ALon, AHeight, Date, StartOffset, ADeltaT);
    }
    const bool Long = DayEnd - DayStart > 86400;
    TDayRun Last{};
    if (Long) {
        Last = RunDay(ALat, ALon, AHeight, Date, EndOffset, ADeltaT);
    }

    for (std::size_t i = 0; i < EventFields.size(); ++i) {
        double TLumivoData::*Field = EventFields[i].Field;
        const TDayRun* Run = &First;
        double Hours = First.Data.*Field;
        double Instant = InstantOf(Midnight, First.Offset, Hours);
        if (!(Instant < static_cast<double>(DayEnd)) && Long) {
            Run = &Last;
            Hours = Last.Data.*Field;
            Instant = InstantOf(Midnight, Last.Offset, Hours);
        }
        if (!(Instant >= static_cast<double>(DayStart) && Instant < static_cast<double>(DayEnd))) {
            R.Data.*Field = NaN;
            R.EventOffsetSeconds[i] = MomentOffset;
            continue;
        }
        const int EventOffset = OffsetAtInstant(Zone, Instant);
        R.EventOffsetSeconds[i] = EventOffset;
        // Unchanged (to the last bit) when the event's offset is the run's.
        R.Data.*Field =
            EventOffset == Run->Offset ? Hours : Hours + (EventOffset - Run->Offset) / 3600.0;
    }
    return R;
}
