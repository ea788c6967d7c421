#pragma once
// Why a rise, transit, set or twilight time of the record is missing ("--:--"):
// the Sun or the Moon stays above or below that event's altitude the whole
// day, or the event just falls on no time of this day (the Moon rises about
// fifty minutes later each day and skips one day a month). One table of state
// words for every program part that shows the events.
#include "engine/Lumivo.h"

#include <QString>
#include <cstdint>
#include <span>

enum class TEventState : std::uint8_t {
    esHappens,     // the event has its time on this day
    esNotThisDay,  // no time on this day, though the body crosses that altitude
    esAlwaysAbove, // the body stays above the event's altitude all day
    esAlwaysBelow  // the body stays below it all day
};

// One event of the record that can be missing.
struct TDayEvent {
    const char* FieldName; // the TLumivoData field, e.g. "SunRise" (its RecordFields.h name)
    double TLumivoData::*Time;
    // The rise and the set through the same altitude: with neither on the
    // day, the body has not crossed that altitude at all.
    double TLumivoData::*Rising;
    double TLumivoData::*Setting;
    // The body's apparent altitude at the chosen time, which lies in the day.
    double TLumivoData::*Altitude;
    // The centre's altitude at the event in degrees; at the horizon the upper
    // limb touches it, half the diameter (arc minutes) lower.
    double EventAltitude;
    double TLumivoData::*Diameter; // nullptr for twilights
    const char* NotThisDay;  // e.g. "kein Mondaufgang an diesem Tag"
    const char* AlwaysAbove; // e.g. "ganztägig über dem Horizont"
    const char* AlwaysBelow;
    // The body's declination at the chosen time (seen as its altitude is) and
    // how far, in degrees, its day's highest and lowest apparent altitude may
    // lie from what that declination gives (the day's change of declination
    // and the refraction).
    double TLumivoData::*Declination;
    double CulminationMargin;
};

// Every event that can be missing, in record order.
std::span<const TDayEvent> DayEvents();

// The row of a record field name ("MoonRise"), or nullptr for a field that is no event.
const TDayEvent* FindDayEvent(const QString& AFieldName);

TEventState EventState(const TDayEvent& AEvent, const TLumivoData& AData);

// The state words of a missing event; empty when the event has its time.
QString EventStateText(const TDayEvent& AEvent, const TLumivoData& AData);
