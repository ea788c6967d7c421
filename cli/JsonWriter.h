#pragma once
// Small JSON pieces for JSON Lines output, written in a fixed key order.
#include <QString>

// A JSON string literal with quotes; control characters escaped.
QString JsonString(const QString& AText);

// A JSON number with the shortest round-trip digits, or null when not finite.
QString JsonNumber(double AValue);

// Builds one JSON object, members in the order they are added.
class TJsonObject {
public:
    void Add(const QString& AKey, const QString& ARawValue); // ARawValue is JSON already
    void AddString(const QString& AKey, const QString& AText);
    void AddNumber(const QString& AKey, double AValue);
    QString Text() const; // "{...}"

private:
    QString FMembers;
};
