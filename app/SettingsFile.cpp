#include "app/SettingsFile.h"

#include "app/LocationText.h"
#include "app/LvTimeZones.h"
#include "app/LvZoneText.h"
#include "app/PlaceRecords.h"
#include "format/InputFormats.h"
#include "format/NumberUtils.h"
#include "platform/History.h"
#include "platform/MemIniFile.h"

#include <algorithm>
#include <climits>
#include <cmath>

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
        TZoneSpec zone;
        ASettings.NamedZone =
            TryReadZoneText(AIni.ReadString(Config, TimeZoneName, QString()), zone) ? zone.Text()
                                                                                    : QString();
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

// A geometry only when all four keys read and the size is not empty; the
// page only when it names one of the two.
void ReadChart(const TMemIniFile& AIni, TChartWindowState& AState) {
    const auto left = ReadIntegerValue(AIni, Chart, Left);
    const auto top = ReadIntegerValue(AIni, Chart, Top);
    const auto width = ReadIntegerValue(AIni, Chart, Width);
    const auto height = ReadIntegerValue(AIni, Chart, WindowHeight);
    if (left && top && width && height && *width > 0 && *height > 0)
        AState.Geometry = QRect(*left, *top, *width, *height);
    if (const auto page = ReadIntegerValue(AIni, Chart, Page); page && (*page == 0 || *page == 1))
        AState.Page = *page;
}

void WriteChart(TMemIniFile& AIni, const TChartWindowState& AState) {
    if (!AState.Geometry)
        return;
    AIni.WriteInteger(Chart, Left, AState.Geometry->left());
    AIni.WriteInteger(Chart, Top, AState.Geometry->top());
    AIni.WriteInteger(Chart, Width, AState.Geometry->width());
    AIni.WriteInteger(Chart, WindowHeight, AState.Geometry->height());
    AIni.WriteInteger(Chart, Page, AState.Page);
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

void WriteHistory(TMemIniFile& AIni, const QString& ASection, const QStringList& AList) {
    const TStringObjList newest(NewestHistory(AList));
    SaveHistory(AIni, ASection, ValuePrefix, true, newest, HistoryMaxCount, false);
}

} // namespace

void ReadLvSettings(const TMemIniFile& AIni, TLvSettings& ASettings) {
    ReadConfig(AIni, ASettings);
    ReadChart(AIni, ASettings.Chart);
    ASettings.Places = ReadPlaceRecords(AIni, PlaceSections);
    ReadHistory(AIni, SettingsKeys::Latitudes, ASettings.Latitudes);
    ReadHistory(AIni, SettingsKeys::Longitudes, ASettings.Longitudes);
}

void WriteLvSettings(TMemIniFile& AIni, const TLvSettings& ASettings) {
    WriteConfig(AIni, ASettings);
    AIni.WriteInteger(Config, LocCount, static_cast<int>(ASettings.Places.size()));
    WriteChart(AIni, ASettings.Chart);
    WritePlaceRecords(AIni, ASettings.Places, PlaceSections);
    WriteHistory(AIni, SettingsKeys::Latitudes, ASettings.Latitudes);
    WriteHistory(AIni, SettingsKeys::Longitudes, ASettings.Longitudes);
}

bool HoldsLvSettings(const TMemIniFile& AIni) {
    for (const QString& section :
         QStringList{Config, Locations, Latitudes, Longitudes, Chart} + PlaceSections) {
        if (AIni.SectionExists(section))
            return true;
    }
    return false;
}

QStringList NewestHistory(const QStringList& AList) {
    return AList.mid(std::max<qsizetype>(0, AList.size() - HistoryMaxCount));
}
