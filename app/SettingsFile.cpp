/*
 * Maps the settings structure to INI sections and back, working on the INI object in memory.
 * Reading overwrites fields in place, so the caller's defaults must be in the structure
 * beforehand. Config rows and places are handed to their own modules, while the chart window and
 * the two history lists are handled here. History texts are normalised on reading and cut to the
 * newest entries on writing.
 */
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

// A geometry only when all four keys read and the size is not empty; the
// page only when it names one of the two.
void ReadChart(const TMemIniFile& AIni, TChartWindowState& AState) {
    const auto left = ReadIntegerValue(AIni, Chart, Left);
    const auto top = ReadIntegerValue(AIni, Chart, Top);
    const auto width = ReadIntegerValue(AIni, Chart, Width);
    const auto height = ReadIntegerValue(AIni, Chart, WindowHeight);
    // One missing key discards the other three, so a partial rectangle does not replace the one
    // the caller set.
    if (left && top && width && height && *width > 0 && *height > 0)
        AState.Geometry = QRect(*left, *top, *width, *height);
    if (const auto page = ReadIntegerValue(AIni, Chart, Page); page && (*page == 0 || *page == 1))
        AState.Page = *page;
}

void WriteChart(TMemIniFile& AIni, const TChartWindowState& AState) {
    // Without a geometry the page is not written either, and the chart keys already in the file
    // stay.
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
    // Text that reads under the present separator is returned exactly as stored, with no change of
    // digits or format; so is text that reads under neither.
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
    ReadChart(AIni, ASettings.Chart);
    ASettings.Places = ReadPlaceRecords(AIni, PlaceSections);
    ReadHistory(AIni, SettingsKeys::Latitudes, ASettings.Latitudes);
    ReadHistory(AIni, SettingsKeys::Longitudes, ASettings.Longitudes);
}

void WriteLvSettings(TMemIniFile& AIni, const TLvSettings& ASettings) {
    WriteConfigKeys(AIni, ASettings);
    AIni.WriteInteger(Config, LocCount, static_cast<int>(ASettings.Places.size()));
    WriteChart(AIni, ASettings.Chart);
    WritePlaceRecords(AIni, ASettings.Places, PlaceSections);
    WriteHistory(AIni, SettingsKeys::Latitudes, ASettings.Latitudes);
    WriteHistory(AIni, SettingsKeys::Longitudes, ASettings.Longitudes);
}

bool HoldsLvSettings(const TMemIniFile& AIni) {
    // One section name is enough; whether its values read is not looked at. On false the store
    // keeps a copy of a non-blank file before writing.
    for (const QString& section :
         QStringList{Config, Locations, Latitudes, Longitudes, Chart} + PlaceSections) {
        if (AIni.SectionExists(section))
            return true;
    }
    return false;
}

QStringList NewestHistory(const QStringList& AList) {
    // New entries sit at the end: of 25 the first 5 are dropped, while for 5 entries the maximum
    // turns -15 into 0 and the list comes back whole.
    return AList.mid(std::max<qsizetype>(0, AList.size() - HistoryMaxCount));
}
