#pragma once
// The text of one date: the inputs, then every result field of the window in
// the window's order, band by band, as "caption: value unit".
#include "cli/CliReport.h"

class TTextDayReport : public TCliReport {
public:
    TTextDayReport(const TCliOptions& AOptions, QTextStream& AOut);
    void WriteDay(const TCliDay& ADay) override;

private:
    void WriteInputs(const TCliDay& ADay);
    void WriteResults(const TLumivoData& AData);
    void WriteLine(int ADepth, const QString& AText);
    void WriteValue(int ADepth, const QString& ACaption, const QString& AValue,
                    const QString& AUnit);

    const TCliOptions& FOptions;
    QTextStream& FOut;
};
