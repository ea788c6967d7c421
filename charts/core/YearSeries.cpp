// The year's columns, their bands and the phases of the Moon.
#include "charts/core/YearSeries.h"

#include "engine/Horizon.h"
#include "places/ZoneDay.h"
#include "places/ZoneTime.h"
#include "platform/DateTimeUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr qint64 SecondsPerDay = 86400;
constexpr double FullMoonElongation = 180;

qint64 SecondsOfHours(double AHours) {
    return std::clamp(std::llround(AHours * 3600), qint64(0), SecondsPerDay);
}

// One altitude the Sun passes: its crossings in the record (the morning one
// upwards, the evening one downwards, either may be missing) and the side the
// Sun is on at the record's own time.
struct TLevelTimes {
    double Morning; // hours or NaN
    double Evening;
    bool AboveAtRecord;
    bool HasCrossing() const { return std::isfinite(Morning) || std::isfinite(Evening); }
};

// The side at ASeconds: the record's side, changed by the crossings between
// the record's time and ASeconds. When the model misses one of a pair of
// crossings near the poles, this keeps the side the record's altitude shows.
bool IsAbove(const TLevelTimes& ALevel, qint64 ASeconds, qint64 ARecordSeconds) {
    bool above = ALevel.AboveAtRecord;
    struct TPass {
        double Hours;
        bool Up;
    };
    std::array<TPass, 2> passes = {{{ALevel.Morning, true}, {ALevel.Evening, false}}};
    if (passes[1].Hours < passes[0].Hours)
        std::swap(passes[0], passes[1]);
    if (ASeconds >= ARecordSeconds) {
        for (const TPass& pass : passes) {
            const qint64 at = std::isfinite(pass.Hours) ? SecondsOfHours(pass.Hours) : -1;
            if (at > ARecordSeconds && at <= ASeconds)
                above = pass.Up;
        }
    } else {
        for (auto it = passes.rbegin(); it != passes.rend(); ++it) {
            const qint64 at = std::isfinite(it->Hours) ? SecondsOfHours(it->Hours) : -1;
            if (at > ASeconds && at <= ARecordSeconds)
                above = !it->Up;
        }
    }
    return above;
}

// The four altitudes, darkest first. A level the Sun does not cross while it
// crosses a darker one lies above it all day; the record's altitude close to
// such a level does not decide.
std::array<TLevelTimes, 4> LevelsOf(const TLumivoData& R) {
    const double horizon = SunRiseSetAltitude(R);
    std::array<TLevelTimes, 4> levels = {
        {{R.SunAstronomicalTwilightMorning, R.SunAstronomicalTwilightEvening,
          R.SunAlt >= TwilightAltitudes[0]},
         {R.SunNauticalTwilightMorning, R.SunNauticalTwilightEvening,
          R.SunAlt >= TwilightAltitudes[1]},
         {R.SunCivilTwilightMorning, R.SunCivilTwilightEvening, R.SunAlt >= TwilightAltitudes[2]},
         {R.SunRise, R.SunSet, R.SunAlt >= horizon}}};
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (!levels[i].HasCrossing() && levels[i - 1].HasCrossing())
            levels[i].AboveAtRecord = false;
    }
    return levels;
}

// The brightest band whose level the Sun is above, each level counting only
// where the darker ones are passed too.
TSkyBand BandAt(const std::array<TLevelTimes, 4>& ALevels, qint64 ASeconds, qint64 ARecordSeconds) {
    int band = 0;
    while (band < static_cast<int>(ALevels.size()) &&
           IsAbove(ALevels[static_cast<std::size_t>(band)], ASeconds, ARecordSeconds))
        ++band;
    return static_cast<TSkyBand>(band);
}

