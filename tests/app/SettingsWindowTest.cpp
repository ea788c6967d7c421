// The settings file as the window reads and writes it: the first start, a
// full round trip, the window position, and exits that go wrong.
#include "SettingsTestSupport.h"
#include "app/SettingsFile.h"
#include "controls/NumberEd.h"
#include "platform/FormatSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// Checks what a window leaves in its settings file and what the next window makes of it. A
// TSettingsWindow reads the file while it is built and writes it when it is destroyed, so tests
// usually close the first window with a block and then look at the raw file through TMemIniFile or
// at a second window. The number format in force at both moments matters, so its scope is opened
// before the window. Answers to modal boxes are prepared before the click that opens them.
class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModals(); }
    // An answer still waiting here means an expected box never opened, which fails the test.
    void TearDown() override { EXPECT_EQ(PendingModals(), 0); }

    // As a fixture member it is made before SetUp and destroyed after TearDown, so the settings
    // path stays redirected for every window in the test body.
    TSettingsFolder Folder;
};

TEST_F(SettingsWindowTest, FirstExitWritesConfigAndTheTwoHistories) {
    {
        // Declared before the window and so destroyed after it: the exit write still formats with
        // the point, giving 50:00:00.0.
        const TFormatSettingsScope point(u'.', u',');
        TSettingsWindow w;
        w.Form->show();
        ASSERT_TRUE(WaitFor([&] { return w.Form->isVisible(); }));
        // Showing the window writes nothing; the file appears only when w is destroyed at the end
        // of the block.
        EXPECT_FALSE(QFileInfo::exists(Folder.IniName()));
    }
    const TMemIniFile ini(Folder.IniName());
    // No place was saved, so there is no "Locations" section, only LocCount=0.
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Config", "Latitudes", "Longitudes"}));
    // The comparison covers the order of the keys as well as their names.
    EXPECT_EQ(ini.ReadSection("Config"),
              (QStringList{"Top", "Left", "Latitidue", "Longitude", "Height", "DeltaT", "TimeZone",
                           "DaylightSaving", "TimeZoneName", "LocCount"}));
    EXPECT_EQ(ini.ReadString("Config", "LocCount", ""), "0");
    EXPECT_EQ(ini.ReadSection("Latitudes"), QStringList{"Value0"});
    EXPECT_EQ(ini.ReadString("Latitudes", "Value0", ""), "50:00:00.0");
    EXPECT_EQ(ini.ReadString("Longitudes", "Value0", ""), "10:00:00.0");
}

TEST_F(SettingsWindowTest, TheFolderComesIntoBeingWithTheFirstSavedPlace) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Neither level exists yet, so the save has to create both.
    const QString nested = Folder.Path() + "/neu/tiefer";
    qputenv("XDG_CONFIG_HOME", nested.toLocal8Bit());
    {
        TSettingsWindow w;
        w.SavePlace("Kiel");
        // Checked while the window still lives, so the file must come from the save and not from
        // the exit write. IniName() still names the outer folder, hence only its file name is
        // used.
        EXPECT_TRUE(QFileInfo::exists(nested + "/" + QFileInfo(Folder.IniName()).fileName()));
    }
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(SettingsWindowTest, EverythingComesBackAfterARestartUnderComma) {
    const TFormatSettingsScope comma(u',', u'.');
    QStringList latitudes;
    QStringList longitudes;
    {
        TSettingsWindow w;
        w.Form->move(123, 77);
        w.Form->show();
        w.Child<TDegreeComboBox>("dcbLat")->SetValue(52.5);
        w.Child<TDegreeComboBox>("dcbLon")->SetValue(-13.4);
        w.Child<TFloatEdit>("edHeight")->SetValue(12345.5);
        w.Child<TFloatEdit>("edDeltaT")->SetValue(69.25);
        // Whole-hour entries sit at index offset + 11, as TimeZone=2 at index 13 shows in the next
        // test, so 23 is UTC+12.
        w.Child<QComboBox>("cxTimeZone")->setCurrentIndex(23);
        w.Child<QCheckBox>("cbDaylightSaving")->setChecked(true);
        w.Child<QPushButton>("btnCalc")->click();
        w.SavePlace("Berlin");
        w.Child<TDegreeComboBox>("dcbLat")->SetValue(-33.865);
        w.Child<QPushButton>("btnCalc")->click();
        w.SavePlace("Süd");
        // Copied now because the combo boxes go with the window; the restarted window must show
        // the same lists.
        latitudes = TComboBoxItems(w.Child<QComboBox>("dcbLat")).Texts();
        longitudes = TComboBoxItems(w.Child<QComboBox>("dcbLon")).Texts();
    }
    // -13.4 becomes -13:24:00,0 since 0.4 * 60 = 24 minutes. The height is stored without the
    // group separator that the field shows in "12 345,5".
    EXPECT_EQ(TMemIniFile(Folder.IniName()).ReadString("Locations", "Value0", ""),
              "Berlin|52:30:00,0|-13:24:00,0|12345,5");
    TSettingsWindow w;
    EXPECT_EQ(w.Form->pos(), QPoint(123, 77));
    EXPECT_EQ(w.Child<TDegreeComboBox>("dcbLat")->Value(), -33.865);
    EXPECT_EQ(w.Child<TDegreeComboBox>("dcbLon")->Value(), -13.4);
    EXPECT_EQ(w.Child<TFloatEdit>("edHeight")->text(), "12 345,5");
    EXPECT_EQ(w.Child<TFloatEdit>("edDeltaT")->text(), "69,25");
    EXPECT_EQ(w.Child<QComboBox>("cxTimeZone")->currentIndex(), 23);
    EXPECT_TRUE(w.Child<QCheckBox>("cbDaylightSaving")->isChecked());
    EXPECT_EQ(w.PlaceNames(), (QStringList{"Berlin", "Süd"}));
    EXPECT_EQ(TComboBoxItems(w.Child<QComboBox>("dcbLat")).Texts(), latitudes);
    EXPECT_EQ(TComboBoxItems(w.Child<QComboBox>("dcbLon")).Texts(), longitudes);
    // Oldest first: the 50 degrees of the start, then the two calculated values. For -33.865,
    // 0.865 * 60 = 51.9 minutes, and 0.9 * 60 = 54 seconds.
    EXPECT_EQ(latitudes, (QStringList{"50:00:00,0", "52:30:00,0", "-33:51:54,0"}));
    EXPECT_EQ(w.Child<QComboBox>("cbPosList")->currentIndex(), -1);
}

