// The window as it starts: start values, zone list, first showing, About box.
#include "LvTestWindow.h"
#include "ModalHelper.h"
#include "app/LvTimeZones.h"
#include "app/LvZoneBox.h"
#include "format/ProgramInfo.h"
#include "places/NamedZones.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>

namespace {

// The window has only been built by SetUp and not yet shown, so nothing is calculated and both
// coordinate histories are still empty.
TEST_F(LvWindowTest, StartsWithTheStartValues) {
    auto* lat = Child<TDegreeComboBox>("dcbLat");
    auto* lon = Child<TDegreeComboBox>("dcbLon");
    EXPECT_EQ(lat->currentText(), "50:00:00.0");
    EXPECT_EQ(lon->currentText(), "10:00:00.0");
    EXPECT_EQ(Text("edHeight"), "0.0");
    // The stored number is compared, not the displayed text. The start value is the estimate
    // rounded to whole seconds.
    EXPECT_EQ(static_cast<double>(Child<TFloatEdit>("edDeltaT")->StoredValue()),
              std::nearbyint(EstimateDeltaT()));
    EXPECT_EQ(Child<QDateEdit>("dtDate")->date(), QDate(2024, 6, 21));
    EXPECT_EQ(Child<QTimeEdit>("dtTime")->time().minute(), 15);
    // The computer's zone, with daylight saving as it is on that date.
    auto* zones = Child<TZoneComboBox>("cxTimeZone");
    // The closed box shows only the id of the zone, while ListText gives the full line with name
    // and offset.
    EXPECT_EQ(zones->currentText(), "Europe/Berlin");
    EXPECT_EQ(zones->ListText(zones->currentIndex()),
              "Europe/Berlin – Mitteleuropäische Sommerzeit (UTC+02:00)");
    EXPECT_TRUE(Child<QCheckBox>("cbDaylightSaving")->isChecked());
    // With a named zone, daylight saving follows from zone and date: the box shows it but cannot
    // be changed.
    EXPECT_FALSE(Child<QCheckBox>("cbDaylightSaving")->isEnabled());
    EXPECT_EQ(Child<QComboBox>("cbPosList")->count(), 0);
    EXPECT_EQ(lat->count(), 0);
    EXPECT_EQ(Window->windowTitle(), "Berechnungen um Lumivo");
    // The settings file takes its name from the running program, which is the test program here,
    // so the name is worked out and not written down.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(Window->SettingsFileName().endsWith("/" + program + ".ini"))
        << Window->SettingsFileName().toStdString();
}

TEST_F(LvWindowTest, FirstShowingCalculatesOnce) {
    // Another twilight page is chosen first, so that the return to page 0 on showing can be seen.
    Child<QComboBox>("cbTwilight")->setCurrentIndex(2);
    Window->show();
    ASSERT_TRUE(WaitFor([&] { return Window->isVisible(); }));
    EXPECT_EQ(Child<QStackedWidget>("pcTwilight")->currentIndex(), 0);
    EXPECT_EQ(Window->Data().Lat, 50);
    EXPECT_EQ(Child<TDegreeComboBox>("dcbLat")->itemText(0), "50:00:00.0");
    EXPECT_EQ(Child<TDegreeComboBox>("dcbLon")->itemText(0), "10:00:00.0");
    EXPECT_FALSE(Text("edJD").isEmpty());

    // Showing again after being minimised calculates nothing.
    Child<TDegreeComboBox>("dcbLat")->SetValue(20);
    Window->showMinimized();
    Window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(Window->Data().Lat, 50);
}

// The 24 whole-hour zones head the list as they always have (position =
// offset + 11), the named zones follow in the order of their ids.
TEST_F(LvWindowTest, ZoneListHoldsTheTwentyFourZonesAndTheNamedOnes) {
    auto* zones = Child<QComboBox>("cxTimeZone");
    const QList<QByteArray>& named = NamedZoneIds();
    // The 1 is the separator at position 24, so the named zones start at 25. The assertion stops
    // the test before any fixed position is read from a list of another length.
    ASSERT_EQ(zones->count(), 24 + 1 + named.size());
    EXPECT_EQ(zones->itemText(0), "UTC-11 (-11)");
    EXPECT_EQ(zones->itemText(11), "Westeurop. Zeit (WEZ) (±0)");
    EXPECT_EQ(zones->itemText(12), "Mitteleurop. Zeit (MEZ) (+1)");
    EXPECT_EQ(zones->itemText(21), "East Austr. Time, (AET) (+10)");
    EXPECT_EQ(zones->itemText(23), "New Zealand Std. Time (NZST) (+12)");
    EXPECT_TRUE(zones->itemText(24).isEmpty()); // the separator
    QStringList ids;
    // The id is the part before the first blank, so names and offsets in the rest of the line do
    // not influence the order.
    for (int i = 25; i < zones->count(); ++i)
        ids << zones->itemText(i).section(u' ', 0, 0);
    QStringList sorted = ids;
    sorted.sort();
    EXPECT_EQ(ids, sorted);
    EXPECT_TRUE(ids.contains("Asia/Kathmandu"));
    EXPECT_FALSE(ids.contains("UTC+05:30"));
    // The computer's zone is the one selected at the first start.
    EXPECT_EQ(zones->currentText().section(u' ', 0, 0), "Europe/Berlin");
    // Other code relies on this position rule, such as EngineRecord in the fixture, which works
    // out the zone as index - 11. Inserting or moving one of these entries would shift the offset
    // of those after it.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(TimeZones[static_cast<std::size_t>(i)].Offset, i - 11) << i;
    EXPECT_STREQ(TimeZones[9].Regions, "Süg Georgien");
    EXPECT_STREQ(TimeZones[23].Regions, "Marshall-Inseln, Wellington  ");
}

TEST_F(LvWindowTest, AboutBoxShowsTitleVersionAndCredits) {
    const QStringList lines = Window->AboutText().split("\r\n");
    // The lines are read by fixed position from here on, so a different count must end the test at
    // once.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], Window->VersionName() + " - " + Window->VersionDate());
    EXPECT_EQ(Window->VersionDate(), ProgramVersionDate());
    EXPECT_TRUE(lines[1].contains("Lumivo"));
    EXPECT_TRUE(lines[2].contains("GPL-3.0-or-later"));
    // The test program runs from its build folder: no documentation beside it.
    EXPECT_EQ(lines[3], "Programm: " + QCoreApplication::applicationFilePath() +
                            ", Dokumentation: README.md der Quellen");
    EXPECT_TRUE(lines[4].contains("GeoNames"));
    EXPECT_FALSE(Window->AboutText().contains("Kontakt"));
    EXPECT_TRUE(Window->AboutText().contains("1990"));

    ResetModals();
    AnswerNext(QMessageBox::Ok);
    Child<QPushButton>("BitBtn1")->click();
    // The box must show exactly the text that AboutText returns, so the checks on single lines
    // above also hold for what the user sees.
    EXPECT_EQ(ModalTexts(), QStringList{Window->AboutText()});
}

TEST_F(LvWindowTest, NumericFieldsCarryTheTableFormat) {
    for (const TDisplayField& field : DisplayFields()) {
        SCOPED_TRACE(field.ControlName);
        auto* edit = Child<QLineEdit>(field.ControlName);
        EXPECT_TRUE(edit->isReadOnly());
        auto* number = qobject_cast<TFloatEdit*>(edit);
        // The cast succeeds only for a TFloatEdit, so number fields must be of that class and all
        // other fields must not. The others have no number format and are skipped below.
        ASSERT_EQ(number != nullptr, field.Kind == TDisplayKind::dkNumber);
        if (!number)
            continue;
        EXPECT_EQ(number->Digits(), field.Digits);
        EXPECT_EQ(number->Decimal(), field.Decimal);
        EXPECT_EQ(number->ThSeparator(), QChar(u' '));
    }
    auto* height = Child<TFloatEdit>("edHeight");
    // The same grouping applies to an input field: 10000.5 gets a blank before the last three
    // digits of its whole part and keeps one decimal.
    height->SetValue(10000.5);
    EXPECT_EQ(height->text(), "10 000.5");
    height->SetValue(123456.7);
    EXPECT_EQ(height->text(), "123 456.7");
}

TEST_F(LvWindowTest, OnlyTheBandCaptionsAreBold) {
    Window->show();
    ASSERT_TRUE(WaitFor([&] { return Window->isVisible(); }));
    for (const char* band : {"gbInput", "gbCommon", "gbSun", "gbMoon"})
        EXPECT_TRUE(Child<QGroupBox>(band)->font().bold()) << band;
    // Qt passes the font of a group box on to the widgets inside it. These names check that the
    // bold of the bands stops at the caption and reaches neither inner groups nor labels and
    // fields.
    for (const char* inner : {"gbTimes", "gbSunPos", "GroupBox1", "lbLat", "edSunrise", "dcbLat"})
        EXPECT_FALSE(Child<QWidget>(inner)->font().bold()) << inner;
}

} // namespace
