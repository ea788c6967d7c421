#include "app/SettingsFile.h"

#include "app/LocationText.h"
#include "app/LocationZones.h"
#include "app/LvTimeZones.h"
#include "app/LvZoneText.h"
#include "format/InputFormats.h"
#include "format/NumberUtils.h"
#include "platform/History.h"
#include "platform/MemIniFile.h"

#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

using namespace SettingsKeys;

// The integer the key holds, or nothing when it is missing or does not read:
// a value that reads gives the same answer whatever the default.
std::optional<int> ReadIntegerValue(const TMemIniFile& AIni, const QString& ASection,
                                    const QString& AIdent) {
    const int low = AIni.ReadInteger(ASection, AIdent, INT_MIN);
    if (low != INT_MIN || AIni.ReadInteger(ASection, AIdent, INT_MAX) == INT_MIN)
        return low;
    return std::nullopt;
}

void ReadFloatValue(const TMemIniFile& AIni, const QString& AIdent, double& AValue) {
    double read = 0;
    if (TryReadFloatEitherSeparator(AIni.ReadString(Config, AIdent, QString()), read))
        AValue = read;
}

void ReadCoordinate(const TMemIniFile& AIni, const QString& AIdent, bool (*AValid)(double),
                    double& AValue) {
    double read = AValue;
    ReadFloatValue(AIni, AIdent, read);
    if (AValid(read))
        AValue = read;
}

// A file of a version without named zones holds only the whole-hour zone;
// a zone name this computer does not know falls back to it as well.
void ReadZoneName(const TMemIniFile& AIni, bool AHourRead, TLvSettings& ASettings) {
    if (AIni.ValueExists(Config, TimeZoneName)) {
        const QString name = AIni.ReadString(Config, TimeZoneName, QString());
        TZoneSpec zone;
        ASettings.NamedZone = TryReadZoneText(name, zone) ? zone.Text() : QString();
    } else if (AHourRead) {
        ASettings.NamedZone.clear();
    }
}

void ReadConfig(const TMemIniFile& AIni, TLvSettings& ASettings) {
    if (const auto top = ReadIntegerValue(AIni, Config, Top))
        ASettings.Top = top;
    if (const auto left = ReadIntegerValue(AIni, Config, Left))
        ASettings.Left = left;
    ReadCoordinate(AIni, Latitude, IsValidLatitude, ASettings.Lat);
    ReadCoordinate(AIni, Longitude, IsValidLongitude, ASettings.Lon);
    ReadFloatValue(AIni, Height, ASettings.Height);
    ReadFloatValue(AIni, DeltaT, ASettings.DeltaT);
    const auto zone = ReadIntegerValue(AIni, Config, TimeZone);
    const bool zoneRead = zone && *zone >= MinTimeZoneOffset && *zone <= MaxTimeZoneOffset;
    if (zoneRead)
        ASettings.TimeZone = *zone;
    ASettings.DaylightSaving = AIni.ReadBool(Config, DaylightSaving, ASettings.DaylightSaving);
    ReadZoneName(AIni, zoneRead, ASettings);
}

struct TIndexedKey {
    quint64 Index;
    QString Key;
};

