// The «Verlauf» window: its pages, its buttons and its place on the screen.
#include "charts/LvChart.h"

#include "charts/ChartExport.h"
#include "charts/DayChart.h"
#include "charts/YearChart.h"
#include "charts/core/ChartTexts.h"
#include "charts/core/DaySeries.h"
#include "charts/core/YearSeries.h"
#include "platform/widgets/ErrorReport.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shared by the dialog's filter list, which offers it first, so PNG is the format preselected when
// saving.
QString PngFilter() {
    return QCoreApplication::translate("LvChart", "PNG-Bild (*.png)");
}

// The save dialog both lists this text and compares the picked filter with it. Both must come from
// this function, or choosing SVG would not be recognised.
QString SvgFilter() {
    return QCoreApplication::translate("LvChart", "SVG-Grafik (*.svg)");
}

// AParent owns the button; the layout it is put in later only places it.
QPushButton* MakeButton(const QString& AName, const QString& AText, const QString& AHint,
                        QWidget* AParent) {
    auto* button = new QPushButton(AText, AParent);
    button->setObjectName(AName);
    button->setToolTip(AHint);
    button->setAutoDefault(false);
    return button;
}

// A geometry the window may take: some screen must show most of it.
bool IsOnSomeScreen(const QRect& AGeometry) {
    // The centre decides: screenAt returns null when it lies on no screen, for instance after a
    // monitor was unplugged. The second test also wants part of the window in the area that
    // taskbars leave free.
    const QScreen* screen = QGuiApplication::screenAt(AGeometry.center());
    return screen != nullptr && screen->availableGeometry().intersects(AGeometry);
}

// The first size of the window: 900 x 600, or nine tenths of a smaller screen
// (a notebook at 200 %), never below what its controls need.
QSize FirstSize(const QWidget& AWindow) {
    // With 960 x 540 available, nine tenths are 864 x 486 and the window takes that size; with
    // 1920 x 1040 it stays at 900 x 600. The limit applies to width and height separately.
    QSize size(900, 600);
    if (const QScreen* screen = AWindow.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // Applied last, so the controls' minimum wins even over the screen limit.
    return size.expandedTo(AWindow.minimumSizeHint());
}

} // namespace

TfrmLvChart::TfrmLvChart(QWidget* AParent) : QWidget(AParent, Qt::Window) {
    setObjectName(QStringLiteral("frmLvChart"));
    setWindowTitle(QCoreApplication::translate("LvChart", "Verlauf"));
    // Closing only hides the window, so its charts, data and size are still there when it is shown
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    FCaption = new QLabel(this);
    FCaption->setObjectName(QStringLiteral("lblChartCaption"));
    FCaption->setWordWrap(true);
    FCaption->setTextInteractionFlags(Qt::TextSelectableByMouse);

    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("tcChartPages"));
    FDay = new TDayChart(FPages);
    FYear = new TYearChart(FPages);
    // The order of the tabs is fixed: CurrentChart and SuggestedFileName take index 1 for the
    // year, and the index is also what State hands out as the page.
    FPages->addTab(FDay, QCoreApplication::translate("LvChart", "&Tag"));
    FPages->addTab(FYear, QCoreApplication::translate("LvChart", "&Jahr"));

    FSave = MakeButton(QStringLiteral("btnSaveImage"),
                       QCoreApplication::translate("LvChart", "Bild &speichern…"),
                       QCoreApplication::translate(
                           "LvChart", "Die angezeigte Seite als PNG- oder SVG-Bild speichern."),
                       this);
    FCopy = MakeButton(QStringLiteral("btnCopyImage"),
                       QCoreApplication::translate("LvChart", "&Kopieren"),
                       QCoreApplication::translate(
                           "LvChart", "Die angezeigte Seite als Bild in die Zwischenablage legen."),
                       this);
    FClose = MakeButton(
        QStringLiteral("btnCloseChart"), QCoreApplication::translate("LvChart", "Schl&ießen"),
        QCoreApplication::translate("LvChart", "Das Fenster „Verlauf“ schließen."), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FSave);
    buttons->addWidget(FCopy);
    buttons->addStretch(1);
    buttons->addWidget(FClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FCaption);
    layout->addWidget(FPages, 1);
    layout->addLayout(buttons);

    ConnectGuarded(FSave, &QPushButton::clicked, this, &TfrmLvChart::btnSaveImageClick);
    ConnectGuarded(FCopy, &QPushButton::clicked, this, &TfrmLvChart::btnCopyImageClick);
    connect(FClose, &QPushButton::clicked, this, &QWidget::close);
    // Signal to signal: the window passes the chosen day on and does not change its own pages.
    connect(FYear, &TYearChart::DateActivated, this, &TfrmLvChart::DateChosen);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* save = new QShortcut(QKeySequence::Save, this);
    ConnectGuarded(save, &QShortcut::activated, this, &TfrmLvChart::btnSaveImageClick);
    // Must follow the layout, because FirstSize asks for the minimum size hint, which the layout
    // derives from the controls added above.
    resize(FirstSize(*this));
}

