/*
 * Moves the settings between a TLvSettings and the «Config» section by walking one table, kKeys. A
 * row's form picks the branch in three parallel switches that default, read or write the field
 * through its member pointer, so a new form needs a branch in each. Reading changes a field when
 * its value is taken and otherwise mostly leaves it alone, so the defaults have to be in place
 * first; the constructor sees to that. Row order matters twice: it is the order of writing, and
 * the companion rule looks back at rows already read.
 */
#include "app/ConfigKeys.h"

#include "app/LvTimeZones.h"
#include "app/LvZoneText.h"
#include "format/LocationText.h"
#include "platform/MemIniFile.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using S = TLvSettings;

// Bounds for a float without limits of its own. They still turn away infinities, which lie beyond
// the largest finite double.
constexpr double kAnyFinite = std::numeric_limits<double>::max();

// The three numbers are fillers: the switches below reset a position to absent and take any
// integer that reads, without a range check.
constexpr TConfigKey Position(const char* AName, std::optional<int> S::*AField) {
    return {AName, TConfigForm::cfPosition, AField, 0, INT_MIN, INT_MAX};
}

// A double holds every 32-bit integer exactly, so the default and the bounds survive the way
// through the shared double members and back.
constexpr TConfigKey Integer(const char* AName, int S::*AField, int ADefault, int AMin, int AMax) {
    return {AName, TConfigForm::cfInteger, AField, double(ADefault), double(AMin), double(AMax)};
}

constexpr TConfigKey Float(const char* AName, double S::*AField, double ADefault,
                           double AMin = -kAnyFinite, double AMax = kAnyFinite) {
    return {AName, TConfigForm::cfFloat, AField, ADefault, AMin, AMax};
}

constexpr TConfigKey Bool(const char* AName, bool S::*AField, bool ADefault) {
    return {AName, TConfigForm::cfBool, AField, ADefault ? 1.0 : 0.0, 0, 1};
}

// AReadText must not be null, because ReadConfigKey calls it unchecked.
constexpr TConfigKey Text(const char* AName, QString S::*AField, TConfigTextReader AReadText,
                          const char* ACompanion = nullptr) {
    return {AName, TConfigForm::cfText, AField, 0, 0, 0, AReadText, ACompanion};
}

// A zone name this computer does not know reads as none: the whole-hour zone.
std::optional<QString> ReadZoneName(const QString& AText) {
    // Returns the zone's own Text() and not AText, so the field holds the form TZoneSpec gives it.
    TZoneSpec zone;
    if (TryReadZoneText(AText, zone))
        return zone.Text();
    return std::nullopt;
}

// A row with a companion must stand after the row it names, since ReadConfigKeys looks among the
// names read so far. Moving "TimeZoneName" above "TimeZone" would switch its rule off without any
// error.
const TConfigKey kKeys[] = {
    Position("Top", &S::Top),
    Position("Left", &S::Left),
    Float("Latitidue", &S::Lat, 50, -90, 90), // spelled so in every file
    Float("Longitude", &S::Lon, 10, -180, 180),
    Float("Height", &S::Height, 0),
    Float("DeltaT", &S::DeltaT, 0),
    Integer("TimeZone", &S::TimeZone, 1, MinTimeZoneOffset, MaxTimeZoneOffset),
    Bool("DaylightSaving", &S::DaylightSaving, false),
    // Empty: the whole-hour zone of TimeZone.
    Text("TimeZoneName", &S::NamedZone, ReadZoneName, "TimeZone"),
};

// std::get throws std::bad_variant_access when T is not the type the row's pointer was made with.
// The row helpers above keep form and field type paired, so build rows with them.
template <class T> T& FieldOf(TLvSettings& ASettings, const TConfigKey& AKey) {
    return ASettings.*std::get<T S::*>(AKey.Field);
}

template <class T> const T& FieldOf(const TLvSettings& ASettings, const TConfigKey& AKey) {
    return ASettings.*std::get<T S::*>(AKey.Field);
}

// Both ends belong to the range. NaN fails both comparisons and so is never in range.
bool InRange(double AValue, const TConfigKey& AKey) {
    return AValue >= AKey.Min && AValue <= AKey.Max;
}

// Fetches the raw text and parses it here, so that either decimal separator is accepted. A missing
// key goes to the same parser as an empty text.
std::optional<double> ReadFloatValue(const TMemIniFile& AIni, const QString& AIdent) {
    double value = 0;
    if (TryReadFloatEitherSeparator(AIni.ReadString(SettingsKeys::Config, AIdent, QString()),
                                    value))
        return value;
    return std::nullopt;
}

void SetConfigDefault(const TConfigKey& AKey, TLvSettings& ASettings) {
    switch (AKey.Form) {
    case TConfigForm::cfPosition:
        FieldOf<std::optional<int>>(ASettings, AKey).reset();
        return;
    case TConfigForm::cfInteger:
        FieldOf<int>(ASettings, AKey) = static_cast<int>(AKey.Default);
        return;
    case TConfigForm::cfFloat:
        FieldOf<double>(ASettings, AKey) = AKey.Default;
        return;
    case TConfigForm::cfBool:
        FieldOf<bool>(ASettings, AKey) = AKey.Default != 0;
        return;
    case TConfigForm::cfText:
        FieldOf<QString>(ASettings, AKey).clear();
        return;
    }
}

