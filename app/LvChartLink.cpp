// The main window and its «Verlauf» window: opening it, handing it each
// calculation, and taking a day chosen there.
#include "app/LvMain.h"

#include "charts/LvChart.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_LvMain.h"

#include <QDateEdit>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

// Calculated is emitted at the end of every Calculate() without arguments, so the chart follows
// live recalculations as well as the button.
void TfrmLvMain::ConnectChart() {
    ConnectGuarded(ui->btnChart, &QPushButton::clicked, this, &TfrmLvMain::btnChartClick);
    auto* chart = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    chart->setObjectName(QStringLiteral("scChart"));
    ConnectGuarded(chart, &QShortcut::activated, this, &TfrmLvMain::btnChartClick);
    ConnectGuarded(this, &TfrmLvMain::Calculated, this, &TfrmLvMain::FollowInChart);
}

// The input is kept even while no chart window exists, so that btnChartClick can show the latest
// calculation as soon as it creates one.
void TfrmLvMain::FollowInChart(const TChartInput& AInput) {
    FChartInput = AInput;
    if (FChart != nullptr)
        FChart->ShowCalculation(AInput);
}

void TfrmLvMain::btnChartClick() {
    // Only the first click builds the window; later clicks bring the same one, with its state, to
    // the front.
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

// btnCalcClick also commits text still being typed in the other fields.
void TfrmLvMain::ChartDateChosen(const QDate& ADate) {
    ui->dtDate->setDate(ADate);
    btnCalcClick();
}

TChartWindowState TfrmLvMain::ChartState() const {
    return FChart != nullptr ? FChart->State() : FChartState;
}
