// The settings file of the main window: window position, last inputs, saved
// locations and the latitude and longitude history.
#include "app/LvMain.h"

#include "app/LocationText.h"
#include "app/LvClock.h"
#include "app/LvTimeZones.h"
#include "app/SettingsFile.h"
#include "app/WindowPlacement.h"
#include "controls/NumberEd.h"
#include "dialogs/ComboBoxItems.h"
#include "places/ZoneTime.h"
#include "platform/ConvertError.h"
#include "platform/MemIniFile.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_LvMain.h"

#include <QDir>
#include <QFileInfo>

namespace {

// What the window holds now: the defaults for every value the file lacks.
TLvSettings CurrentInputs(const Ui::TfrmLvMain& AUi) {
    TLvSettings inputs;
    inputs.Lat = static_cast<double>(AUi.dcbLat->Value());
    inputs.Lon = static_cast<double>(AUi.dcbLon->Value());
    inputs.Height = static_cast<double>(AUi.edHeight->StoredValue());
    inputs.DeltaT = static_cast<double>(AUi.edDeltaT->StoredValue());
    if (const std::optional<TZoneSpec> zone = AUi.cxTimeZone->ChosenZone()) {
        inputs.NamedZone = zone->Text();
        // What a version without named zones selects instead: the whole-hour
        // entry nearest to the zone's offset now.
        const QDateTime now = LvNow();
        const TWholeHourZone hours =
            NearestWholeHourZone(ZoneOffsetAt(*zone, now), DaylightSavingAt(*zone, now));
        inputs.TimeZone = hours.Offset;
        inputs.DaylightSaving = hours.DaylightSaving;
    } else {
        inputs.NamedZone.clear();
        inputs.TimeZone = TimeZoneOffsetOfIndex(AUi.cxTimeZone->currentIndex());
        inputs.DaylightSaving = AUi.cbDaylightSaving->isChecked();
    }
    inputs.Latitudes = TComboBoxItems(AUi.dcbLat).Texts();
    inputs.Longitudes = TComboBoxItems(AUi.dcbLon).Texts();
    return inputs;
}

// The field's value; text that does not read is reported, and its last valid
// value is written instead, so everything else of this run still reaches the file.
double ValueForFile(const TFloatEdit* AEdit) {
    try {
        return static_cast<double>(AEdit->GetValue());
    } catch (const EConvertError& error) {
        ShowException(error);
        return static_cast<double>(AEdit->StoredValue());
    }
}

void SetHistory(TDegreeComboBox* ABox, const QStringList& ATexts) {
    TComboBoxItems items(ABox);
    if (items.Texts() == ATexts)
        return;
    items.Clear();
    for (const QString& text : ATexts)
        items.Add(text);
    ABox->SetValue(ABox->Value());
}

void ApplyInputs(Ui::TfrmLvMain& AUi, const TLvSettings& ASettings) {
    AUi.dcbLat->SetValue(ASettings.Lat);
    AUi.dcbLon->SetValue(ASettings.Lon);
    AUi.edHeight->SetValue(ASettings.Height);
    AUi.edDeltaT->SetValue(ASettings.DeltaT);
    if (ASettings.NamedZone.isEmpty() || !AUi.cxTimeZone->SelectZoneText(ASettings.NamedZone)) {
        AUi.cxTimeZone->setCurrentIndex(TimeZoneIndexOfOffset(ASettings.TimeZone));
        AUi.cbDaylightSaving->setChecked(ASettings.DaylightSaving);
    }
}

void ApplyWindowPos(QWidget* AWindow, const TLvSettings& ASettings) {
    if (!ASettings.Top && !ASettings.Left)
        return;
    const QPoint current = AWindow->pos();
    PlaceWindowFrame(
        AWindow, QPoint(ASettings.Left.value_or(current.x()), ASettings.Top.value_or(current.y())));
}

// The file and its folder come into being with the first write.
void CreateSettingsFolder(const QString& AIniName) {
    QDir().mkpath(QFileInfo(AIniName).absolutePath());
}

} // namespace

// Called at the end of FormCreate, after every start value is set, so a value
// the file lacks keeps its start value. Reads only; nothing is written here.
void TfrmLvMain::ReadSettings() {
    TLvSettings settings = CurrentInputs(*ui);
    const TMemIniFile ini(IniName);
    ReadLvSettings(ini, settings);
    ApplyWindowPos(this, settings);
    ApplyInputs(*ui, settings);
    FLocations.Load(settings.Locations, settings.UnreadableLocations);
    FillPosList();
    SetHistory(ui->dcbLat, settings.Latitudes);
    SetHistory(ui->dcbLon, settings.Longitudes);
}

// Called from FormDestroy and after every change of the saved places. Reads
// the file again first, so keys of other programs and places another window
// saved meanwhile are kept; then writes the whole file in one go, so a failed
// write leaves the previous file as it was (and raises its error).
void TfrmLvMain::WriteSettings() {
    TLvSettings settings = CurrentInputs(*ui);
    settings.Top = pos().y();
    settings.Left = pos().x();
    settings.Height = ValueForFile(ui->edHeight);
    settings.DeltaT = ValueForFile(ui->edDeltaT);
    // A place the calculation refuses is not kept; the last one it took is.
    if (!IsValidLatitude(settings.Lat))
        settings.Lat = lvData.Lat;
    if (!IsValidLongitude(settings.Lon))
        settings.Lon = lvData.Lon;

    TMemIniFile ini(IniName);
    QList<TStoredLocation> onDisk;
    QStringList unreadableOnDisk;
    ReadStoredLocations(ini, onDisk, unreadableOnDisk);
    const int listed = FLocations.Count();
    FLocations.MergeFromFile(onDisk, unreadableOnDisk);
    if (FLocations.Count() != listed)
        FillPosList();
    settings.Locations = FLocations.ToStored();
    settings.UnreadableLocations = FLocations.Unreadable();

    WriteLvSettings(ini, settings);
    CreateSettingsFolder(IniName);
    ini.UpdateFile();
    FLocations.MarkWritten(settings.Locations);
}
