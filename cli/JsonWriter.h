#pragma once
// Small JSON pieces for JSON Lines output, written in a fixed member order
// straight into one UTF-8 line, so a line costs no more than its bytes.
#include <QStringView>
#include <string>

// Appends AText as a JSON string literal in UTF-8 with quotes; control characters escaped.
void AppendJsonString(std::string& AOut, QStringView AText);

// Appends a JSON number with the shortest round-trip digits, or null when not finite.
void AppendJsonNumber(std::string& AOut, double AValue);

// A member name written once as JSON: the quoted, escaped key and its colon.
std::string JsonMemberKey(QStringView AKey);
