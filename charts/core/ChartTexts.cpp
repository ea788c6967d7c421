// The texts of the charts, in the program's language.
#include "charts/core/ChartTexts.h"

#include "format/DisplayTable.h"
#include "format/EventStates.h"
#include "format/NumberUtils.h"
#include "places/ZoneOffsetText.h"
#include "places/ZoneTime.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 SecondsPerMinute = 60;
constexpr qint64 SecondsPerHour = 3600;

// Dates are written with the month and day names of the program's language.
QLocale German() {
    // The choice follows the program's language, not the system's locale; any language other than
    // English gets German names.
    if (CurrentLanguage() == TLvLanguage::llEnglish)
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::German, QLocale::Germany);
}

// The window's own text of a result field, e.g. «12,34» for the Sun's elevation.
QString FieldText(const char* AControlName, const TLumivoData& AData) {
    // A control name that the table doesn't know gives an empty text, which leaves a gap in the
    // tooltip line.
    const TDisplayField* field = FindDisplayField(QLatin1String(AControlName));
    return field != nullptr ? DisplayText(*field, AData) : QString();
}

QString BodyLine(const QString& ABody, const QString& AAlt, const QString& AAz) {
    return QCoreApplication::translate("ChartTexts", "%1: Höhe %2°, Azimut %3°")
        .arg(ABody, AAlt, AAz);
}

// The words why the record has no time for the event AFieldName; empty when it has one.
QString StateOf(const TLumivoData& ARecord, const char* AFieldName) {
    // The field name is the key to the event table. An unknown name also gives an empty text, so
    // callers can't tell it from an event that has its time.
    const TDayEvent* event = FindDayEvent(QLatin1String(AFieldName));
    return event != nullptr ? EventStateText(*event, ARecord) : QString();
}

// «Aufgang 04:43», or «Aufgang: kein Mondaufgang an diesem Tag».
QString EventPart(const QString& ALabel, const TLumivoData& ARecord, const char* AFieldName) {
    // The state decides the form: a reason follows the label after a colon, a time follows it
    // directly.
    const QString state = StateOf(ARecord, AFieldName);
    if (!state.isEmpty())
        return QStringLiteral("%1: %2").arg(ALabel, state);
    // An empty state is taken to mean that the record has the time. The table entry's member
    // pointer reads it from the record, so AFieldName must be a name that FindDayEvent knows.
    const TDayEvent* event = FindDayEvent(QLatin1String(AFieldName));
    return QStringLiteral("%1 %2").arg(ALabel, ShortTimeText(ARecord.*event->Time));
}

// Two events through one altitude, or the one reason both are missing:
// «Sonnenaufgang 04:43, Untergang 21:33», «Sonne ganztägig unter dem Horizont».
QString PairText(const QString& ABody, const QString& AFirst, const QString& ASecond,
                 const TLumivoData& ARecord, const char* AFirstField, const char* ASecondField) {
    // The reasons are joined into one only if they are equal and not empty: two events that both
    // have times also compare equal, with empty texts. If just one is missing, or the reasons
    // differ, each event gets its own part, such as «Sonnenaufgang 04:43, Untergang: …».
    const QString first = StateOf(ARecord, AFirstField);
    if (!first.isEmpty() && first == StateOf(ARecord, ASecondField))
        return QStringLiteral("%1 %2").arg(ABody, first);
    return EventPart(AFirst, ARecord, AFirstField) + QStringLiteral(", ") +
           EventPart(ASecond, ARecord, ASecondField);
}

// Rise, set and the day length.
QString SunText(const TLumivoData& ARecord, qint64 ADayLength) {
    // The day length is added whether or not the Sun rises or sets, so a day without any daylight
    // names the reason and then 0:00 h. «Sonne» appears only in the joined form of PairText;
    // otherwise the event labels name the body.
    return PairText(QCoreApplication::translate("ChartTexts", "Sonne"),
                    QCoreApplication::translate("ChartTexts", "Sonnenaufgang"),
                    QCoreApplication::translate("ChartTexts", "Untergang"), ARecord, "SunRise",
                    "SunSet") +
           QCoreApplication::translate("ChartTexts", ", Tageslänge %1 h")
               .arg(DurationText(ADayLength));
}

