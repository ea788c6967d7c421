// The main window and its «Verlauf» window: opening it, handing it each
// calculation, and taking a day chosen there.
#include "app/LvMain.h"

#include "charts/LvChart.h"
#include "places/ZoneSpec.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_LvMain.h"

#include <QDateEdit>
#include <QTimeEdit>

TChartInput TfrmLvMain::ChartInputOf(double ALat, double ALon, double AHeight,
                                     const TLumivoData& AData, const TZoneSpec& AZone) const {
    const QTime time = ui->dtTime->time();
    TChartInput input;
    input.Lat = ALat;
    input.Lon = ALon;
    input.Height = AHeight;
    input.DeltaT = AData.DeltaT;
    input.Date = ui->dtDate->date();
    input.Time = QTime(time.hour(), time.minute());
    input.Zone = AZone;
    return input;
}

void TfrmLvMain::FollowInChart(const TChartInput& AInput) {
    FChartInput = AInput;
    if (FChart != nullptr)
        FChart->ShowCalculation(AInput);
}

void TfrmLvMain::btnChartClick() {
    if (FChart == nullptr) {
        FChart = new TfrmLvChart(this);
        FChart->ApplyState(FChartState);
        ConnectGuarded(FChart, &TfrmLvChart::DateChosen, this, &TfrmLvMain::ChartDateChosen);
        if (FChartInput)
            FChart->ShowCalculation(*FChartInput);
    }
    FChart->show();
    FChart->raise();
    FChart->activateWindow();
}

void TfrmLvMain::ChartDateChosen(const QDate& ADate) {
    ui->dtDate->setDate(ADate);
    btnCalcClick();
}

TChartWindowState TfrmLvMain::ChartState() const {
    return FChart != nullptr ? FChart->State() : FChartState;
}
