/*
 * Explains why an event of the day has no time: it falls on another day, or the body stays above
 * or below the event's altitude all day. A constant table gives each event the record fields to
 * look at, the altitude to compare with and the three texts. EventState first looks at the times
 * in the record and only when the whole pair is missing compares altitudes, using the latitude and
 * declination to recognise a grazing body. EventStateText turns the state into a translated
 * sentence. The functions keep no state of their own.
 */
#include "format/EventStates.h"

#include <QCoreApplication>
#include <cmath>

namespace {

using D = TLumivoData;

// Shared by the rise, transit and set rows of both bodies, so the wording names neither Sun nor
// Moon.
constexpr const char* kAboveHorizon =
    QT_TRANSLATE_NOOP("EventStates", "ganztägig über dem Horizont");
constexpr const char* kBelowHorizon =
    QT_TRANSLATE_NOOP("EventStates", "ganztägig unter dem Horizont");

// The Sun's declination moves at most 0.4 degrees a day, the Moon's about 7;
// refraction lifts a body by at most 0.6 degrees.
constexpr double kSunMargin = 1.0;
// Each margin is the sum of the two effects named above: 0.4 + 0.6 = 1.0 for the Sun and 7 + 0.6 =
// 7.6 for the Moon.
constexpr double kMoonMargin = 7.6;

// Builds a rise, transit or set row. ARising and ASetting are the body's pair even in the transit
// row, where neither is the event's own time. The diameter is kept so that Threshold can lower the
// altitude by the body's radius.
constexpr TDayEvent Horizon(const char* AName, double D::*ATime, double D::*ARising,
                            double D::*ASetting, double D::*AAltitude, double D::*ADiameter,
                            const char* ANotThisDay) {
    // The altitude field tells the bodies apart and so selects declination and margin together;
    // any field other than SunAlt counts as the Moon.
    const bool sun = AAltitude == &D::SunAlt;
    return {AName,
            ATime,
            ARising,
            ASetting,
            AAltitude,
            0.0,
            ADiameter,
            ANotThisDay,
            kAboveHorizon,
            kBelowHorizon,
            sun ? &D::SunDec : &D::MoonDec,
            sun ? kSunMargin : kMoonMargin};
}

// Twilight concerns the Sun's centre, so no diameter is given and Threshold returns the altitude
// unchanged. ADepth is passed as a positive number and stored negated: 18 becomes -18 degrees.
constexpr TDayEvent Twilight(const char* AName, double D::*ATime, double D::*ARising,
                             double D::*ASetting, double ADepth, const char* ANotThisDay,
                             const char* AAbove, const char* ABelow) {
    return {AName,   ATime,       ARising, ASetting, &D::SunAlt, -ADepth,
            nullptr, ANotThisDay, AAbove,  ABelow,   &D::SunDec, kSunMargin};
}

// The Sun's events stand in the order of a usual day, from the first morning twilight to the last
// evening one, followed by the Moon's. Morning and evening rows of one depth name the same pair of
// times, which lets EventState see whether the other crossing took place.
const TDayEvent kEvents[] = {
    Twilight("SunAstronomicalTwilightMorning", &D::SunAstronomicalTwilightMorning,
             &D::SunAstronomicalTwilightMorning, &D::SunAstronomicalTwilightEvening, 18,
             QT_TRANSLATE_NOOP("EventStates", "keine astronomische Morgendämmerung an diesem Tag"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig höher als 18° unter dem Horizont"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig tiefer als 18° unter dem Horizont")),
    Twilight("SunNauticalTwilightMorning", &D::SunNauticalTwilightMorning,
             &D::SunNauticalTwilightMorning, &D::SunNauticalTwilightEvening, 12,
             QT_TRANSLATE_NOOP("EventStates", "keine nautische Morgendämmerung an diesem Tag"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig höher als 12° unter dem Horizont"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig tiefer als 12° unter dem Horizont")),
    Twilight("SunCivilTwilightMorning", &D::SunCivilTwilightMorning, &D::SunCivilTwilightMorning,
             &D::SunCivilTwilightEvening, 6,
             QT_TRANSLATE_NOOP("EventStates", "keine bürgerliche Morgendämmerung an diesem Tag"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig höher als 6° unter dem Horizont"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig tiefer als 6° unter dem Horizont")),
    Horizon("SunRise", &D::SunRise, &D::SunRise, &D::SunSet, &D::SunAlt, &D::SunDiameter,
            QT_TRANSLATE_NOOP("EventStates", "kein Sonnenaufgang an diesem Tag")),
    Horizon("SunTransit", &D::SunTransit, &D::SunRise, &D::SunSet, &D::SunAlt, &D::SunDiameter,
            QT_TRANSLATE_NOOP("EventStates", "kein Höchststand der Sonne an diesem Tag")),
    Horizon("SunSet", &D::SunSet, &D::SunRise, &D::SunSet, &D::SunAlt, &D::SunDiameter,
            QT_TRANSLATE_NOOP("EventStates", "kein Sonnenuntergang an diesem Tag")),
    Twilight("SunCivilTwilightEvening", &D::SunCivilTwilightEvening, &D::SunCivilTwilightMorning,
             &D::SunCivilTwilightEvening, 6,
             QT_TRANSLATE_NOOP("EventStates", "keine bürgerliche Abenddämmerung an diesem Tag"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig höher als 6° unter dem Horizont"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig tiefer als 6° unter dem Horizont")),
    Twilight("SunNauticalTwilightEvening", &D::SunNauticalTwilightEvening,
             &D::SunNauticalTwilightMorning, &D::SunNauticalTwilightEvening, 12,
             QT_TRANSLATE_NOOP("EventStates", "keine nautische Abenddämmerung an diesem Tag"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig höher als 12° unter dem Horizont"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig tiefer als 12° unter dem Horizont")),
    Twilight("SunAstronomicalTwilightEvening", &D::SunAstronomicalTwilightEvening,
             &D::SunAstronomicalTwilightMorning, &D::SunAstronomicalTwilightEvening, 18,
             QT_TRANSLATE_NOOP("EventStates", "keine astronomische Abenddämmerung an diesem Tag"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig höher als 18° unter dem Horizont"),
             QT_TRANSLATE_NOOP("EventStates", "ganztägig tiefer als 18° unter dem Horizont")),
    Horizon("MoonRise", &D::MoonRise, &D::MoonRise, &D::MoonSet, &D::MoonAlt, &D::MoonDiameter,
            QT_TRANSLATE_NOOP("EventStates", "kein Mondaufgang an diesem Tag")),
    Horizon("MoonTransit", &D::MoonTransit, &D::MoonRise, &D::MoonSet, &D::MoonAlt,
            &D::MoonDiameter,
            QT_TRANSLATE_NOOP("EventStates", "kein Höchststand des Mondes an diesem Tag")),
    Horizon("MoonSet", &D::MoonSet, &D::MoonRise, &D::MoonSet, &D::MoonAlt, &D::MoonDiameter,
            QT_TRANSLATE_NOOP("EventStates", "kein Monduntergang an diesem Tag")),
};

constexpr double kArcMinutesPerDegree = 60;

// The apparent altitude of the body's centre at the event.
double Threshold(const TDayEvent& AEvent, const TLumivoData& AData) {
    // A null diameter marks an event of the centre. Otherwise half the diameter, given in arc
    // minutes, is taken off, since rise and set are seen at the upper limb: 32' gives 0 - 32 / 2 /
    // 60, about -0.27 degrees.
    if (!AEvent.Diameter)
        return AEvent.EventAltitude;
    return AEvent.EventAltitude - AData.*AEvent.Diameter / 2 / kArcMinutesPerDegree;
}

// The highest and the lowest altitude of a body's centre over a day at a
// fixed declination, in degrees, without refraction.
struct TCulminations {
    double Upper, Lower;
};

// Holds for both hemispheres, with north positive. At latitude 52 and declination 23.4 the upper
// value is 90 - 28.6 = 61.4 and the lower 75.4 - 90 = -14.6, so the Sun doesn't get down to -18
// that night.
TCulminations CulminationsOf(double ALat, double ADec) {
    return {90 - std::fabs(ALat - ADec), std::fabs(ALat + ADec) - 90};
}

} // namespace

std::span<const TDayEvent> DayEvents() {
    return kEvents;
}

// The name must match a row exactly, including case. The pointer leads into the constant table and
// stays valid; nullptr means that the field is not an event time.
const TDayEvent* FindDayEvent(const QString& AFieldName) {
    for (const TDayEvent& event : kEvents) {
        if (AFieldName == QLatin1String(event.FieldName))
            return &event;
    }
    return nullptr;
}

// The order of the tests matters: the altitude at the chosen time says something about the whole
// day only once both crossings are known to be missing.
TEventState EventState(const TDayEvent& AEvent, const TLumivoData& AData) {
    if (!std::isnan(AData.*AEvent.Time))
        return TEventState::esHappens;
    // One crossing of the pair exists, so the body does pass this altitude today and cannot be
    // above or below it all day; just this event is absent. A day with a moonset but no moonrise
    // ends here.
    if (!std::isnan(AData.*AEvent.Rising) || !std::isnan(AData.*AEvent.Setting))
        return TEventState::esNotThisDay;
    // No crossing found on the whole day: the body is on one side of the
    // event's altitude all day, and the chosen time tells which, unless the
    // day's lowest (or highest) altitude lies clearly on the other side. Then
    // the body grazes that altitude and the search found no time for it.
    const double threshold = Threshold(AEvent, AData);
    const TCulminations day = CulminationsOf(AData.Lat, AData.*AEvent.Declination);
    if (AData.*AEvent.Altitude > threshold) {
        // The margin must be overcome before the state changes. With a threshold of -18 and
        // declination 23.4, latitude 47 has a lowest altitude of -19.6; adding 1.0 gives -18.6,
        // still below, hence esNotThisDay. At latitude 48 it is -18.6 and -17.6, hence
        // esAlwaysAbove.
        return day.Lower + AEvent.CulminationMargin < threshold ? TEventState::esNotThisDay
                                                                : TEventState::esAlwaysAbove;
    }
    // The mirror case, also taken when the altitude equals the threshold. At latitude 70 and
    // declination -23.4 the Sun's highest altitude is -3.4, below the horizon even without the
    // margin, so the result is esAlwaysBelow.
    return day.Upper - AEvent.CulminationMargin > threshold ? TEventState::esNotThisDay
                                                            : TEventState::esAlwaysBelow;
}

// An empty text means that the event has a time to show; the other states take their sentence from
// the event's row. The row texts were marked under "EventStates", the context used for the lookup
// here.
QString EventStateText(const TDayEvent& AEvent, const TLumivoData& AData) {
    switch (EventState(AEvent, AData)) {
    case TEventState::esHappens:
        return {};
    case TEventState::esNotThisDay:
        return QCoreApplication::translate("EventStates", AEvent.NotThisDay);
    case TEventState::esAlwaysAbove:
        return QCoreApplication::translate("EventStates", AEvent.AlwaysAbove);
    case TEventState::esAlwaysBelow:
        return QCoreApplication::translate("EventStates", AEvent.AlwaysBelow);
    }
    return {};
}