QString MoonText(const TLumivoData& ARecord) {
    // The second label is a bare «Untergang», which reads correctly only because «Mondaufgang»
    // stands before it. «Mond» itself is written only when both events are missing for the same
    // reason.
    return PairText(QCoreApplication::translate("ChartTexts", "Mond"),
                    QCoreApplication::translate("ChartTexts", "Mondaufgang"),
                    QCoreApplication::translate("ChartTexts", "Untergang"), ARecord, "MoonRise",
                    "MoonSet");
}

// The length of the day: from rise to set when the day has both in that
// order, else the time the sampled Sun spends in the day band.
qint64 DayLengthOf(const TDayChartData& AData) {
    const TLumivoData& r = AData.Record();
    // The times are decimal hours of the zone's day: 4.75 to 21.5 gives 16.75 hours, or 60300
    // seconds. A set before the rise would give a negative length, so that case is measured from
    // the sky bands, as is a day where either time is missing.
    if (std::isfinite(r.SunRise) && std::isfinite(r.SunSet) && r.SunSet >= r.SunRise)
        return std::llround((r.SunSet - r.SunRise) * SecondsPerHour);
    return SecondsInBand(AData.Bands, TSkyBand::sbDay);
}

// «Bürgerliche Dämmerung 03:59 – 22:17», or the words why a time is missing.
QString TwilightLine(TSkyBand ABand, const TLumivoData& ARecord, const char* AMorningField,
                     const char* AEveningField) {
    // The band name serves both as the body, when one reason covers both times, and as the start
    // of the first label. With both times present the line reads «Bürgerliche Dämmerung ab 03:59,
    // bis 22:17».
    return PairText(
        SkyBandName(ABand), SkyBandName(ABand) + QCoreApplication::translate("ChartTexts", " ab"),
        QCoreApplication::translate("ChartTexts", "bis"), ARecord, AMorningField, AEveningField);
}

// The sign is replaced by the letter of the hemisphere, and zero takes the positive one: -33.9 as
// a latitude becomes 33,9000° S. The letters are translated here, so callers must mark them with
// QT_TRANSLATE_NOOP for the translation tool to find them.
QString CoordinateText(double AValue, const char* APositive, const char* ANegative) {
    return QStringLiteral("%1° %2").arg(
        NumFloatToStr(std::fabs(AValue), TNumFloatFormat::ffFixed, 12, 4),
        QCoreApplication::translate("ChartTexts", AValue < 0 ? ANegative : APositive));
}

} // namespace

QString SkyBandName(TSkyBand ABand) {
    // There is no default branch, so a compiler can warn when a new band lacks a name. The empty
    // text at the end is reached only by a value outside the listed ones.
    switch (ABand) {
    case TSkyBand::sbNight:
        return QCoreApplication::translate("ChartTexts", "Nacht");
    case TSkyBand::sbAstronomical:
        return QCoreApplication::translate("ChartTexts", "Astronomische Dämmerung");
    case TSkyBand::sbNautical:
        return QCoreApplication::translate("ChartTexts", "Nautische Dämmerung");
    case TSkyBand::sbCivil:
        return QCoreApplication::translate("ChartTexts", "Bürgerliche Dämmerung");
    case TSkyBand::sbDay:
        return QCoreApplication::translate("ChartTexts", "Tag");
    }
    return {};
}

