#pragma once
// The keys of the settings file's «Config» section, one row each in the order
// they are written: the key's name, the TLvSettings field it holds, its form
// in the file, the field's default and the values that read. Reading and
// writing both walk this table, so a new key is one new row (and its field).
#include "app/LvSettings.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

class TMemIniFile;

namespace SettingsKeys {
inline const QString Config = QStringLiteral("Config");
} // namespace SettingsKeys

enum class TConfigForm : std::uint8_t {
    cfPosition, // a window coordinate: an integer; absent until the file holds one
    cfInteger,  // an integer within Min..Max
    cfFloat,    // a float under either decimal separator, within Min..Max
    cfBool,     // an integer, non-zero for true
    cfText      // a text in the form ReadText gives it
};

// The field a key holds, of the type its form reads into.
using TConfigField =
    std::variant<std::optional<int> TLvSettings::*, int TLvSettings::*, double TLvSettings::*,
                 bool TLvSettings::*, QString TLvSettings::*>;

// A text key's text in its stored form, or nothing when it does not read.
using TConfigTextReader = std::optional<QString> (*)(const QString& AText);

struct TConfigKey {
    const char* Name; // the key in «Config» (as spelled in every file)
    TConfigForm Form;
    TConfigField Field;
    // The field's value before any file is read; positions start absent,
    // texts empty.
    double Default;
    // A number outside Min..Max does not read: the field keeps what it had.
    double Min;
    double Max;
    // Texts only: how the text reads. A text that does not read gives the
    // default, not the value the field had.
    TConfigTextReader ReadText = nullptr;
    // A key newer than the key named here: a file whose Companion reads but
    // that lacks this key was written by a version without it, and the field
    // takes its default.
    const char* Companion = nullptr;
};

// Every key of «Config» but the count of places, which the places' own writer
// keeps, in the order they are written.
std::span<const TConfigKey> ConfigKeys();

// The integer a key of ASection holds, or nothing when it is missing or does
// not read: a value that reads gives the same answer whatever the default.
std::optional<int> ReadIntegerValue(const TMemIniFile& AIni, const QString& ASection,
                                    const QString& AIdent);

// Sets every field of the table to its default.
void SetConfigDefaults(TLvSettings& ASettings);

// Reads every key of the table into its field; a key that is missing, does
// not read or is out of range leaves its field as it was (the caller's
// default), but for the text and companion rules above.
void ReadConfigKeys(const TMemIniFile& AIni, TLvSettings& ASettings);

// Writes every key of the table in table order; an absent position as 0.
void WriteConfigKeys(TMemIniFile& AIni, const TLvSettings& ASettings);
