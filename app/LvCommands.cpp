// The small commands around the calculation: today, the Delta T estimate, the
// twilight page, taking a history entry, leaving the program, copying the results.
#include "app/LvMain.h"

#include "app/LvClock.h"
#include "app/LvTimeZones.h"
#include "controls/NumberEd.h"
#include "format/DayText.h"
#include "places/ZoneOffsetText.h"
#include "platform/DateTimeUtils.h"
#include "ui_LvMain.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Page of pcTwilight for an item of cbTwilight; anything else shows the civil page.
int TwilightPage(int AItem) {
    return AItem == 1 || AItem == 2 ? AItem : 0;
}

// The box has parsed the entry the user chose (and shown the error box for
// one that is no angle); the field takes it in its own format. Closing the
// list without a choice never gets here, so typed text stays as it is.
void TakeHistoryEntry(TDegreeComboBox* ABox) {
    ABox->SetValue(ABox->Value());
}

} // namespace

void TfrmLvMain::btTodayClick() {
    SetNow();
    btnCalcClick();
}

// The estimate for the date in the date box, shown unrounded; the results
// follow it.
void TfrmLvMain::btDeltaTClick() {
    ui->dtDate->interpretText();
    ui->edDeltaT->SetValue(EstimateDeltaT(DateToDateTime(ui->dtDate->date())));
    Recalculate();
}

void TfrmLvMain::cbTwilightChange() {
    ui->pcTwilight->setCurrentIndex(TwilightPage(ui->cbTwilight->currentIndex()));
}

void TfrmLvMain::dcbLatCloseUp() {
    TakeHistoryEntry(ui->dcbLat);
    Recalculate();
}

void TfrmLvMain::dcbLonCloseUp() {
    TakeHistoryEntry(ui->dcbLon);
    Recalculate();
}

void TfrmLvMain::btExitClick() {
    close();
}

// As lumivo-cli names it: the list's "+1", or «Europe/Berlin (UTC+02:00)»
// with the offset the calculation took.
QString TfrmLvMain::CopiedZoneText() const {
    if (const std::optional<TZoneSpec> zone = ui->cxTimeZone->ChosenZone())
        return ZoneIdWithOffsetText(zone->Text(), lvData.ZoneSeconds);
    return ListZoneText(TimeZoneOffsetOfIndex(ui->cxTimeZone->currentIndex()));
}

// Typed text counts as at Berechnen, but nothing goes into the history lists.
void TfrmLvMain::btCopyResultsClick() {
    CommitInputs();
    Calculate();
    const QTime time = ui->dtTime->time();
    const TDayTextInputs inputs{QString(),
                                static_cast<double>(ui->dcbLat->Value()),
                                static_cast<double>(ui->dcbLon->Value()),
                                static_cast<double>(ui->edHeight->CommittedValue()),
                                static_cast<double>(ui->edDeltaT->CommittedValue()),
                                ui->dtDate->date(),
                                QTime(time.hour(), time.minute()),
                                CopiedZoneText(),
                                ui->cbDaylightSaving->isChecked()};
    QGuiApplication::clipboard()->setText(DayText(inputs, lvData));
}