QString ChartEventName(TChartEvent AEvent) {
    // Full names that stand alone, unlike the short labels that PairText combines. As in
    // SkyBandName, a missing default lets the compiler point out an event without a name.
    switch (AEvent) {
    case TChartEvent::ceAstronomicalMorning:
        return QCoreApplication::translate("ChartTexts", "Astronomische Morgendämmerung");
    case TChartEvent::ceNauticalMorning:
        return QCoreApplication::translate("ChartTexts", "Nautische Morgendämmerung");
    case TChartEvent::ceCivilMorning:
        return QCoreApplication::translate("ChartTexts", "Bürgerliche Morgendämmerung");
    case TChartEvent::ceSunRise:
        return QCoreApplication::translate("ChartTexts", "Sonnenaufgang");
    case TChartEvent::ceSunTransit:
        return QCoreApplication::translate("ChartTexts", "Höchststand der Sonne");
    case TChartEvent::ceSunSet:
        return QCoreApplication::translate("ChartTexts", "Sonnenuntergang");
    case TChartEvent::ceCivilEvening:
        return QCoreApplication::translate("ChartTexts", "Bürgerliche Abenddämmerung");
    case TChartEvent::ceNauticalEvening:
        return QCoreApplication::translate("ChartTexts", "Nautische Abenddämmerung");
    case TChartEvent::ceAstronomicalEvening:
        return QCoreApplication::translate("ChartTexts", "Astronomische Abenddämmerung");
    case TChartEvent::ceMoonRise:
        return QCoreApplication::translate("ChartTexts", "Mondaufgang");
    case TChartEvent::ceMoonTransit:
        return QCoreApplication::translate("ChartTexts", "Höchststand des Mondes");
    case TChartEvent::ceMoonSet:
        return QCoreApplication::translate("ChartTexts", "Monduntergang");
    }
    return {};
}

QString MoonPhaseEventName(TMoonPhaseEvent AEvent) {
    // Anything other than a new moon is named a full moon, so a further kind of phase event would
    // need its own branch here.
    return AEvent == TMoonPhaseEvent::mpNewMoon
               ? QCoreApplication::translate("ChartTexts", "Neumond")
               : QCoreApplication::translate("ChartTexts", "Vollmond");
}

QString ShortTimeText(double AHours) {
    return QString::fromStdString(HoursToTimeStr(true, AHours));
}

