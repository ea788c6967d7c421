#pragma once
// The «Verlauf» window: the day and the year of the main window's last
// calculation on two pages, with «Bild speichern…» and «Kopieren». It is not
// modal and follows every new calculation it is given.
#include "charts/core/ChartInput.h"
#include "charts/core/ChartWindowState.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class TChartView;
class TDayChart;
class TYearChart;

class TfrmLvChart : public QWidget {
    Q_OBJECT

public:
    explicit TfrmLvChart(QWidget* AParent = nullptr);

    // Computes both pages for AInput and shows them.
    void ShowCalculation(const TChartInput& AInput);

    TChartWindowState State() const;
    // Places the window on a screen it fits and opens the page.
    void ApplyState(const TChartWindowState& AState);

    TDayChart* DayChart() const { return FDay; }
    TYearChart* YearChart() const { return FYear; }
    // The page shown now.
    TChartView* CurrentChart() const;

    void btnSaveImageClick();
    void btnCopyImageClick();

signals:
    // A day of the year page was double-clicked (or chosen with Return).
    void DateChosen(const QDate& ADate);

private:
    QString SuggestedFileName() const;

    QLabel* FCaption;
    QTabWidget* FPages;
    TDayChart* FDay;
    TYearChart* FYear;
    QPushButton* FSave;
    QPushButton* FCopy;
    QPushButton* FClose;
};
