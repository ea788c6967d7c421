// Sampling the day, placing the record's events and banding the sky.
#include "charts/core/DaySeries.h"

#include "engine/Horizon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A crossing inside one pair of samples. The time stays unrounded until the crossings of that pair
// are sorted, so that close ones keep their order.
struct TCrossing {
    double Seconds;
    TSkyBand After; // the band the Sun enters
};

double Interpolate(const TDaySample& A, const TDaySample& B, double TDaySample::*AValue,
                   double ASeconds) {
    // Two samples at the same second have no line between them; the first one's value is used
    // instead of dividing by zero.
    const double span = static_cast<double>(B.Seconds - A.Seconds);
    if (span <= 0)
        return A.*AValue;
    const double f = (ASeconds - static_cast<double>(A.Seconds)) / span;
    return A.*AValue + f * (B.*AValue - A.*AValue);
}

// The moment between A and B where the straight line from a0 to a1 meets ALevel.
std::optional<double> CrossingBetween(const TDaySample& A, const TDaySample& B, double a0,
                                      double a1, double ALevel) {
    // A value exactly on the level counts as above it, so a curve that passes through the level at
    // a sample is found in one of the two neighbouring pairs, not in both. The test also ensures
    // that a0 and a1 differ before the division.
    if ((a0 < ALevel) == (a1 < ALevel))
        return std::nullopt;
    // From -2 to 1 the level 0 is met at f = 2/3, which is 200 seconds after A if the samples are
    // 300 seconds apart.
    const double f = (ALevel - a0) / (a1 - a0);
    return static_cast<double>(A.Seconds) + f * static_cast<double>(B.Seconds - A.Seconds);
}

std::vector<TDaySample> SampleDay(const TChartInput& AInput, const TZoneDay& ADay) {
    // Stepping in UTC makes the samples evenly spaced in elapsed time, even when the zone's clock
    // changes during the day.
    const QDateTime startUtc = ADay.Start.toUTC();
    const qint64 length = ADay.Seconds();
    std::vector<TDaySample> samples;
    samples.reserve(static_cast<std::size_t>(length / DaySampleStep + 2));
    // The last step is shortened so that the end of the day is itself a sample: with a step of 600
    // and a length of 1500 the samples lie at 0, 600, 1200 and 1500. A length of zero gives one
    // sample.
    for (qint64 s = 0;; s = std::min(s + DaySampleStep, length)) {
        const TLumivoData data = CalcPositionsAt(AInput, startUtc.addSecs(s));
        samples.push_back({s, data.SunAlt, data.SunAz, data.MoonAlt, data.MoonAz});
        if (s == length)
            break;
    }
    return samples;
}

double MarkAltitude(const TDayChartData& AData, TChartEvent AEvent, qint64 ASeconds) {
    // Twilights, rises and sets are put at the altitude that defines them, so their marks lie
    // exactly on the level lines. Only the transits are read from the sampled curve, so Samples
    // and both horizons must be filled in before.
    switch (AEvent) {
    case TChartEvent::ceAstronomicalMorning:
    case TChartEvent::ceAstronomicalEvening:
        return TwilightAltitudes[0];
    case TChartEvent::ceNauticalMorning:
    case TChartEvent::ceNauticalEvening:
        return TwilightAltitudes[1];
    case TChartEvent::ceCivilMorning:
    case TChartEvent::ceCivilEvening:
        return TwilightAltitudes[2];
    case TChartEvent::ceSunRise:
    case TChartEvent::ceSunSet:
        return AData.SunHorizon;
    case TChartEvent::ceMoonRise:
    case TChartEvent::ceMoonSet:
        return AData.MoonHorizon;
    case TChartEvent::ceSunTransit:
        return SampleValueAt(AData.Samples, &TDaySample::SunAlt, static_cast<double>(ASeconds));
    case TChartEvent::ceMoonTransit:
        return SampleValueAt(AData.Samples, &TDaySample::MoonAlt, static_cast<double>(ASeconds));
    }
    return 0;
}

std::vector<TDayMark> PlaceMarks(const TDayChartData& AData) {
    std::vector<TDayMark> marks;
    const qint64 length = AData.Day().Seconds();
    for (int i = 0; i < ChartEventCount; ++i) {
        // The same number serves as the event and as the index for EventTime, so the order of
        // TChartEvent must match the record's event list.
        const auto event = static_cast<TChartEvent>(i);
        const double hours = EventHours(AData.Record(), event);
        // A time that isn't finite means the event doesn't happen on this day.
        if (!std::isfinite(hours))
            continue;
        const qint64 seconds = AData.Day().Start.secsTo(AData.Zoned.EventTime(i));
        // Events outside the day have no place on the time axis; both ends of the day still belong
        // to it.
        if (seconds < 0 || seconds > length)
            continue;
        marks.push_back({event, seconds, hours, MarkAltitude(AData, event, seconds)});
    }
    return marks;
}

