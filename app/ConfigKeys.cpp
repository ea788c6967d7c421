#include "app/ConfigKeys.h"

#include "app/LvTimeZones.h"
#include "format/LocationText.h"
#include "platform/MemIniFile.h"

#include <climits>
#include <limits>

namespace {

using S = TLvSettings;

constexpr double kAnyFinite = std::numeric_limits<double>::max();

constexpr TConfigKey Position(const char* AName, std::optional<int> S::*AField) {
    return {AName, TConfigForm::cfPosition, AField, 0, INT_MIN, INT_MAX};
}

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

const TConfigKey kKeys[] = {
    Position("Top", &S::Top),
    Position("Left", &S::Left),
    Float("Latitidue", &S::Lat, 50, -90, 90), // spelled so in every file
    Float("Longitude", &S::Lon, 10, -180, 180),
    Float("Height", &S::Height, 0),
    Float("DeltaT", &S::DeltaT, 0),
    Integer("TimeZone", &S::TimeZone, 1, MinTimeZoneOffset, MaxTimeZoneOffset),
    Bool("DaylightSaving", &S::DaylightSaving, false),
};

template <class T> T& FieldOf(TLvSettings& ASettings, const TConfigKey& AKey) {
    return ASettings.*std::get<T S::*>(AKey.Field);
}

template <class T> const T& FieldOf(const TLvSettings& ASettings, const TConfigKey& AKey) {
    return ASettings.*std::get<T S::*>(AKey.Field);
}

bool InRange(double AValue, const TConfigKey& AKey) {
    return AValue >= AKey.Min && AValue <= AKey.Max;
}

std::optional<double> ReadFloatValue(const TMemIniFile& AIni, const QString& AIdent) {
    double value = 0;
    if (TryReadFloatEitherSeparator(AIni.ReadString(SettingsKeys::Config, AIdent, QString()),
                                    value))
        return value;
    return std::nullopt;
}

void ReadConfigKey(const TMemIniFile& AIni, const TConfigKey& AKey, TLvSettings& ASettings) {
    const QString name = QString::fromLatin1(AKey.Name);
    switch (AKey.Form) {
    case TConfigForm::cfPosition:
        if (const auto value = ReadIntegerValue(AIni, SettingsKeys::Config, name))
            FieldOf<std::optional<int>>(ASettings, AKey) = *value;
        return;
    case TConfigForm::cfInteger:
        if (const auto value = ReadIntegerValue(AIni, SettingsKeys::Config, name);
            value && InRange(*value, AKey))
            FieldOf<int>(ASettings, AKey) = *value;
        return;
    case TConfigForm::cfFloat:
        if (const auto value = ReadFloatValue(AIni, name); value && InRange(*value, AKey))
            FieldOf<double>(ASettings, AKey) = *value;
        return;
    case TConfigForm::cfBool: {
        bool& field = FieldOf<bool>(ASettings, AKey);
        field = AIni.ReadBool(SettingsKeys::Config, name, field);
        return;
    }
    }
}

void WriteConfigKey(TMemIniFile& AIni, const TConfigKey& AKey, const TLvSettings& ASettings) {
    const QString& config = SettingsKeys::Config;
    const QString name = QString::fromLatin1(AKey.Name);
    switch (AKey.Form) {
    case TConfigForm::cfPosition:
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
    }
}

} // namespace

std::optional<int> ReadIntegerValue(const TMemIniFile& AIni, const QString& ASection,
                                    const QString& AIdent) {
    const int low = AIni.ReadInteger(ASection, AIdent, INT_MIN);
    if (low != INT_MIN || AIni.ReadInteger(ASection, AIdent, INT_MAX) == INT_MIN)
        return low;
    return std::nullopt;
}

std::span<const TConfigKey> ConfigKeys() {
    return kKeys;
}

void SetConfigDefaults(TLvSettings& ASettings) {
    for (const TConfigKey& key : kKeys) {
        switch (key.Form) {
        case TConfigForm::cfPosition:
            FieldOf<std::optional<int>>(ASettings, key).reset();
            break;
        case TConfigForm::cfInteger:
            FieldOf<int>(ASettings, key) = static_cast<int>(key.Default);
            break;
        case TConfigForm::cfFloat:
            FieldOf<double>(ASettings, key) = key.Default;
            break;
        case TConfigForm::cfBool:
            FieldOf<bool>(ASettings, key) = key.Default != 0;
            break;
        }
    }
}

void ReadConfigKeys(const TMemIniFile& AIni, TLvSettings& ASettings) {
    for (const TConfigKey& key : kKeys)
        ReadConfigKey(AIni, key, ASettings);
}

void WriteConfigKeys(TMemIniFile& AIni, const TLvSettings& ASettings) {
    for (const TConfigKey& key : kKeys)
        WriteConfigKey(AIni, key, ASettings);
}

TLvSettings::TLvSettings() {
    SetConfigDefaults(*this);
}
