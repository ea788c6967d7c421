// The main window and its «Verlauf» window: the button and its shortcut open
// it on the last calculation, it follows each new one, a day chosen there is
// calculated, and its place and page come back after a restart.
#include "LvTestWindow.h"
#include "SettingsTestSupport.h"
#include "app/LvZoneBox.h"
#include "charts/DayChart.h"
#include "charts/LvChart.h"
#include "charts/YearChart.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

const TLvInputs Tromso = {"Tromsø",      69.6496, 18.956, 0, QDate(2024, 1, 5),
                          QTime(11, 30), 11 + 1,  false,  69};

class ChartWindowTest : public LvWindowTest {};

} // namespace

TEST_F(ChartWindowTest, ButtonAndShortcutOpenTheWindowOnTheLastCalculation) {
    auto* button = Child<QPushButton>("btnChart");
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Verlauf anzeigen"));
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Strg+G")));
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    SetInputs(Tromso);
    Calculate();
    EXPECT_EQ(Window->ChartWindow(), nullptr);

    QTest::keyClick(Window.get(), Qt::Key_G, Qt::ControlModifier);
    TfrmLvChart* chart = Window->ChartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(chart->isModal());
    EXPECT_EQ(chart->objectName(), QStringLiteral("frmLvChart"));
    EXPECT_EQ(chart->DayChart()->Data().Input.Lat, Tromso.Lat);
    EXPECT_EQ(chart->DayChart()->Data().Input.Date, Tromso.Date);
    EXPECT_EQ(chart->DayChart()->Data().Input.Time, Tromso.Time);
    EXPECT_EQ(chart->DayChart()->Data().Record().SunAlt, Window->Data().SunAlt);
    button->click();
    EXPECT_EQ(Window->ChartWindow(), chart); // one window, raised again
}

TEST_F(ChartWindowTest, FollowsEveryCalculationAndCalculatesADayChosenThere) {
    SetInputs(Tromso);
    Calculate();
    Child<QPushButton>("btnChart")->click();
    TfrmLvChart* chart = Window->ChartWindow();
    ASSERT_NE(chart, nullptr);

    Child<QDateEdit>("dtDate")->setDate(QDate(2024, 6, 21));
    Calculate();
    EXPECT_EQ(chart->DayChart()->Data().Input.Date, QDate(2024, 6, 21));
    EXPECT_EQ(chart->YearChart()->Data().ChosenIndex, QDate(2024, 1, 1).daysTo(QDate(2024, 6, 21)));

    // What a double click on the year page asks for.
    emit chart->YearChart()->DateActivated(QDate(2024, 3, 15));
    EXPECT_EQ(Child<QDateEdit>("dtDate")->date(), QDate(2024, 3, 15));
    EXPECT_EQ(DateTimeToDate(Window->Data().DateTime), QDate(2024, 3, 15));
    EXPECT_EQ(chart->DayChart()->Data().Input.Date, QDate(2024, 3, 15));
}

TEST_F(ChartWindowTest, ANamedZoneGivesTheZonesOwnDayAndItsSwitches) {
    SetInputs(Tromso);
    TZoneSpec berlin;
    ASSERT_TRUE(TZoneSpec::TryNamed("Europe/Berlin", berlin));
    Child<TZoneComboBox>("cxTimeZone")->SelectZone(berlin);
    Child<QDateEdit>("dtDate")->setDate(QDate(2024, 3, 31));
    Calculate();
    Child<QPushButton>("btnChart")->click();
    TfrmLvChart* chart = Window->ChartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->DayChart()->Data().Input.Zone, berlin);
    EXPECT_EQ(chart->DayChart()->Data().Day().Seconds(), 23 * 3600);
    const auto* caption = chart->findChild<QLabel*>(QStringLiteral("lblChartCaption"));
    EXPECT_TRUE(caption->text().contains(QStringLiteral("Europe/Berlin (UTC+02:00)")))
        << caption->text().toStdString();
    // The year follows the zone's rules: winter time in January, summer time in July.
    const TYearChartData& year = chart->YearChart()->Data();
    const auto offsetOn = [&](QDate ADate) {
        return year.Days[static_cast<std::size_t>(YearDayIndex(year, ADate))].Record.ZoneSeconds;
    };
    EXPECT_EQ(offsetOn(QDate(2024, 1, 15)), 3600);
    EXPECT_EQ(offsetOn(QDate(2024, 7, 15)), 7200);
}

TEST(ChartWindowSettings, PlaceAndPageComeBackAndBadValuesGiveTheDefaults) {
    TSettingsFolder folder;
    const QRect placed(60, 80, 780, 520);
    {
        TSettingsWindow w;
        w.Child<QPushButton>("btnChart")->click();
        TfrmLvChart* chart = w.Form->ChartWindow();
        ASSERT_NE(chart, nullptr);
        chart->ApplyState({placed, 1});
        chart->close();
    }
    {
        const TMemIniFile ini(folder.IniName());
        EXPECT_EQ(ini.ReadSection("Chart"),
                  (QStringList{"Left", "Top", "Width", "Height", "Page"}));
        EXPECT_EQ(ini.ReadInteger("Chart", "Width", 0), placed.width());
        EXPECT_EQ(ini.ReadInteger("Chart", "Page", 0), 1);
    }
    {
        TSettingsWindow w;
        w.Child<QPushButton>("btnChart")->click();
        TfrmLvChart* chart = w.Form->ChartWindow();
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->State().Geometry->size(), placed.size());
        EXPECT_EQ(chart->CurrentChart(), chart->YearChart());
    }

    // A size that does not read and a page that does not exist: the window's
    // own size and the first page; the file keeps the other sections.
    TMemIniFile ini(folder.IniName());
    ini.WriteString("Chart", "Width", "breit");
    ini.WriteString("Chart", "Page", "7");
    ini.UpdateFile();
    TSettingsWindow w;
    w.Child<QPushButton>("btnChart")->click();
    TfrmLvChart* chart = w.Form->ChartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_NE(chart->State().Geometry->size(), placed.size());
    EXPECT_EQ(chart->CurrentChart(), chart->DayChart());
    EXPECT_TRUE(TMemIniFile(folder.IniName()).SectionExists("Config"));
    // Without a saved size the window fits the screen (the test screen is
    // smaller than the window's usual first size).
    const QSize screen = chart->screen()->availableGeometry().size();
    EXPECT_LE(chart->width(), screen.width());
    EXPECT_LE(chart->height(), screen.height());
}
