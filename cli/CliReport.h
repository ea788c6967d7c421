#pragma once
// One output format of lumivo-cli. The date loop hands each calculated date to
// the report as soon as it and the few dates calculated with it are computed,
// so output streams.
#include "cli/CliOptions.h"
#include "engine/Lumivo.h"
#include "places/ZonedCalc.h"

#include <QDate>
#include <QTextStream>
#include <QTime>
#include <memory>

// One calculated date.
struct TCliDay {
    QDate Date;
    QTime Time;              // wall-clock time of the calculation (a time in a gap moved forward)
    const TLumivoData& Data; // event fields in the wall-clock time of each event
    int OffsetSeconds;       // the zone's offset at Date and Time
    bool DaylightSaving;     // daylight saving applies at Date and Time
    // The offset valid at each event of ZonedEventFields().
    const std::array<int, ZonedEventCount>& EventOffsetSeconds;
};

class TCliReport {
public:
    virtual ~TCliReport() = default;
    virtual void Begin() {}
    virtual void WriteDay(const TCliDay& ADay) = 0;
    virtual void End() {}
};

// The report for AOptions' format writing to AOut: text (a block for one date,
// a table for several), CSV or JSON Lines.
std::unique_ptr<TCliReport> MakeCliReport(const TCliOptions& AOptions, QTextStream& AOut);
