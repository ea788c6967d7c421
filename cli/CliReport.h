#pragma once
// One output format of lumivo-cli. The date loop hands each calculated date to
// the report as soon as it is computed, so output streams.
#include "cli/CliOptions.h"
#include "engine/Lumivo.h"

#include <QDate>
#include <QTextStream>
#include <QTime>
#include <memory>

// One calculated date.
struct TCliDay {
    QDate Date;
    QTime Time; // zone time of the calculation
    const TLumivoData& Data;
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