// Both pages are computed from the same input, whichever is shown. That lets SuggestedFileName
// read the date from the day page even while the year is open.
void TfrmLvChart::ShowCalculation(const TChartInput& AInput) {
    FCaption->setText(ChartCaption(AInput));
    FDay->SetData(CalcDayChart(AInput));
    FYear->SetData(CalcYearChart(AInput));
}

// normalGeometry gives the size before maximising, so a maximised window does not hand out the
// full screen as its normal place.
TChartWindowState TfrmLvChart::State() const {
    return {normalGeometry(), FPages->currentIndex()};
}

void TfrmLvChart::ApplyState(const TChartWindowState& AState) {
    // A geometry that is absent, invalid or off the screens is skipped and the window keeps the
    // one it has; the page is still applied.
    if (AState.Geometry && AState.Geometry->isValid() && IsOnSomeScreen(*AState.Geometry))
        setGeometry(*AState.Geometry);
    // A page number outside the tabs goes to the nearest one: with two tabs, -1 opens page 0 and 5
    // opens page 1.
    FPages->setCurrentIndex(std::clamp(AState.Page, 0, FPages->count() - 1));
}

TChartView* TfrmLvChart::CurrentChart() const {
    // The cast gives both branches the common base type, without which the conditional would not
    // compile.
    return FPages->currentIndex() == 1 ? static_cast<TChartView*>(FYear) : FDay;
}

QString TfrmLvChart::SuggestedFileName() const {
    const QString page = FPages->currentIndex() == 1
                             ? QCoreApplication::translate("LvChart", "Jahr")
                             : QCoreApplication::translate("LvChart", "Tag");
    const QDate date = FDay->Data().Input.Date;
    // The year page is named by the year alone, such as Verlauf-Jahr-2025.png, the day page by the
    // full ISO date, which sorts by time in a folder.
    const QString name =
        FPages->currentIndex() == 1
            ? QCoreApplication::translate("LvChart", "Verlauf-%1-%2.png").arg(page).arg(date.year())
            : QCoreApplication::translate("LvChart", "Verlauf-%1-%2.png")
                  .arg(page, date.toString(Qt::ISODate));
    // The location is empty when the system names no pictures folder; the home directory then
    // takes its place.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(name);
}

void TfrmLvChart::btnSaveImageClick() {
    QFileDialog dialog(this, QCoreApplication::translate("LvChart", "Bild speichern"),
                       SuggestedFileName(), PngFilter() + QStringLiteral(";;") + SvgFilter());
    dialog.setObjectName(QStringLiteral("dlgSaveChartImage"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The default suffix is added to a name typed without one, so it has to follow the chosen
    // filter. The dialog is also the connection's context, so the captured reference does not
    // outlive it.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& AFilter) {
        dialog.setDefaultSuffix(AFilter == SvgFilter() ? QStringLiteral("svg")
                                                       : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // SaveChartImage reports through its result: an empty text ends quietly, and any other is
    // shown to the user.
    const QString error = SaveChartImage(*CurrentChart(), dialog.selectedFiles().constFirst());
    if (!error.isEmpty())
        ShowErrorMessage(error);
}

void TfrmLvChart::btnCopyImageClick() {
    CopyChartImage(*CurrentChart());
}