// Reads one key into its field; true when the file's value was taken.
bool ReadConfigKey(const TMemIniFile& AIni, const TConfigKey& AKey, TLvSettings& ASettings) {
    const QString& config = SettingsKeys::Config;
    const QString name = QString::fromLatin1(AKey.Name);
    switch (AKey.Form) {
    case TConfigForm::cfPosition:
        if (const auto value = ReadIntegerValue(AIni, config, name)) {
            FieldOf<std::optional<int>>(ASettings, AKey) = *value;
            return true;
        }
        return false;
    case TConfigForm::cfInteger:
        // The range check stands here and not in ReadIntegerValue, which positions share and which
        // knows nothing of the table.
        if (const auto value = ReadIntegerValue(AIni, config, name);
            value && InRange(*value, AKey)) {
            FieldOf<int>(ASettings, AKey) = *value;
            return true;
        }
        return false;
    case TConfigForm::cfFloat:
        // A latitude of 91 parses but lies outside -90..90: the field keeps its value and the key
        // does not count as read.
        if (const auto value = ReadFloatValue(AIni, name); value && InRange(*value, AKey)) {
            FieldOf<double>(ASettings, AKey) = *value;
            return true;
        }
        return false;
    case TConfigForm::cfBool: {
        // A value that reads gives the same answer whatever the default.
        const bool asTrue = AIni.ReadBool(config, name, true);
        // An unreadable or missing value echoes the default, true and then false, so a difference
        // means there is nothing to take.
        if (asTrue != AIni.ReadBool(config, name, false))
            return false;
        FieldOf<bool>(ASettings, AKey) = asTrue;
        return true;
    }
    case TConfigForm::cfText:
        // A missing text must be told apart from one that does not read: here the field stays
        // untouched and the companion rule may still clear it, while a bad text is cleared below.
        if (!AIni.ValueExists(config, name))
            return false;
        if (const auto text = AKey.ReadText(AIni.ReadString(config, name, QString()))) {
            FieldOf<QString>(ASettings, AKey) = *text;
            return true;
        }
        // Still returns false, so a text replaced by its default does not count as read.
        SetConfigDefault(AKey, ASettings);
        return false;
    }
    return false;
}

void WriteConfigKey(TMemIniFile& AIni, const TConfigKey& AKey, const TLvSettings& ASettings) {
    const QString& config = SettingsKeys::Config;
    const QString name = QString::fromLatin1(AKey.Name);
    switch (AKey.Form) {
    case TConfigForm::cfPosition:
        // The file has no form for an absent position: once written as 0, it reads back as a
        // present 0.
        AIni.WriteInteger(config, name, FieldOf<std::optional<int>>(ASettings, AKey).value_or(0));
        return;
    case TConfigForm::cfInteger:
        AIni.WriteInteger(config, name, FieldOf<int>(ASettings, AKey));
        return;
    case TConfigForm::cfFloat:
        AIni.WriteFloat(config, name, FieldOf<double>(ASettings, AKey));
        return;
    case TConfigForm::cfBool:
        AIni.WriteBool(config, name, FieldOf<bool>(ASettings, AKey));
        return;
    case TConfigForm::cfText:
        AIni.WriteString(config, name, FieldOf<QString>(ASettings, AKey));
        return;
    }
}

} // namespace

std::optional<int> ReadIntegerValue(const TMemIniFile& AIni, const QString& ASection,
                                    const QString& AIdent) {
    // Two reads with different defaults tell a stored number from an echoed default. A stored 5
    // returns at once. A missing key gives INT_MIN and then INT_MAX, hence nothing. A stored
    // INT_MIN gives INT_MIN both times and is returned as a real value.
    const int low = AIni.ReadInteger(ASection, AIdent, INT_MIN);
    if (low != INT_MIN || AIni.ReadInteger(ASection, AIdent, INT_MAX) == INT_MIN)
        return low;
    return std::nullopt;
}

// The span points at the static table, so callers may keep it.
std::span<const TConfigKey> ConfigKeys() {
    return kKeys;
}

void SetConfigDefaults(TLvSettings& ASettings) {
    for (const TConfigKey& key : kKeys)
        SetConfigDefault(key, ASettings);
}

void ReadConfigKeys(const TMemIniFile& AIni, TLvSettings& ASettings) {
    std::vector<const char*> read;
    const auto wasRead = [&read](const char* AName) {
        // Compares the characters, not the pointers: equal string literals need not share one
        // address.
        return std::any_of(read.begin(), read.end(),
                           [AName](const char* ARead) { return std::strcmp(ARead, AName) == 0; });
    };
    for (const TConfigKey& key : kKeys) {
        // With "TimeZone=2" and no "TimeZoneName" in the file, the offset is read first and the
        // zone name is then cleared, so a name already in ASettings does not outlive the offset it
        // belonged to. If "TimeZone" is missing too, or does not read, the name stays.
        if (ReadConfigKey(AIni, key, ASettings))
            read.push_back(key.Name);
        else if (key.Companion && wasRead(key.Companion) &&
                 !AIni.ValueExists(SettingsKeys::Config, QString::fromLatin1(key.Name)))
            SetConfigDefault(key, ASettings);
    }
}

void WriteConfigKeys(TMemIniFile& AIni, const TLvSettings& ASettings) {
    for (const TConfigKey& key : kKeys)
        WriteConfigKey(AIni, key, ASettings);
}

// Gives a new object the values that ReadConfigKeys leaves standing for keys it cannot take.
TLvSettings::TLvSettings() {
    SetConfigDefaults(*this);
}
