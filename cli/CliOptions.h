#pragma once
// The command line of lumivo-cli: its options, their values once checked,
// and the one parse that turns the arguments into them or into a German refusal.
#include "places/ZoneSpec.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>

enum class TCliFormat : std::uint8_t { cfText, cfCsv, cfJson };

// What the program does after reading its arguments.
enum class TCliAction : std::uint8_t {
    caRun,       // calculate and write the dates
    caHelp,      // print the help text
    caVersion,   // print the program title and version line
    caListZones, // print the zone names --tz takes, one a line (for shell completion)
    caRefuse     // bad input: print the message on standard error, exit status 2
};

class TGazetteer;

// Values that depend on the moment and the machine the program runs on;
// passed in so that a run can be repeated exactly.
struct TCliDefaults {
    QDate Today;
    QTime Now;     // wall-clock time in SystemZone; seconds are dropped as the window drops them
    double DeltaT; // the estimate for today, unrounded
    TZoneSpec SystemZone = {};             // the computer's zone (Today and Now are its wall clock)
    const TGazetteer* Gazetteer = nullptr; // for --city; none: --city is refused
};

// Where the zone of a run came from; it decides how the text output names it.
enum class TCliZoneKind : std::uint8_t {
    czList,  // --zone in whole hours or --dst alone: the window's zone list, "+1"
    czFixed, // --zone with minutes ("5:30"): a fixed offset, "+05:30"
    czNamed  // --tz, --city's zone or the computer's named zone
};

// Every input of a run, checked and in the engine's units.
struct TCliOptions {
    double Lat = 0;              // degrees, north positive, -90..90
    double Lon = 0;              // degrees, east positive, -180..180
    double Height = 0;           // metres above the reference ellipsoid
    double DeltaT = 0;           // seconds
    QDate Date;                  // first date, 0001-01-01..9999-12-31
    QTime Time;                  // wall-clock time in the zone, whole minutes
    int Zone = 1;                // czList: -11..+12, the window's zone list
    bool DaylightSaving = false; // czList and czFixed: one hour added
    int Days = 1;                // 1..MaxCliDays consecutive dates from Date
    TCliFormat Format = TCliFormat::cfText;
    TCliZoneKind ZoneKind = TCliZoneKind::czList;
    // The zone the dates are calculated in: named (each date's own offset) or
    // the fixed offset with daylight saving included.
    TZoneSpec ZoneSpec = TZoneSpec::Fixed(3600);
    QString City; // --city: the place taken, «München, Bayern, Deutschland»; else empty

    // czList: the offset in hours the engine gets, the zone plus one hour for
    // daylight saving.
    int ZoneOffset() const { return Zone + (DaylightSaving ? 1 : 0); }
};

constexpr int MaxCliDays = 36600;

struct TCliParseResult {
    TCliAction Action = TCliAction::caRefuse;
    TCliOptions Options; // valid for caRun
    QString Message;     // caRefuse: the German message for standard error
};

// Reads AArguments (the program name first, as QCoreApplication::arguments()
// gives them). Never throws; every bad or missing value is a caRefuse naming
// the option and the text given.
TCliParseResult ParseCliArguments(const QStringList& AArguments, const TCliDefaults& ADefaults);

// The German help text (usage, every option, examples).
QString CliHelpText();
