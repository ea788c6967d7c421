#pragma once
// The command line of lumivo-cli: its options, their values once checked,
// and the one parse that turns the arguments into them or into a German refusal.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>

enum class TCliFormat : std::uint8_t { cfText, cfCsv, cfJson };

// What the program does after reading its arguments.
enum class TCliAction : std::uint8_t {
    caRun,     // calculate and write the dates
    caHelp,    // print the help text
    caVersion, // print the program title and version line
    caRefuse   // bad input: print the message on standard error, exit status 2
};

// Values that depend on the moment the program runs; passed in so that a run
// can be repeated exactly.
struct TCliDefaults {
    QDate Today;
    QTime Now;     // zone time; seconds are dropped as the window drops them
    double DeltaT; // the estimate for today, unrounded
};

// Every input of a run, checked and in the engine's units.
struct TCliOptions {
    double Lat = 0;    // degrees, north positive, -90..90
    double Lon = 0;    // degrees, east positive, -180..180
    double Height = 0; // metres above the reference ellipsoid
    double DeltaT = 0; // seconds
    QDate Date;        // first date, 0001-01-01..9999-12-31
    QTime Time;        // zone time, whole minutes
    int Zone = 1;      // -11..+12, the window's zone list
    bool DaylightSaving = false;
    int Days = 1; // 1..MaxCliDays consecutive dates from Date
    TCliFormat Format = TCliFormat::cfText;

    // The offset the engine gets: the zone plus one hour for daylight saving.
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
