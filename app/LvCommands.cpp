// The small commands around the calculation: today, the Delta T estimate, the
// twilight page, taking a history entry, leaving the program.
#include "app/LvMain.h"

#include "app/LvClock.h"
#include "controls/NumberEd.h"
#include "platform/DateTimeUtils.h"
#include "ui_LvMain.h"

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

// The estimate belongs to the computer's date, not to the date shown; it is
// shown unrounded and nothing is calculated.
void TfrmLvMain::btDeltaTClick() {
    TLumivoData scratch{};
    InitLumivoData(scratch);
    scratch.DeltaT = EstimateDeltaT(DateToDateTime(LvNow().date()));
    ui->edDeltaT->SetValue(scratch.DeltaT);
}

void TfrmLvMain::cbTwilightChange() {
    ui->pcTwilight->setCurrentIndex(TwilightPage(ui->cbTwilight->currentIndex()));
}

void TfrmLvMain::dcbLatCloseUp() {
    TakeHistoryEntry(ui->dcbLat);
}

void TfrmLvMain::dcbLonCloseUp() {
    TakeHistoryEntry(ui->dcbLon);
}

void TfrmLvMain::btExitClick() {
    close();
}