QString DurationText(qint64 ASeconds) {
    // Negative durations count as zero, and the rest is rounded to the nearest minute by adding
    // half of one before the division: 60569 seconds give 16:49, 60570 give 16:50. Hours aren't
    // wrapped, so 86400 seconds read 24:00.
    const qint64 minutes =
        (std::max<qint64>(ASeconds, 0) + SecondsPerMinute / 2) / SecondsPerMinute;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QStringList DayStateTexts(const TLumivoData& ARecord) {
    QStringList texts;
    // Collects the reasons for one body and adds at most one line to texts.
    const auto add = [&](const QString& ABody, std::initializer_list<const char*> AFields) {
        QStringList words;
        for (const char* field : AFields) {
            const QString state = StateOf(ARecord, field);
            // The events of a body can share one reason, such as staying below the horizon all
            // day, which should be written once.
            if (!state.isEmpty() && !words.contains(state))
                words.append(state);
        }
        // A body with all its times adds no line, so the list is empty on an ordinary day.
        if (!words.isEmpty())
            texts.append(QStringLiteral("%1: %2").arg(ABody, words.join(QStringLiteral(", "))));
    };
    add(QCoreApplication::translate("ChartTexts", "Sonne"), {"SunRise", "SunTransit", "SunSet"});
    add(QCoreApplication::translate("ChartTexts", "Mond"), {"MoonRise", "MoonTransit", "MoonSet"});
    return texts;
}

QString DaySummary(const TDayChartData& AData) {
    // The day length comes from DayLengthOf, so it stays available on days without a sunrise or
    // sunset.
    return SunText(AData.Record(), DayLengthOf(AData)) + QStringLiteral("; ") +
           MoonText(AData.Record());
}

QString YearSummary(const TYearChartData& AData) {
    // Must come first: without days, the iterators found below would point past the end, and there
    // would be no chosen day to read.
    if (AData.Days.empty())
        return {};
    // On ties minmax_element gives the first of the smallest and the last of the largest. Where
    // several days last 24 hours, the last of them is therefore named as the longest.
    const auto [shortest, longest] = std::minmax_element(
        AData.Days.begin(), AData.Days.end(),
        [](const TYearDay& a, const TYearDay& b) { return a.DayLength < b.DayLength; });
    const QLocale german = German();
    // The date pattern is itself translated, so each language can set its own order of day and
    // month.
    const QString dayForm = QCoreApplication::translate("ChartTexts", "d. MMMM");
    // ChosenIndex is used without a check and must be a column of Days.
    const TYearDay& chosen = AData.Days[static_cast<std::size_t>(AData.ChosenIndex)];
    // All seven texts go into one call of arg, which fills the places in a single pass, so text
    // inserted earlier is never searched for place markers. That form takes only strings, hence
    // the conversion of the year.
    return QCoreApplication::translate(
               "ChartTexts", "%1: kürzester Tag %2 (%3 h), längster Tag %4 (%5 h); %6: %7")
        .arg(QString::number(AData.Year), german.toString(shortest->Date, dayForm),
             DurationText(shortest->DayLength), german.toString(longest->Date, dayForm),
             DurationText(longest->DayLength), german.toString(chosen.Date, dayForm),
             SunText(chosen.Record, chosen.DayLength));
}

QString DayToolTip(const TDayChartData& AData, qint64 ASeconds) {
    // The positions are calculated anew for this instant instead of being interpolated between
    // samples. The heading uses the same instant, so on a day with a clock change it shows the
    // clock time that belongs to the elapsed seconds.
    const QDateTime at = DayInstant(AData, ASeconds);
    const TLumivoData data = CalcPositionsAt(AData.Input, at);
    return QStringList{at.toString(QStringLiteral("HH:mm")),
                       BodyLine(QCoreApplication::translate("ChartTexts", "Sonne"),
                                FieldText("edSunElev", data), FieldText("edSunAzimut", data)),
                       BodyLine(QCoreApplication::translate("ChartTexts", "Mond"),
                                FieldText("edMoonElev", data), FieldText("edMoonAzimut", data))}
        .join(QLatin1Char('\n'));
}

QString YearToolTip(const TYearChartData& AData, int AIndex) {
    // An index outside the columns gives an empty text instead of reading past the days.
    if (AIndex < 0 || AIndex >= static_cast<int>(AData.Days.size()))
        return {};
    const TYearDay& day = AData.Days[static_cast<std::size_t>(AIndex)];
    const TLumivoData& r = day.Record;
    // The order of the lines is the order in the tooltip, with the twilights from the brightest to
    // the darkest. Each twilight line gives its reason when its times are missing, so the number
    // of lines doesn't depend on the latitude.
    QStringList lines = {
        German().toString(day.Date,
                          QCoreApplication::translate("ChartTexts", "dddd, d. MMMM yyyy")),
        SunText(r, day.DayLength),
        TwilightLine(TSkyBand::sbCivil, r, "SunCivilTwilightMorning", "SunCivilTwilightEvening"),
        TwilightLine(TSkyBand::sbNautical, r, "SunNauticalTwilightMorning",
                     "SunNauticalTwilightEvening"),
        TwilightLine(TSkyBand::sbAstronomical, r, "SunAstronomicalTwilightMorning",
                     "SunAstronomicalTwilightEvening"),
        MoonText(r)};
    // Phases are kept apart from the days and refer to them by column, so the marks are searched
    // for this one. Most days add no line.
    for (const TMoonPhaseMark& phase : AData.Phases) {
        if (phase.DayIndex == AIndex)
            lines.append(MoonPhaseEventName(phase.Event));
    }
    return lines.join(QLatin1Char('\n'));
}

QString ChartCaption(const TChartInput& AInput) {
    // The offset can change with the date, so it is taken from the resolved moment. The caption
    // also writes that moment's date and time rather than the input's own fields, so that all
    // three belong together.
    const TZoneMoment moment = ResolveLocalTime(AInput.Zone, AInput.Date, AInput.Time);
    const QString offset = QStringLiteral("UTC") + ZoneOffsetText(moment.OffsetSeconds);
    // A named zone is written with its offset in brackets; otherwise the offset alone identifies
    // it.
    const QString zone =
        AInput.Zone.IsNamed() ? QStringLiteral("%1 (%2)").arg(AInput.Zone.Text(), offset) : offset;
    return QStringLiteral("%1, %2 · %3 · %4")
        .arg(CoordinateText(AInput.Lat, QT_TRANSLATE_NOOP("ChartTexts", "N"),
                            QT_TRANSLATE_NOOP("ChartTexts", "S")),
             CoordinateText(AInput.Lon, QT_TRANSLATE_NOOP("ChartTexts", "O"),
                            QT_TRANSLATE_NOOP("ChartTexts", "W")),
             German().toString(moment.Moment, QCoreApplication::translate(
                                                  "ChartTexts", "dddd, d. MMMM yyyy, HH:mm")),
             zone);
}
