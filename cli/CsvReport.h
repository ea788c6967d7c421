#pragma once
// CSV (RFC 4180): a header row, then one row per date with the date, the
// wall-clock time, every field of the record in record order (event times
// each in the offset valid at the event) and last the offset at the row's
// time, "Offset" («+01:00»).
#include "cli/CliReport.h"

class TCsvReport : public TCliReport {
public:
    explicit TCsvReport(QTextStream& AOut);
    void Begin() override;
    void WriteDay(const TCliDay& ADay) override;

private:
    QTextStream& FOut;
};
