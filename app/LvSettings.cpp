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
#include "dialogs/MsgDialogs.h"
#include "places/ZoneTime.h"
#include "platform/ConvertError.h"
#include "platform/MemIniFile.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_LvMain.h"

namespace {

// What the window holds now: the defaults for every value the file lacks.
TLvSettings CurrentInputs(const Ui::TfrmLvMain& AUi) {
    TLvSettings inputs;
    inputs.Lat = static_cast<double>(AUi.dcbLat->Value());
    inputs.Lon = static_cast<double>(AUi.dcbLon->Value());
    // The values the fields had when last left, calculated or loaded, never
    // a keystroke's value on the way to another.
    inputs.Height = static_cast<double>(AUi.edHeight->CommittedValue());
    inputs.DeltaT = static_cast<double>(AUi.edDeltaT->CommittedValue());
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
        inputs.TimeZone = TimeZoneOffsetOfIndex(AUi.cxTimeZone->currentIndex());
        inputs.DaylightSaving = AUi.cbDaylightSaving->isChecked();
    }
    inputs.Latitudes = TComboBoxItems(AUi.dcbLat).Texts();
    inputs.Longitudes = TComboBoxItems(AUi.dcbLon).Texts();
    return inputs;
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

// A notice nobody needs to answer: a box, or standard error while the
// program ends on a quit signal.
void ShowNotice(const QString& AText) {
    if (ReportingToStandardError())
        ReportOnStandardError(AText);
    else
        InfoDialog(AText);
}

} // namespace

// Called at the end of FormCreate, after every start value is set, so a value
// the file lacks keeps its start value. Reads only; nothing is written here.
void TfrmLvMain::ReadSettings() {
    FSettingsFile = TSettingsStore(IniName);
    TLvSettings settings = CurrentInputs(*ui);
    const TMemIniFile ini = FSettingsFile.ReadAtStart();
    ReadLvSettings(ini, settings);
    ApplyWindowPos(this, settings);
    ApplyInputs(*ui, settings);
    FChartState = settings.Chart;
    FLocations.Load(settings.Places);
    SetHistory(ui->dcbLat, settings.Latitudes);
    SetHistory(ui->dcbLon, settings.Longitudes);
    // Said once, when the window is up; the window starts with its defaults.
    if (const QString message = FSettingsFile.StartFailureMessage(); !message.isEmpty())
        QMetaObject::invokeMethod(
            this, [message] { RunGuarded([&] { ShowErrorMessage(message); }); },
            Qt::QueuedConnection);
}

// Called from FormDestroy and after every change of the saved places. Under
// the file's lock it reads the file again, so keys of other programs and the
// places other windows saved or removed meanwhile are kept, lays this window's
// own changes of the places onto them, and writes the whole file in one go,
// so a failed write leaves the previous file as it was (and raises its error).
// FLocations then holds the places as written.
void TfrmLvMain::WriteSettings() {
    TLvSettings settings = CurrentInputs(*ui);
    settings.Top = pos().y();
    settings.Left = pos().x();
    settings.Chart = ChartState();
    // A place the calculation refuses is not kept; the last one it took is.
    if (!IsValidLatitude(settings.Lat))
        settings.Lat = lvData.Lat;
    if (!IsValidLongitude(settings.Lon))
        settings.Lon = lvData.Lon;

    QList<TPlaceRecord> places;
    const QString notice = FSettingsFile.Update([&](TMemIniFile& AIni) {
        places = MergePlaceChanges(ReadPlaceRecords(AIni, SettingsKeys::PlaceSections),
                                   FLocations.Changes());
        settings.Places = places;
        WriteLvSettings(AIni, settings);
    });
    FLocations.Load(places);
    if (!notice.isEmpty())
        ShowNotice(notice);
}
