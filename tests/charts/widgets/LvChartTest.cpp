// The «Verlauf» window offscreen: it follows a calculation, its cursor tells
// the time and the bodies' places, a double click asks for a day, and its
// pictures are written.
#include "charts/LvChart.h"
#include "../ChartPlaces.h"
#include "ModalHelper.h"
#include "charts/ChartExport.h"
#include "charts/DayChart.h"
#include "charts/YearChart.h"
#include "charts/core/ChartTexts.h"
#include "format/DisplayTable.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

const TChartInput BerlinMidsummer = ChartInputAt(Berlin, QDate(2024, 6, 21), QTime(12, 0), 2);

// Each test below builds its own window, so no page, cursor or size carries over from one test to
// the next. The calculation is handed in before the window is shown, and the tests start once it
// is exposed, when its charts have a real size for PointAt to work with.
struct ChartWindow {
    TfrmLvChart Window;
    ChartWindow() {
        Window.resize(1000, 640);
        Window.ShowCalculation(BerlinMidsummer);
        Window.show();
        // An ASSERT_ macro returns from its function with a void expression, which does not
        // compile in a constructor. A window that is not exposed is therefore recorded as a
        // failure and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
};

// AAt is in the widget's own coordinates and the global place is derived from it. sendEvent runs
// the handler before it returns, so a test can read the cursor or the tool tip on its next line
// without waiting. It also leaves ownership with the caller, so the event may live on the stack.
void SendMouse(QWidget* AWidget, QEvent::Type AType, const QPointF& AAt) {
    // A move carries no button, like plain hovering. For the other event types the left button is
    // both the cause of the event and the one held down.
    QMouseEvent event(AType, AAt, AWidget->mapToGlobal(AAt),
                      AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(AWidget, &event);
}

// Gives the text the display table would show for one field, so the tip is compared with the same
// formatting. The lookup result is dereferenced at once: AName has to be the control name of an
// existing field.
QString FieldText(const char* AName, const TLumivoData& AData) {
    return DisplayText(*FindDisplayField(QLatin1String(AName)), AData);
}

} // namespace

TEST(LvChart, FollowsEachCalculationOnBothPages) {
    ChartWindow w;
    TDayChart* day = w.Window.findChild<TDayChart*>(QStringLiteral("chDay"));
    TYearChart* year = w.Window.findChild<TYearChart*>(QStringLiteral("chYear"));
    // Both pointers are dereferenced below, so the test has to stop here if a chart is not found
    // under its object name.
    ASSERT_TRUE(day && year);
    EXPECT_EQ(w.Window.objectName(), QStringLiteral("frmLvChart"));
    EXPECT_EQ(w.Window.windowTitle(), QStringLiteral("Verlauf"));
    // The three values belong together: from 04:43 to 21:33 is 16:50 hours.
    EXPECT_TRUE(day->accessibleDescription().startsWith(
        QStringLiteral("Sonnenaufgang 04:43, Untergang 21:33, Tageslänge 16:50 h")))
        << day->accessibleDescription().toStdString();
    EXPECT_EQ(year->Data().Year, 2024);

    // The second calculation differs in place, year and offset, so a part still left from Berlin
    // shows up. The year goes from 2024 with 366 days to 2023 with 365.
    const TChartInput sydney = ChartInputAt(Sydney, QDate(2023, 12, 21), QTime(8, 0), 11);
    w.Window.ShowCalculation(sydney);
    EXPECT_EQ(day->Data().Input.Lat, Sydney.Lat);
    EXPECT_EQ(year->Data().Year, 2023);
    EXPECT_EQ(year->Data().Days.size(), 365u);
    // The descriptions are compared with summaries made afresh from the charts' present data. A
    // chart that took the new data but kept its old description fails here.
    EXPECT_EQ(year->accessibleDescription(), YearSummary(year->Data()));
    EXPECT_EQ(day->accessibleDescription(), DaySummary(day->Data()));
    auto* caption = w.Window.findChild<QLabel*>(QStringLiteral("lblChartCaption"));
    ASSERT_TRUE(caption);
    // The caption gives a southern latitude by its letter, and the offset of 11 hours as +11:00.
    EXPECT_TRUE(caption->text().contains(QStringLiteral("33.8688° S")))
        << caption->text().toStdString();
    EXPECT_TRUE(caption->text().contains(QStringLiteral("UTC+11:00")));
}

TEST(LvChart, CursorTipGivesTimeAltitudeAndAzimuthOfBothBodies) {
    ChartWindow w;
    TDayChart* day = w.Window.DayChart();
    // Seconds since the day's midnight: 14 * 3600 is 50400.
    const qint64 at = 14 * 3600;
    // PointAt turns the second into a place in the widget, and the move has to lead back from that
    // place to exactly the same second. The check is fatal because the tip is then compared with
    // values for 14:00.
    SendMouse(day, QEvent::MouseMove, day->PointAt(at));
    ASSERT_EQ(day->CursorSeconds(), at);
    // The expected places are calculated for 14:00 on the chart's day. The zone of 7200 seconds
    // equals the 2 hours in BerlinMidsummer; if one changes, the other has to follow.
    const TLumivoData expected = CalcPositionsAt(
        BerlinMidsummer, QDateTime(QDate(2024, 6, 21), QTime(14, 0), QTimeZone(7200)));
    // The tool tip text is one value for the whole application, so it is read before the key
    // presses below replace it.
    const QString tip = QToolTip::text();
    EXPECT_TRUE(tip.startsWith(QStringLiteral("14:00\n"))) << tip.toStdString();
    for (const char* field : {"edSunElev", "edSunAzimut", "edMoonElev", "edMoonAzimut"})
        EXPECT_TRUE(tip.contains(FieldText(field, expected) + QStringLiteral("°"))) << field;

    // The arrow keys move on from there by the sampling step.
    QTest::keyClick(day, Qt::Key_Right);
    // The cursor goes from 50400 on by one step, and the tip then reads 14:05. Both checks
    // together hold for a step of 300 seconds; another step needs another text here.
    EXPECT_EQ(day->CursorSeconds(), at + DaySampleStep);
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("14:05\n")));
    QTest::keyClick(day, Qt::Key_End);
    // The day's range includes its end: the last place is 86400, not 86399.
    EXPECT_EQ(day->CursorSeconds(), 24 * 3600);
}