// The "Value<n>" keys of ASection by n; keys of equal n keep their file order.
std::vector<TIndexedKey> IndexedValueKeys(const TMemIniFile& AIni, const QString& ASection) {
    static const QRegularExpression pattern(QStringLiteral("^value([0-9]+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::vector<TIndexedKey> keys;
    for (const QString& key : AIni.ReadSection(ASection)) {
        const QRegularExpressionMatch match = pattern.match(key);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const quint64 index = match.captured(1).toULongLong(&ok);
        keys.push_back({ok ? index : ULLONG_MAX, key});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TIndexedKey& A, const TIndexedKey& B) { return A.Index < B.Index; });
    return keys;
}

// A history entry written under the other decimal separator is rewritten in
// the form the degree fields write today, so choosing it reads.
QString NormalisedAngleText(const QString& AText) {
    double value = 0;
    if (TryStrToDeg(AText, value) || !TryReadAngleEitherSeparator(AText, value))
        return AText;
    const TAngleInputFormat& f = CoordinateInputFormat;
    return DegToStr(value, f.Format, f.Digits, f.Decimal);
}

void ReadHistory(const TMemIniFile& AIni, const QString& ASection, QStringList& AList) {
    TStringObjList list(AList);
    LoadHistory(AIni, ASection, ValuePrefix, list, HistoryMaxCount, false);
    AList.clear();
    for (const QString& text : list.Texts())
        AList.append(NormalisedAngleText(text));
}

void WriteConfig(TMemIniFile& AIni, const TLvSettings& ASettings) {
    AIni.WriteInteger(Config, Top, ASettings.Top.value_or(0));
    AIni.WriteInteger(Config, Left, ASettings.Left.value_or(0));
    AIni.WriteFloat(Config, Latitude, ASettings.Lat);
    AIni.WriteFloat(Config, Longitude, ASettings.Lon);
    AIni.WriteFloat(Config, Height, ASettings.Height);
    AIni.WriteFloat(Config, DeltaT, ASettings.DeltaT);
    AIni.WriteInteger(Config, TimeZone, ASettings.TimeZone);
    AIni.WriteBool(Config, DaylightSaving, ASettings.DaylightSaving);
    AIni.WriteString(Config, TimeZoneName, ASettings.NamedZone);
}

void WriteLocations(TMemIniFile& AIni, const TLvSettings& ASettings) {
    AIni.EraseSection(Locations);
    QStringList values;
    for (const TStoredLocation& place : ASettings.Locations)
        values.append(place.Raw);
    values.append(ASettings.UnreadableLocations);
    AIni.WriteInteger(Config, LocCount, static_cast<int>(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
        AIni.WriteString(Locations, ValuePrefix + QString::number(i), values[i]);
    WriteLocationZones(AIni, ASettings.Locations, ASettings.UnreadableLocations);
}

void WriteHistory(TMemIniFile& AIni, const QString& ASection, const QStringList& AList) {
    const TStringObjList newest(NewestHistory(AList));
    SaveHistory(AIni, ASection, ValuePrefix, true, newest, HistoryMaxCount, false);
}

} // namespace

void ReadStoredLocations(const TMemIniFile& AIni, QList<TStoredLocation>& ALocations,
                         QStringList& AUnreadable) {
    for (const TIndexedKey& key : IndexedValueKeys(AIni, Locations)) {
        const QString value = AIni.ReadString(Locations, key.Key, QString());
        if (value.isEmpty())
            continue;
        TStoredLocation place;
        if (TryReadLocation(value, place))
            ALocations.append(place);
        else
            AUnreadable.append(value);
    }
    ReadLocationZones(AIni, ALocations);
}

void ReadLvSettings(const TMemIniFile& AIni, TLvSettings& ASettings) {
    ReadConfig(AIni, ASettings);
    ASettings.Locations.clear();
    ASettings.UnreadableLocations.clear();
    ReadStoredLocations(AIni, ASettings.Locations, ASettings.UnreadableLocations);
    ReadHistory(AIni, SettingsKeys::Latitudes, ASettings.Latitudes);
    ReadHistory(AIni, SettingsKeys::Longitudes, ASettings.Longitudes);
}

void WriteLvSettings(TMemIniFile& AIni, const TLvSettings& ASettings) {
    WriteConfig(AIni, ASettings);
    WriteLocations(AIni, ASettings);
    WriteHistory(AIni, SettingsKeys::Latitudes, ASettings.Latitudes);
    WriteHistory(AIni, SettingsKeys::Longitudes, ASettings.Longitudes);
}

QStringList NewestHistory(const QStringList& AList) {
    return AList.mid(std::max<qsizetype>(0, AList.size() - HistoryMaxCount));
}