TEST_F(SettingsWindowTest, AFileWrittenUnderCommaRestoresEveryValueUnderPoint) {
    WriteTextFile(Folder.IniName(),
                  "[Config]\nTop=40\nLeft=30\nLatitidue=52,5\nLongitude=13,4\nHeight=35,5\n"
                  "DeltaT=69,25\nTimeZone=2\nDaylightSaving=1\nLocCount=1\n[Locations]\n"
                  "Value0=Berlin|52:30:00,0|13:24:00,0|35,0\n[Latitudes]\nValue0=52:30:00,0\n"
                  "[Longitudes]\nValue0=13:24:00,0\n");
    const TFormatSettingsScope point(u'.', u',');
    TSettingsWindow w;
    EXPECT_EQ(w.Child<TDegreeComboBox>("dcbLat")->currentText(), "52:30:00.0");
    EXPECT_EQ(w.Child<TDegreeComboBox>("dcbLon")->currentText(), "13:24:00.0");
    EXPECT_EQ(w.Child<TFloatEdit>("edHeight")->text(), "35.5");
    EXPECT_EQ(w.Child<TFloatEdit>("edDeltaT")->text(), "69.25");
    EXPECT_EQ(w.Child<QComboBox>("cxTimeZone")->currentIndex(), 13);
    EXPECT_EQ(w.PlaceNames(), QStringList{"Berlin"});
    // The history texts are rewritten for the current separator too, not just the value in the
    // field.
    EXPECT_EQ(w.Child<TDegreeComboBox>("dcbLat")->itemText(0), "52:30:00.0");
    // Choosing the history entry reads without a message.
    EXPECT_EQ(w.Child<TDegreeComboBox>("dcbLon")->GetValue(0), 13.4L);
    EXPECT_EQ(ModalsAnswered(), 0);
}

TEST_F(SettingsWindowTest, OfTwentyFiveLatitudesTheNewestTwentyComeBack) {
    {
        const TFormatSettingsScope point(u'.', u',');
        TSettingsWindow w;
        auto* lat = w.Child<TDegreeComboBox>("dcbLat");
        // With the 50 from the start this makes 26 entries; keeping the newest twenty drops 50 and
        // 1 to 5, so the list begins at 6.
        for (int i = 1; i <= 25; ++i) {
            lat->SetValue(i);
            w.Child<QPushButton>("btnCalc")->click();
        }
    }
    const TFormatSettingsScope point(u'.', u',');
    TSettingsWindow w;
    const QStringList items = TComboBoxItems(w.Child<QComboBox>("dcbLat")).Texts();
    ASSERT_EQ(items.size(), 20);
    EXPECT_EQ(items.front(), "6:00:00.0");
    EXPECT_EQ(items.back(), "25:00:00.0");
}

TEST_F(SettingsWindowTest, TenRestartsLeaveTheWindowWhereItWas) {
    WriteTextFile(Folder.IniName(), "[Config]\nTop=150\nLeft=200\n");
    // Each run reads the position the previous one wrote, so even a shift of one pixel per restart
    // would add up and fail.
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        TSettingsWindow w;
        w.Form->show();
        ASSERT_TRUE(WaitFor([&] { return w.Form->isVisible(); }));
        EXPECT_EQ(w.Form->pos(), QPoint(200, 150));
    }
    const TMemIniFile ini(Folder.IniName());
    EXPECT_EQ(ini.ReadInteger("Config", "Top", 0), 150);
    EXPECT_EQ(ini.ReadInteger("Config", "Left", 0), 200);
}

