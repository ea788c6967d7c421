#include "app/SettingsFile.h"

#include "app/LocationText.h"
#include "app/PlaceRecords.h"
#include "format/InputFormats.h"
#include "format/NumberUtils.h"
#include "platform/History.h"
#include "platform/MemIniFile.h"

#include <algorithm>

namespace {

using namespace SettingsKeys;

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

void WriteHistory(TMemIniFile& AIni, const QString& ASection, const QStringList& AList) {
    const TStringObjList newest(NewestHistory(AList));
    SaveHistory(AIni, ASection, ValuePrefix, true, newest, HistoryMaxCount, false);
}

} // namespace

void ReadLvSettings(const TMemIniFile& AIni, TLvSettings& ASettings) {
    ReadConfigKeys(AIni, ASettings);
    ASettings.Places = ReadPlaceRecords(AIni, PlaceSections);
    ReadHistory(AIni, SettingsKeys::Latitudes, ASettings.Latitudes);
    ReadHistory(AIni, SettingsKeys::Longitudes, ASettings.Longitudes);
}

void WriteLvSettings(TMemIniFile& AIni, const TLvSettings& ASettings) {
    WriteConfigKeys(AIni, ASettings);
    WritePlaceRecords(AIni, ASettings.Places, PlaceSections);
    WriteHistory(AIni, SettingsKeys::Latitudes, ASettings.Latitudes);
    WriteHistory(AIni, SettingsKeys::Longitudes, ASettings.Longitudes);
}

bool HoldsLvSettings(const TMemIniFile& AIni) {
    for (const QString& section :
         QStringList{Config, Locations, Latitudes, Longitudes} + PlaceSections) {
        if (AIni.SectionExists(section))
            return true;
    }
    return false;
}

QStringList NewestHistory(const QStringList& AList) {
    return AList.mid(std::max<qsizetype>(0, AList.size() - HistoryMaxCount));
}
