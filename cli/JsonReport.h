#pragma once
// JSON Lines: one object per date with "Date", "Time", "record" (every field of
// the record under its name), "display" (the text of every field the window
// shows, exactly as the window shows it under the current locale), "times"
// (each event as local time with its own offset, «2024-06-21T04:43:20+02:00»,
// null when missing), "zone" (the IANA id or the fixed offset) and "offset"
// (the offset at the date's time).
#include "cli/CliReport.h"

#include <string>
#include <vector>

class TJsonReport : public TCliReport {
public:
    TJsonReport(const QString& AZone, QTextStream& AOut);
    void WriteDay(const TCliDay& ADay) override;

private:
    void WriteLine();

    QTextStream& FOut;
    std::string FLine; // UTF-8, reused from date to date
    const std::vector<std::string> FRecordKeys;
    const std::vector<std::string> FDisplayKeys;
    const std::vector<std::string> FTimeKeys;
    const QString FZone;
};