// An ordinary date of the zone shares the searched days with its neighbours;
// a date on which the zone switches goes through the zoned calculation, which
// gives each event the offset of its own instant.
TLumivoData YearRecord(const TChartInput& AInput, QDate ADate, TLumivoAlmanac& AAlmanac) {
    const QTime time(YearRecordHour, 0);
    int offset = AInput.Zone.FixedSeconds();
    if (AInput.Zone.IsNamed()) {
        const TZoneDay day = ZoneDayOf(AInput.Zone, ADate);
        offset = ResolveLocalTime(AInput.Zone, ADate, time).OffsetSeconds;
        if (day.Seconds() != SecondsPerDay || day.Start.offsetFromUtc() != offset)
            return CalcChartRecord(AInput, ADate, time).Data;
    }
    TLumivoData data{};
    CalcLumivoAlmanacDay(AAlmanac, AInput.Lat, AInput.Lon, AInput.Height,
                         ComposeDateTime(ADate, time), offset, AInput.DeltaT, data);
    return data;
}

std::vector<TMoonPhaseMark> FindPhases(const std::vector<double>& AElongations) {
    // AElongations[i] is the Moon's elongation at noon of day i - 1 of the
    // year: one day before the first column and one after the last.
    std::vector<TMoonPhaseMark> marks;
    const int columns = static_cast<int>(AElongations.size()) - 2;
    for (int i = 0; i + 1 < static_cast<int>(AElongations.size()); ++i) {
        const double a = AElongations[static_cast<std::size_t>(i)];
        double b = AElongations[static_cast<std::size_t>(i) + 1];
        if (b < a)
            b += 360; // the elongation went past 360: a new moon
        for (double target : {FullMoonElongation, 360.0}) {
            if (!(a < target && target <= b))
                continue;
            const double f = (target - a) / (b - a);
            const int day = i - 1 + (f >= 0.5 ? 1 : 0);
            if (day >= 0 && day < columns)
                marks.push_back({day, target == 360.0 ? TMoonPhaseEvent::mpNewMoon
                                                      : TMoonPhaseEvent::mpFullMoon});
        }
    }
    return marks;
}

} // namespace

std::vector<TBandSpan> ColumnBands(const TLumivoData& ARecord) {
    const std::array<TLevelTimes, 4> levels = LevelsOf(ARecord);
    const QTime recordTime = DateTimeToTime(ARecord.DateTime);
    const qint64 recordSeconds = recordTime.msecsSinceStartOfDay() / 1000;
    // The band can change only at a crossing: test each piece between them.
    std::vector<qint64> edges = {0, SecondsPerDay};
    for (const TLevelTimes& level : levels) {
        for (double hours : {level.Morning, level.Evening}) {
            if (std::isfinite(hours))
                edges.push_back(SecondsOfHours(hours));
        }
    }
    std::sort(edges.begin(), edges.end());
    std::vector<TBandSpan> spans;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i] < edges[i + 1])
            AppendBandSpan(spans, edges[i], edges[i + 1], BandAt(levels, edges[i], recordSeconds));
    }
    return spans;
}

TYearChartData CalcYearChart(const TChartInput& AInput) {
    TYearChartData data;
    data.Input = AInput;
    data.Year = AInput.Date.year();
    const QDate first(data.Year, 1, 1);
    const int count = first.daysInYear();
    data.Days.reserve(static_cast<std::size_t>(count));
    TLumivoAlmanac almanac{};
    std::vector<double> elongations;
    elongations.reserve(static_cast<std::size_t>(count) + 2);
    for (int i = -1; i <= count; ++i) {
        const QDate date = first.addDays(i);
        const TLumivoData record = YearRecord(AInput, date, almanac);
        elongations.push_back(record.MoonAge);
        if (i < 0 || i == count)
            continue;
        TYearDay day{date, record, ColumnBands(record), 0};
        day.DayLength = SecondsInBand(day.Bands, TSkyBand::sbDay);
        data.Days.push_back(std::move(day));
    }
    data.Phases = FindPhases(elongations);
    data.ChosenIndex = std::max(0, YearDayIndex(data, AInput.Date));
    return data;
}

int YearDayIndex(const TYearChartData& AData, const QDate& ADate) {
    if (AData.Days.empty() || ADate.year() != AData.Year)
        return -1;
    return static_cast<int>(AData.Days.front().Date.daysTo(ADate));
}
