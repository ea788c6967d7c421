#pragma once
// The text of one date (format/DayText.h): the inputs, then every result
// field of the window in the window's order, band by band, as "caption: value unit".
#include "cli/CliReport.h"

class TTextDayReport : public TCliReport {
public:
    TTextDayReport(const TCliOptions& AOptions, QTextStream& AOut);
    void WriteDay(const TCliDay& ADay) override;

private:
    const TCliOptions& FOptions;
    QTextStream& FOut;
};
