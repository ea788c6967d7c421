#pragma once
// Small JSON pieces for JSON Lines output, written in a fixed member order
// straight into one text, so a line costs no more than its characters.
#include <QString>
#include <QStringView>

// Appends AText as a JSON string literal with quotes; control characters escaped.
void AppendJsonString(QString& AOut, QStringView AText);

// Appends a JSON number with the shortest round-trip digits, or null when not finite.
void AppendJsonNumber(QString& AOut, double AValue);

// A member name written once as JSON: the quoted, escaped key and its colon.
QString JsonMemberKey(QStringView AKey);

// Writes one JSON object into a text: "{" at construction, members in the
// order they are added, "}" at Close().
class TJsonObject {
public:
    explicit TJsonObject(QString& AOut);
    void AddString(QStringView AKey, QStringView AText);
    void AddNumber(QStringView AKey, double AValue);
    // AText as a string, or null when it is empty.
    void AddStringOrNull(QStringView AKey, QStringView AText);
    // The same with a key prepared by JsonMemberKey, for members written on every line.
    void AddString(const QString& AMemberKey, QStringView AText);
    void AddNumber(const QString& AMemberKey, double AValue);
    // Starts a nested object as the value of AKey; close it before adding more here.
    TJsonObject AddObject(QStringView AKey);
    void Close();

private:
    void AddKey(QStringView AKey);
    void AddMemberKey(const QString& AMemberKey);

    QString& FOut;
    bool FEmpty = true;
};
