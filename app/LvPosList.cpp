// The saved places: saving the current place under a name, recalling one from
// cbPosList, removing places with the list editor. Every change is written to
// the settings file at once, so no saved place depends on a clean exit.
#include "app/LvMain.h"

#include "app/LocationText.h"
#include "app/SettingsFile.h"
#include "controls/NumberEd.h"
#include "dialogs/EditStringListDlg.h"
#include "dialogs/InpText.h"
#include "dialogs/MsgDialogs.h"
#include "dialogs/WinUtils.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_LvMain.h"

#include <QCoreApplication>
#include <optional>
#include <utility>

namespace {

// While its list is open cbPosList widens to the left, over the height
// field, so the names can be read; closed, only its arrow shows.
constexpr int PosListOpenWidth = 121;

// The name the user typed, or nothing when the dialog was cancelled; the
// dialog starts with ASuggestion. A name that cannot be saved is refused with
// its reason and offered again to correct, the caret at the fault.
std::optional<QString> AskPlaceName(const QPoint& APos, const QString& ASuggestion) {
    const QString title = QCoreApplication::translate("LvPosList", "Position speichern");
    const QString prompt = QCoreApplication::translate("LvPosList", "Ortsname:");
    QString typed = ASuggestion;
    if (!InputText(APos, title, prompt, false, typed))
        return std::nullopt;
    for (;;) {
        const QString name = TrimLocationName(typed);
        const QString error = LocationNameError(name);
        if (error.isEmpty())
            return name;
        ShowErrorMessage(error);
        if (!InputTextAt(APos, title, prompt, LocationNameFaultPos(typed), typed))
            return std::nullopt;
    }
}

} // namespace

void TfrmLvMain::btSavePosClick() {
    const QPoint dialogPos = BottomRightPos(ui->btSavePos);
    const std::optional<QString> name = AskPlaceName(dialogPos, FPlaceNameSuggestion);
    if (!name)
        return;
    if (FLocations.IndexOfName(*name) >= 0 &&
        !ConfirmDialog(dialogPos,
                       QCoreApplication::translate(
                           "LvPosList", "Dieser Ort ist bereits gespeichert - überschreiben?"),
                       TMsgDlgBtn::mbYes))
        return;
    // A button takes no focus, so typed coordinates have not been read yet;
    // a place whose text does not read is not saved.
    ui->dcbLat->CommitText();
    ui->dcbLon->CommitText();
    CheckCoordinates();
    const double lat = static_cast<double>(ui->dcbLat->Value());
    const double lon = static_cast<double>(ui->dcbLon->Value());
    // A height that does not read stops here; the list stays as it was.
    const double height = static_cast<double>(ui->edHeight->GetValue());
    SavePlace(*name, lat, lon, height);
}

void TfrmLvMain::SavePlace(const QString& AName, double ALat, double ALon, double AHgt) {
    // The place keeps the named zone chosen now; with a whole-hour zone it has none.
    QMap<QString, QString> extras;
    if (const std::optional<TZoneSpec> zone = ui->cxTimeZone->ChosenZone())
        extras.insert(SettingsKeys::LocationZones, zone->Text());
    FLocations.Store(AName, ALat, ALon, AHgt, extras);
    FPlaceNameSuggestion.clear();
    StorePlaces();
}

void TfrmLvMain::StorePlaces() {
    // Shown before the write, so a write that fails still leaves the list as
    // the window holds it; again after it when other windows' changes came in.
    FillPosList();
    const QStringList listed = FLocations.Names();
    WriteSettings();
    if (FLocations.Names() != listed)
        FillPosList();
}

void TfrmLvMain::cbPosListDropDown() {
    const QRect closed = ui->cbPosList->geometry();
    ui->cbPosList->setGeometry(closed.right() + 1 - PosListOpenWidth, closed.y(), PosListOpenWidth,
                               closed.height());
    ui->cbPosList->raise();
}

void TfrmLvMain::cbPosListCloseUp() {
    // The layout puts it back in its place beside the buttons.
    ui->gbInput->layout()->invalidate();
    ui->gbInput->layout()->activate();
    // Qt reports the choice only after the list has closed; closing without a
    // choice recalls nothing.
    QMetaObject::invokeMethod(
        this, [this] { RunGuarded([this] { RecallChosenPlace(); }); }, Qt::QueuedConnection);
}

void TfrmLvMain::cbPosListActivated(int AIndex) {
    FChosenPlace = AIndex;
}

void TfrmLvMain::RecallChosenPlace() {
    const int index = std::exchange(FChosenPlace, -1);
    if (index < 0 || index >= FLocations.Count())
        return;
    const TPosData* place = FLocations.Pos(index);
    if (!place)
        return;
    ui->dcbLat->SetValue(place->Lat);
    ui->dcbLon->SetValue(place->Lon);
    ui->edHeight->SetValue(place->Hgt);
    // A place saved without a zone, or with one this computer does not know,
    // leaves the zone box as it is.
    ui->cxTimeZone->SelectZoneText(FLocations.Extra(index, SettingsKeys::LocationZones));
    FPlaceNameSuggestion.clear();
    btnCalcClick();
}

void TfrmLvMain::btRemPosClick() {
    const auto edit = [this](TStringObjList& AItems) {
        int index = -1;
        return EditStringList(
            BottomRightPos(ui->btSavePos), QString(),
            QCoreApplication::translate("LvPosList", "Gespeicherte Orte bearbeiten"), AItems,
            TEditOptions{TEditOption::eoDelete}, index);
    };
    if (!FLocations.Edit(edit))
        return;
    StorePlaces();
}

void TfrmLvMain::FillPosList() {
    FChosenPlace = -1;
    ui->cbPosList->clear();
    ui->cbPosList->addItems(FLocations.Names());
    // Qt makes the first entry current on its own; no place is chosen yet.
    ui->cbPosList->setCurrentIndex(-1);
}
