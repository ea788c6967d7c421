#pragma once
// JSON Lines: one object per date with "Date", "Time", "record" (every field of
// the record under its name), "display" (the text of every field the window
// shows, exactly as the window shows it under the current locale), "times"
// (each event as local time with its own offset, «2024-06-21T04:43:20+02:00»,
// null when missing), "zone" (the IANA id or the fixed offset) and "offset"
// (the offset at the date's time).
#include "cli/CliReport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TJsonReport : public TCliReport {
public:
    TJsonReport(const QString& AZone, QTextStream& AOut);
    void WriteDay(const TCliDay& ADay) override;

private:
    // A record field's text of the line before, kept while its value stays.
    struct TNumberText {
        std::uint64_t Bits;
        bool Known;
        int Length;
        char Text[32];
    };

    void WriteRecord(const TLumivoData& AData);
    void WriteDisplay(const TLumivoData& AData);
    void WriteTimes(const TCliDay& ADay, const char* ADateText);
    void WriteLine();

    QTextStream& FOut;
    std::string FLine; // UTF-8, reused from date to date
    // Each member's name with the separator before it, ",\"Lon\":".
    const std::vector<std::string> FRecordKeys;
    const std::vector<std::string> FDisplayKeys;
    const std::vector<std::string> FTimeKeys;
    std::vector<TNumberText> FRecordTexts;
    // The names of signs and phases as JSON strings, in the language of the run.
    std::array<std::string, 12> FStarSigns;
    std::array<std::string, 8> FLunarPhases;
    const std::string FZoneMember; // ",\"zone\":\"Europe/Berlin\""
};