std::vector<TBandSpan> BandDay(const std::vector<TDaySample>& ASamples, double AHorizon) {
    std::vector<TBandSpan> spans;
    if (ASamples.empty())
        return spans;
    const std::array<double, 4> levels = {TwilightAltitudes[0], TwilightAltitudes[1],
                                          TwilightAltitudes[2], AHorizon};
    // The band at the first sample opens the day. Each crossing then closes the current span and
    // sets the band for the next.
    TSkyBand current = SkyBandOf(ASamples.front().SunAlt, AHorizon);
    qint64 from = 0;
    std::vector<TCrossing> crossings;
    for (std::size_t i = 0; i + 1 < ASamples.size(); ++i) {
        const TDaySample& a = ASamples[i];
        const TDaySample& b = ASamples[i + 1];
        crossings.clear();
        for (double level : levels) {
            if (const auto at = CrossingBetween(a, b, a.SunAlt, b.SunAlt, level)) {
                // A rising Sun enters the band that begins at the level itself. A falling Sun
                // enters the one below, so SkyBandOf is asked about the next smaller number; the
                // level itself would give the band just left.
                const double entered =
                    b.SunAlt >= a.SunAlt
                        ? level
                        : std::nextafter(level, -std::numeric_limits<double>::infinity());
                crossings.push_back({*at, SkyBandOf(entered, AHorizon)});
            }
        }
        // The levels are tried from the lowest up, but a falling Sun meets the highest first.
        // Without sorting, one pair that crosses several levels would yield its bands in the wrong
        // order.
        std::sort(crossings.begin(), crossings.end(),
                  [](const TCrossing& x, const TCrossing& y) { return x.Seconds < y.Seconds; });
        for (const TCrossing& crossing : crossings) {
            const qint64 at = std::llround(crossing.Seconds);
            AppendBandSpan(spans, from, at, current);
            // Keeps the start of the next span from moving backwards.
            from = std::max(from, at);
            current = crossing.After;
        }
    }
    // Closes the last band at the end of the day; without any crossing this one span covers the
    // whole day.
    AppendBandSpan(spans, from, ASamples.back().Seconds, current);
    return spans;
}

} // namespace

bool IsMoonEvent(TChartEvent AEvent) {
    // Relies on the Moon's events standing last in TChartEvent; a Sun event added after them would
    // be taken for one of the Moon's.
    return AEvent >= TChartEvent::ceMoonRise;
}

double EventHours(const TLumivoData& ARecord, TChartEvent AEvent) {
    // The event's position in the enumeration selects the record's field, so both orders must
    // agree. The result isn't finite when the event is missing.
    return ARecord.*(ZonedEventFields()[static_cast<std::size_t>(AEvent)].Field);
}

TDayChartData CalcDayChart(const TChartInput& AInput) {
    // The steps build on each other: the record gives the day and the horizons, the marks need the
    // horizons and the samples for their altitudes, and the bands need the samples and the Sun's
    // horizon.
    TDayChartData data;
    data.Input = AInput;
    data.Zoned = CalcChartRecord(AInput, AInput.Date, AInput.Time);
    // Kept within the day so that the chosen time always has a place on the axis.
    data.ChosenSeconds = std::clamp(data.Day().Start.secsTo(data.Zoned.Moment.Moment), qint64(0),
                                    data.Day().Seconds());
    data.SunHorizon = SunRiseSetAltitude(data.Record());
    data.MoonHorizon = MoonRiseSetAltitude(data.Record());
    data.Samples = SampleDay(AInput, data.Day());
    data.Marks = PlaceMarks(data);
    data.Bands = BandDay(data.Samples, data.SunHorizon);
    return data;
}

std::vector<double> CrossingSeconds(const std::vector<TDaySample>& ASamples,
                                    double TDaySample::*AValue, double ALevel) {
    std::vector<double> result;
    // Comparing i + 1 with the size also covers an empty list, where size() - 1 would wrap around
    // to a huge number. The times come out in the order of the samples, unrounded.
    for (std::size_t i = 0; i + 1 < ASamples.size(); ++i) {
        const TDaySample& a = ASamples[i];
        const TDaySample& b = ASamples[i + 1];
        if (const auto at = CrossingBetween(a, b, a.*AValue, b.*AValue, ALevel))
            result.push_back(*at);
    }
    return result;
}

double SampleValueAt(const std::vector<TDaySample>& ASamples, double TDaySample::*AValue,
                     double ASeconds) {
    if (ASamples.empty())
        return std::nan("");
    // A binary search for the first sample at or after ASeconds, so the samples must be sorted by
    // time.
    const auto after = std::lower_bound(
        ASamples.begin(), ASamples.end(), ASeconds,
        [](const TDaySample& s, double t) { return static_cast<double>(s.Seconds) < t; });
    // Times before the first or after the last sample take that sample's value; the curve isn't
    // extended beyond its ends.
    if (after == ASamples.begin())
        return ASamples.front().*AValue;
    if (after == ASamples.end())
        return ASamples.back().*AValue;
    return Interpolate(*(after - 1), *after, AValue, ASeconds);
}

QDateTime DayInstant(const TDayChartData& AData, qint64 ASeconds) {
    // Adds elapsed seconds, not clock time: on a day when the clock goes back, two different
    // values of ASeconds can show the same time.
    return AData.Day().Start.addSecs(ASeconds);
}

std::optional<qint64> MarkSeconds(const TDayChartData& AData, TChartEvent AEvent) {
    // PlaceMarks leaves out events without a time or outside the day, so both cases end in an
    // empty result.
    for (const TDayMark& mark : AData.Marks) {
        if (mark.Event == AEvent)
            return mark.Seconds;
    }
    return std::nullopt;
}
