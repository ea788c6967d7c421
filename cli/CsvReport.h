#pragma once
// CSV (RFC 4180): a header row, then one row per date with the date, the zone
// time and every field of the record in record order.
#include "cli/CliReport.h"

class TCsvReport : public TCliReport {
public:
    explicit TCsvReport(QTextStream& AOut);
    void Begin() override;
    void WriteDay(const TCliDay& ADay) override;

private:
    QTextStream& FOut;
};