TEST(LvChart, DoubleClickOrReturnOnADayAsksForThatDate) {
    ChartWindow w;
    TYearChart* year = w.Window.YearChart();
    // A tab page that is not current is hidden, so the year chart is brought to the front before
    // it gets mouse and key events.
    w.Window.findChild<QTabWidget*>()->setCurrentWidget(year);
    // A spy records just the signals sent after it was made, so it has to exist before the double
    // click.
    QSignalSpy chosen(&w.Window, &TfrmLvChart::DateChosen);
    const int index = YearDayIndex(year->Data(), QDate(2024, 3, 15));
    SendMouse(year, QEvent::MouseMove, year->PointAt(index));
    EXPECT_EQ(year->CursorIndex(), index);
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Freitag, 15. März 2024\n")))
        << QToolTip::text().toStdString();
    SendMouse(year, QEvent::MouseButtonDblClick, year->PointAt(index));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toDate(), QDate(2024, 3, 15));
    // The keys continue from the day under the cursor: one step left of 15 March is 14 March. The
    // spy keeps the first signal, so the new date is its second entry.
    QTest::keyClick(year, Qt::Key_Left);
    QTest::keyClick(year, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).toDate(), QDate(2024, 3, 14));
}

TEST(LvChart, WritesEachPageAsPngAndSvg) {
    ChartWindow w;
    QTemporaryDir folder;
    // The casts give both entries one common type, which a braced list in a range-based for needs.
    for (TChartView* chart : {static_cast<TChartView*>(w.Window.DayChart()),
                              static_cast<TChartView*>(w.Window.YearChart())}) {
        SCOPED_TRACE(chart->objectName().toStdString());
        chart->resize(800, 450);
        const QString png = folder.filePath(chart->objectName() + QStringLiteral(".png"));
        // The capital suffix shows that the type is found without regard to case. The search for
        // "<svg" below would fail if another format had been written.
        const QString svg = folder.filePath(chart->objectName() + QStringLiteral(".SVG"));
        // SaveChartImage returns its error text, and an empty string means success. Comparing with
        // an empty string prints the reason when writing fails.
        ASSERT_EQ(SaveChartImage(*chart, png), QString());
        ASSERT_EQ(SaveChartImage(*chart, svg), QString());
        QImage image;
        ASSERT_TRUE(image.load(png, "png"));
        // The picture has device pixels: at a ratio of 2 the 800 × 450 chart gives 1600 × 900.
        EXPECT_EQ(image.size(), QSize(800, 450) * chart->devicePixelRatio());
        // Not one colour: the bands and the curves are there.
        EXPECT_NE(image.pixel(image.width() / 2, image.height() / 3), image.pixel(1, 1));
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.contains("<svg"));
        EXPECT_TRUE(text.contains("<path") || text.contains("<polyline"));
        EXPECT_GT(text.size(), 5000);
    }
    // The folder "fehlt" is never made, so writing has to fail. The test wants an error text and
    // no file, not a folder made on the way.
    const QString missing = folder.filePath(QStringLiteral("fehlt/Tag.png"));
    const QString error = SaveChartImage(*w.Window.DayChart(), missing);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Das Bild konnte nicht als „")))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(LvChart, SaveButtonTakesTheChosenTypeAndCopyFillsTheClipboard) {
    ChartWindow w;
    QTemporaryDir folder;
    // The name has no suffix; the ".svg" expected below has to come from the type chosen in the
    // dialog.
    const QString name = folder.filePath(QStringLiteral("Jahr"));
    w.Window.findChild<QTabWidget*>()->setCurrentIndex(1);
    // This is set up before the click, because the click returns only after the dialog has closed.
    // The ASSERT_ inside leaves just the lambda, not the test.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->selectNameFilter(QStringLiteral("SVG-Grafik (*.svg)"));
        // Selecting a filter from code does not send this signal as a user's choice would, so the
        // test sends it itself.
        emit dialog->filterSelected(QStringLiteral("SVG-Grafik (*.svg)"));
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the name
    });
    w.Window.findChild<QPushButton*>(QStringLiteral("btnSaveImage"))->click();
    EXPECT_EQ(ModalsAnswered(), 1);
    EXPECT_TRUE(QFile::exists(name + QStringLiteral(".svg")));
    ResetModals();

    // Emptied first, so that a picture left on the clipboard cannot pass for the copied one.
    QApplication::clipboard()->clear();
    w.Window.findChild<QPushButton*>(QStringLiteral("btnCopyImage"))->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(),
              w.Window.YearChart()->size() * w.Window.YearChart()->devicePixelRatio());
}

TEST(LvChart, KeepsItsPageAndGeometry) {
    ChartWindow w;
    // Page 1 is the year chart, as the next check shows.
    w.Window.ApplyState({QRect(40, 50, 820, 560), 1});
    EXPECT_EQ(w.Window.CurrentChart(), w.Window.YearChart());
    const TChartWindowState state = w.Window.State();
    EXPECT_EQ(state.Page, 1);
    // The geometry is optional and is dereferenced next, so the test stops if there is none.
    ASSERT_TRUE(state.Geometry);
    EXPECT_EQ(state.Geometry->size(), QSize(820, 560));
    // A place on no screen and a page that does not exist are not taken.
    w.Window.ApplyState({QRect(-30000, -30000, 820, 560), 7});
    // The two refusals are checked apart: the window has not gone to x = -30000, and page 7 leaves
    // the earlier page 1 in place.
    EXPECT_GT(w.Window.State().Geometry->x(), -30000);
    EXPECT_EQ(w.Window.State().Page, 1);
}
