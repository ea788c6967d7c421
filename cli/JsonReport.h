#pragma once
// JSON Lines: one object per date with "Date", "Time", "record" (every field of
// the record under its name), "display" (the text of every field the window
// shows, exactly as the window shows it under the current locale), "times"
// (each event as local time with its own offset, «2024-06-21T04:43:20+02:00»,
// null when missing), "zone" (the IANA id or the fixed offset) and "offset"
// (the offset at the date's time).
#include "cli/CliReport.h"
#include "format/DisplayTable.h"
#include "places/ZonedCalc.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class TJsonReport : public TCliReport {
public:
    TJsonReport(const QString& AZone, QTextStream& AOut);
    ~TJsonReport() override;
    void WriteDay(const TCliDay& ADay) override;
    void End() override;

private:
    // A short text copied in one piece of a fixed size: the line always has
    // room for that many bytes more than it writes.
    struct TPiece {
        static constexpr std::size_t Room = 48;
        char Text[Room];
        std::size_t Length;
        std::string Long; // a text longer than Room
    };
    // A record field's text of the line before, kept while its value stays.
    struct TNumberText {
        std::uint64_t Bits;
        bool Known;
        int Length;
        char Text[32];
    };

    char* WriteRecord(char* AAt, const TLumivoData& AData);
    // AText kept or made again for AValue, and copied to AAt; the new end.
    [[gnu::always_inline]] static char* PutNumberText(char* AAt, double AValue,
                                                      TNumberText& AText) {
        if (!AText.Known || AText.Bits != std::bit_cast<std::uint64_t>(AValue))
            MakeNumberText(AValue, AText);
        std::memcpy(AAt, AText.Text, sizeof AText.Text);
        return AAt + AText.Length;
    }
    [[gnu::noinline]] static void MakeNumberText(double AValue, TNumberText& AText);
    char* WriteDisplay(char* AAt, const TLumivoData& AData);
    char* WriteTimes(char* AAt, const TCliDay& ADay, const char* ADateText);
    // AText after AAt, the line made longer for it; the new end.
    char* AppendText(char* AAt, const std::string& AText);
    static char* PutPiece(char* AAt, const TPiece& APiece) {
        if (APiece.Length > TPiece::Room)
            return PutLong(AAt, APiece);
        std::memcpy(AAt, APiece.Text, TPiece::Room);
        return AAt + APiece.Length;
    }
    static char* PutLong(char* AAt, const TPiece& APiece);
    static TPiece Piece(const std::string& AText);
    static std::vector<TPiece> Pieces(const std::vector<std::string>& ATexts);
    // Writes the lines held and starts over.
    void WriteLines();
    // The offset's text, made again only when the offset changes.
    const TOffsetText& OffsetText(int ASeconds) {
        if (FOffsetText.Seconds != ASeconds)
            FOffsetText = MakeOffsetText(ASeconds);
        return FOffsetText;
    }

    QTextStream& FOut;
    // The lines not yet written as UTF-8, and room for the next one: FBound
    // bytes hold every line whose texts all come the direct way. The lines
    // go out together once they fill FlushSize bytes, and at the end.
    static constexpr std::size_t FlushSize = std::size_t(1) << 16;
    std::vector<char> FLine;
    std::size_t FHeld = 0;
    std::size_t FBound = 0;
    // Each member's name with the separator before it, ",\"Lon\":".
    const std::vector<TPiece> FRecordKeys;
    const std::vector<TPiece> FDisplayKeys;
    const std::vector<TPiece> FTimeKeys;
    std::vector<TNumberText> FRecordTexts;
    // The display fields that show a clock, and their texts of the line.
    std::vector<std::size_t> FTimeFields;
    std::vector<TTimeText> FTimeTexts;
    // Each display field's number form, with the run's decimal separator.
    std::vector<TDisplayNumberForm> FNumberForms;
    // The names of signs and phases as JSON strings, in the language of the run.
    std::vector<TPiece> FStarSigns;   // 12
    std::vector<TPiece> FLunarPhases; // 8
    const std::string FZoneMember;    // "},\"zone\":\"Europe/Berlin\",\"offset\":"
    // The wall-clock time of the line before and its text, "\"12:00\"".
    QTime FClock;
    bool FClockKnown = false;
    TPiece FClockText{};
    // The text of the offset the last time was written in.
    TOffsetText FOffsetText;
};