TEST_F(SettingsWindowTest, AWindowOutOfSightOpensOnAMonitor) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        const char* Name;
        QPoint Stored;
        bool Unchanged;
    };
    // Positions are relative to the real screen. At -300 the left edge is outside but part of the
    // title bar can still be reached, so the position is kept. The last case uses values at the
    // limits of int, where adding a width or height would overflow.
    const Case cases[] = {
        {"visible", screen.topLeft() + QPoint(40, 30), true},
        {"title bar partly visible", screen.topLeft() + QPoint(-300, 10), true},
        {"far left above", QPoint(-5000, -5000), false},
        {"below", screen.bottomLeft() + QPoint(10, 50), false},
        {"right", screen.topRight() + QPoint(100, 0), false},
        {"beyond every desktop", QPoint(2147483647, -2147483647), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Overwrites what the previous case's window wrote at its exit.
        WriteTextFile(Folder.IniName(), QStringLiteral("[Config]\nTop=%1\nLeft=%2\n")
                                            .arg(c.Stored.y())
                                            .arg(c.Stored.x())
                                            .toUtf8());
        TSettingsWindow w;
        if (c.Unchanged) {
            EXPECT_EQ(w.Form->pos(), c.Stored);
        } else {
            // Only the top left corner has to land on the primary screen; the exact place is left
            // open.
            EXPECT_TRUE(screen.contains(w.Form->pos())) << w.Form->x() << "," << w.Form->y();
        }
    }
}

// Text that does not read at exit is reported while the window is still
// there; the file gets the value the field last had when it was left,
// calculated or loaded, never a keystroke's value on the way («1» of «1-2»).
TEST_F(SettingsWindowTest, AnUnreadableFieldAtExitKeepsEverythingElse) {
    const TFormatSettingsScope point(u'.', u',');
    {
        TSettingsWindow w;
        w.Form->show();
        ASSERT_TRUE(WaitFor([&] { return w.Form->isVisible(); }));
        w.Child<TFloatEdit>("edHeight")->SetValue(35);
        w.SavePlace("Kiel");
        // The daylight-saving box is the user's in whole-hour mode only.
        w.Child<QComboBox>("cxTimeZone")->setCurrentIndex(12);
        w.Child<QCheckBox>("cbDaylightSaving")->setChecked(true);
        auto* height = w.Child<TFloatEdit>("edHeight");
        height->setFocus();
        height->selectAll();
        QTest::keyClicks(height, "1-2");
        w.Child<TFloatEdit>("edDeltaT")->SetValue(70);
        // 200 is beyond the 180 degrees of a longitude, so the file keeps the earlier 10.
        w.Child<TDegreeComboBox>("dcbLon")->SetValue(200);
        // Prepared before the click, because the box blocks inside click() until it is answered.
        WhenModal([&w](QWidget* ABox) {
            EXPECT_TRUE(w.Form->isVisible());
            PressButton(ABox, QMessageBox::Ok);
        });
        w.Child<QPushButton>("btExit")->click();
        w.Close();
    }
    EXPECT_EQ(ModalTexts().last(), "Ellipsoidische Höhe: '1-2' ist kein gültiger Gleitkommawert");
    const TMemIniFile ini(Folder.IniName());
    EXPECT_EQ(ini.ReadString("Config", "Height", ""), "35");
    EXPECT_EQ(ini.ReadString("Config", "DeltaT", ""), "70");
    EXPECT_TRUE(ini.ReadBool("Config", "DaylightSaving", false));
    EXPECT_EQ(ini.ReadString("Config", "Longitude", ""), "10");
    // The place was saved before the typing, so it holds the height 35 in its own format.
    EXPECT_EQ(ini.ReadString("Locations", "Value0", ""), "Kiel|50:00:00.0|10:00:00.0|35.0");
}

TEST_F(SettingsWindowTest, AFileThatCannotBeWrittenIsReportedAtTheSaveAndAtExit) {
    {
        // Built before the path is blocked, so the window starts as if there were no file.
        TSettingsWindow w;
        // A folder where the file must go stops every writer, root included.
        ASSERT_TRUE(QDir().mkpath(Folder.IniName() + "/inhalt"));
        // One click opens two boxes in turn, the name dialog and then the error report, so both
        // answers are prepared in that order.
        AnswerNameDialog("Kiel");
        AnswerNext(QMessageBox::Ok);
        w.Child<QPushButton>("btSavePos")->click();
        // The place stays in the list although writing it failed.
        EXPECT_EQ(w.PlaceNames(), QStringList{"Kiel"});
        AnswerNext(QMessageBox::Ok);
        w.Close();
    }
    const QStringList texts = ModalTexts();
    // Index 0 is the name dialog, 1 the failed save and 2 the failed exit write.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].contains(Folder.IniName())) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].contains(Folder.IniName())) << texts[2].toStdString();
    // The failed writes must not have removed or replaced what stood at the path.
    EXPECT_TRUE(QFileInfo(Folder.IniName() + "/inhalt").isDir());
}

} // namespace
