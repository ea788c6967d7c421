#pragma once
// Small JSON pieces for JSON Lines output, written in a fixed member order
// straight into one UTF-8 line, so a line costs no more than its bytes.
#include <QStringView>
#include <cstddef>
#include <string>

// Appends AText as a JSON string literal in UTF-8 with quotes; control characters escaped.
void AppendJsonString(std::string& AOut, QStringView AText);

// Appends a JSON number with the shortest round-trip digits, or null when not finite.
void AppendJsonNumber(std::string& AOut, double AValue);

// A member name written once as JSON: the quoted, escaped key and its colon.
std::string JsonMemberKey(QStringView AKey);

// Writes one JSON object into a UTF-8 line: "{" at construction, members in
// the order they are added, "}" at Close().
class TJsonObject {
public:
    explicit TJsonObject(std::string& AOut);
    void AddString(QStringView AKey, QStringView AText);
    void AddNumber(QStringView AKey, double AValue);
    // AText as a string, or null when it is empty.
    void AddStringOrNull(QStringView AKey, QStringView AText);
    // The same with a key prepared by JsonMemberKey, for members written on every line.
    void AddString(const std::string& AMemberKey, QStringView AText);
    void AddNumber(const std::string& AMemberKey, double AValue);
    void AddStringOrNull(const std::string& AMemberKey, QStringView AText);
    // A member whose value is already JSON (ASCII digits, a literal).
    void AddRaw(const std::string& AMemberKey, const char* AJson, std::size_t ALength);
    // Starts a nested object as the value of AKey; close it before adding more here.
    TJsonObject AddObject(QStringView AKey);
    void Close();

private:
    void AddKey(QStringView AKey);
    void AddMemberKey(const std::string& AMemberKey);

    std::string& FOut;
    bool FEmpty = true;
};
