// The zone box with its two modes: a named zone takes daylight saving from
// the date and its offset from its rules; the computer's zone at the first
// start; the zone kept from one run to the next and with every saved place.
#include "LvTestWindow.h"
#include "SettingsTestSupport.h"
#include "TzScope.h"
#include "app/LvClock.h"
#include "app/LvGazetteer.h"
#include "app/LvZoneBox.h"
#include "controls/NumberEd.h"
#include "places/FixedGazetteer.h"
#include "platform/DateTimeUtils.h"
#include "platform/FormatSettings.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <cmath>

namespace {

// A window on a settings folder of its own, with the computer in zone ATz and
// its clock at the instant AUtc.
class ZoneWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetModals();
        SetClock(QDateTime(QDate(2024, 6, 21), QTime(8, 15, 30), Qt::UTC));
    }
    void TearDown() override {
        SetLvClock({});
        EXPECT_EQ(PendingModals(), 0);
    }
    static void SetClock(const QDateTime& AUtc) {
        SetLvClock([AUtc] { return AUtc; });
    }

    static TZoneComboBox* Zones(const TSettingsWindow& AWindow) {
        return AWindow.Child<TZoneComboBox>("cxTimeZone");
    }
    static QString ChosenZone(const TSettingsWindow& AWindow) {
        const std::optional<TZoneSpec> zone = Zones(AWindow)->ChosenZone();
        return zone ? zone->Text() : QString();
    }
    static void SetDateTime(const TSettingsWindow& AWindow, QDate ADate, QTime ATime) {
        AWindow.Child<QDateEdit>("dtDate")->setDate(ADate);
        AWindow.Child<QTimeEdit>("dtTime")->setTime(ATime);
    }
    static void Calculate(const TSettingsWindow& AWindow) {
        AWindow.Child<QPushButton>("btnCalc")->click();
    }
    // Types AText into the zone box as a user does and presses Return.
    static void TypeZone(const TSettingsWindow& AWindow, const QString& AText) {
        TZoneComboBox* box = Zones(AWindow);
        box->setFocus(Qt::TabFocusReason);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, AText);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString Stored(const char* ASection, const char* AKey) const {
        return TMemIniFile(Folder.IniName()).ReadString(ASection, AKey, QStringLiteral("-"));
    }

    TSettingsFolder Folder;
    TFormatSettingsScope Point{u'.', u','};
    TTzScope Tz{"Europe/Berlin"};
};

// Berlin, Sydney (southern: summer in January), Adelaide and India or Nepal
// with their half and three-quarter hours: the box follows the date, cannot
// be changed, and the calculation takes the zone's offset of that date.
TEST_F(ZoneWindowTest, NamedZoneTakesDaylightSavingAndOffsetFromTheDate) {
    struct Case {
        const char* Zone;
        QDate Date;
        QTime Time;
        bool DaylightSaving;
        const char* Offset;
        int OffsetSeconds;
    };
    const Case cases[] = {
        {"Europe/Berlin", QDate(2024, 1, 15), QTime(12, 0), false, "UTC+01:00", 3600},
        {"Europe/Berlin", QDate(2024, 7, 1), QTime(12, 0), true, "UTC+02:00", 7200},
        // 02:30 does not exist on the spring-forward day: 03:30 summer time.
        {"Europe/Berlin", QDate(2024, 3, 31), QTime(2, 30), true, "UTC+02:00", 7200},
        {"Australia/Sydney", QDate(2024, 1, 15), QTime(12, 0), true, "UTC+11:00", 39600},
        {"Australia/Sydney", QDate(2024, 7, 1), QTime(12, 0), false, "UTC+10:00", 36000},
        {"Australia/Adelaide", QDate(2024, 1, 15), QTime(12, 0), true, "UTC+10:30", 37800},
        {"Australia/Adelaide", QDate(2024, 7, 1), QTime(12, 0), false, "UTC+09:30", 34200},
        {"Asia/Kolkata", QDate(2024, 7, 1), QTime(12, 0), false, "UTC+05:30", 19800},
        {"Asia/Kathmandu", QDate(2024, 12, 1), QTime(12, 0), false, "UTC+05:45", 20700},
    };
    TSettingsWindow w;
    auto* dst = w.Child<QCheckBox>("cbDaylightSaving");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.Date.toString(Qt::ISODate).toStdString());
        ASSERT_TRUE(Zones(w)->SelectZoneText(c.Zone));
        SetDateTime(w, c.Date, c.Time);
        EXPECT_EQ(dst->isChecked(), c.DaylightSaving);
        EXPECT_FALSE(dst->isEnabled());
        Calculate(w);
        EXPECT_EQ(w.Child<QLabel>("lbZoneOffset")->text(), c.Offset);
        EXPECT_EQ(w.Form->Data().ZoneSeconds, c.OffsetSeconds);
        // An ordinary day gives what the engine gives at that offset.
        if (c.Date == QDate(2024, 3, 31))
            continue;
        TLumivoData expected{};
        CalcLumivoDataSeconds(50, 10, 0, ComposeDateTime(c.Date, c.Time), c.OffsetSeconds,
                              w.Form->Data().DeltaT, expected);
        ExpectSameRecord(w.Form->Data(), expected);
    }

    // A whole-hour entry gives the box back to the user, ticked as it was.
    Zones(w)->setCurrentIndex(12);
    EXPECT_TRUE(dst->isEnabled());
    dst->setChecked(true);
    Calculate(w);
    EXPECT_EQ(w.Child<QLabel>("lbZoneOffset")->text(), "UTC+02:00");
    EXPECT_EQ(w.Form->Data().Zone, 2);
}

TEST_F(ZoneWindowTest, TypingFindsAZoneByIdNameCityOrOffset) {
    struct Case {
        const char* Typed;
        const char* Zone; // empty: the whole-hour entry AIndex
        int Index;
    };
    const Case cases[] = {
        {"Kathmandu", "Asia/Kathmandu", -1},         {"new york", "America/New_York", -1},
        {"Nepalesische Zeit", "Asia/Kathmandu", -1}, {"Asia/Kolkata", "Asia/Kolkata", -1},
        {"(UTC+05:45)", "Asia/Kathmandu", -1},       {"(MEZ)", "", 12},
        {"Adelaide", "Australia/Adelaide", -1},
    };
    TSettingsWindow w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Zones(w)->setCurrentIndex(0);
        TypeZone(w, c.Typed);
        EXPECT_EQ(ChosenZone(w), c.Zone);
        if (c.Index >= 0) {
            EXPECT_EQ(Zones(w)->currentIndex(), c.Index);
        }
        EXPECT_EQ(Zones(w)->lineEdit()->text(), Zones(w)->currentText());
    }

    // Text that names no zone gives the entry back; nothing else changes.
    ASSERT_TRUE(Zones(w)->SelectZoneText("Asia/Kathmandu"));
    const QString shown = Zones(w)->currentText();
    TypeZone(w, "Atlantis");
    EXPECT_EQ(ChosenZone(w), "Asia/Kathmandu");
    EXPECT_EQ(Zones(w)->lineEdit()->text(), shown);
}

// The first start without a settings file takes the computer's zone, and
// "jetzt" is the time its clock shows; a zone without an id (a POSIX TZ
// string) is its fixed offset.
TEST_F(ZoneWindowTest, FirstStartTakesTheComputersZone) {
    struct Case {
        const char* Tz;
        const char* Zone;
        const char* Shown;
        QTime Now; // at 04:45:30 UT
        bool DaylightSaving;
    };
    const Case cases[] = {
        {"Asia/Kolkata", "Asia/Kolkata", "Asia/Kolkata – Indische Normalzeit (UTC+05:30)",
         QTime(10, 15, 30), false},
        {"Australia/Adelaide", "Australia/Adelaide",
         "Australia/Adelaide – Zentralaustralische Normalzeit (UTC+09:30)", QTime(14, 15, 30),
         false},
        {"Europe/Berlin", "Europe/Berlin",
         "Europe/Berlin – Mitteleuropäische Sommerzeit (UTC+02:00)", QTime(6, 45, 30), true},
        {"IST-5:30", "+05:30", "UTC+05:30", QTime(10, 15, 30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tz);
        const TTzScope tz(c.Tz);
        const TSettingsFolder folder;
        SetClock(QDateTime(QDate(2024, 6, 21), QTime(4, 45, 30), Qt::UTC));
        TSettingsWindow w;
        EXPECT_EQ(ChosenZone(w), c.Zone);
        EXPECT_EQ(Zones(w)->ListText(Zones(w)->currentIndex()), c.Shown);
        EXPECT_EQ(w.Child<QTimeEdit>("dtTime")->time(), c.Now);
        EXPECT_EQ(w.Child<QCheckBox>("cbDaylightSaving")->isChecked(), c.DaylightSaving);

        SetClock(QDateTime(QDate(2024, 12, 24), QTime(23, 30), Qt::UTC));
        w.Child<QPushButton>("btToday")->click();
        const QDateTime now = LvNow().toTimeZone(Zones(w)->ChosenZone()->TimeZone());
        EXPECT_EQ(w.Child<QDateEdit>("dtDate")->date(), now.date());
        EXPECT_EQ(w.Child<QTimeEdit>("dtTime")->time(), now.time());
        EXPECT_EQ(w.Form->Data().ZoneSeconds, now.offsetFromUtc());
    }
}

TEST_F(ZoneWindowTest, RestartRestoresTheNamedZone) {
    struct Case {
        const char* Zone;
        const char* TimeZone; // the whole-hour entry for versions without names
        const char* DaylightSaving;
    };
    // The clock says 21 June 2024: summer in Berlin, winter in Adelaide.
    const Case cases[] = {
        {"Australia/Adelaide", "10", "0"},
        {"Europe/Berlin", "1", "1"},
        {"Asia/Kathmandu", "6", "0"},
        {"America/St_Johns", "-4", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zone);
        {
            TSettingsWindow w;
            ASSERT_TRUE(Zones(w)->SelectZoneText(c.Zone));
        }
        EXPECT_EQ(Stored("Config", "TimeZoneName"), c.Zone);
        EXPECT_EQ(Stored("Config", "TimeZone"), c.TimeZone);
        EXPECT_EQ(Stored("Config", "DaylightSaving"), c.DaylightSaving);
        TSettingsWindow w;
        EXPECT_EQ(ChosenZone(w), c.Zone);
        EXPECT_FALSE(w.Child<QCheckBox>("cbDaylightSaving")->isEnabled());
    }
}

// A file of a version without names, one in whole-hour mode, and one whose
// zone this computer does not know: the stored whole hours, the box the user's.
TEST_F(ZoneWindowTest, WholeHourModeFromTheFile) {
    const char* const files[] = {
        "[Config]\nTimeZone=3\nDaylightSaving=1\n",
        "[Config]\nTimeZone=3\nDaylightSaving=1\nTimeZoneName=\n",
        "[Config]\nTimeZone=3\nDaylightSaving=1\nTimeZoneName=Europe/Berln\n",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        WriteTextFile(Folder.IniName(), file);
        {
            TSettingsWindow w;
            EXPECT_EQ(ChosenZone(w), "");
            EXPECT_EQ(Zones(w)->currentIndex(), 14);
            EXPECT_TRUE(w.Child<QCheckBox>("cbDaylightSaving")->isEnabled());
            EXPECT_TRUE(w.Child<QCheckBox>("cbDaylightSaving")->isChecked());
        }
        EXPECT_EQ(Stored("Config", "TimeZone"), "3");
        EXPECT_EQ(Stored("Config", "TimeZoneName"), "");
    }
}

TEST_F(ZoneWindowTest, SavedPlaceRemembersItsZone) {
    {
        TSettingsWindow w;
        w.Child<TDegreeComboBox>("dcbLat")->SetValue(27.7);
        w.Child<TDegreeComboBox>("dcbLon")->SetValue(85.3);
        ASSERT_TRUE(Zones(w)->SelectZoneText("Asia/Kathmandu"));
        w.SavePlace("Kathmandu");
        Zones(w)->setCurrentIndex(12);
        w.SavePlace("Ohne Zone");
    }
    // The place text stays as every installation reads it.
    EXPECT_EQ(Stored("Locations", "Value0"), "Kathmandu|27:42:00.0|85:18:00.0|0.0");
    EXPECT_EQ(Stored("LocationZones", "Value0"), "Kathmandu|Asia/Kathmandu");
    EXPECT_EQ(Stored("LocationZones", "Value1"), "-");

    TSettingsWindow w;
    auto* places = w.Child<QComboBox>("cbPosList");
    const auto recall = [&](int AIndex) {
        places->showPopup();
        ASSERT_TRUE(WaitFor([&] { return places->view()->isVisible(); }));
        places->view()->setCurrentIndex(places->model()->index(AIndex, 0));
        QTest::keyClick(places->view(), Qt::Key_Return);
        ASSERT_TRUE(WaitFor([&] { return !places->view()->isVisible(); }));
        QApplication::processEvents();
    };
    Zones(w)->setCurrentIndex(12);
    recall(0);
    EXPECT_EQ(ChosenZone(w), "Asia/Kathmandu");
    EXPECT_EQ(w.Child<QLabel>("lbZoneOffset")->text(), "UTC+05:45");
    // A place saved without a zone keeps the zone box as it is.
    recall(1);
    EXPECT_EQ(ChosenZone(w), "Asia/Kathmandu");
}

TEST_F(ZoneWindowTest, APlaceWhoseZoneIsUnknownKeepsItsCoordinates) {
    WriteTextFile(Folder.IniName(), "[Config]\nTimeZone=1\nLocCount=1\n[Locations]\n"
                                    "Value0=Atlantis|10:00:00.0|-30:00:00.0|5.0\n"
                                    "[LocationZones]\nValue0=Atlantis|Mars/Olympus\n");
    {
        TSettingsWindow w;
        auto* places = w.Child<QComboBox>("cbPosList");
        ASSERT_EQ(w.PlaceNames(), QStringList{"Atlantis"});
        places->showPopup();
        ASSERT_TRUE(WaitFor([&] { return places->view()->isVisible(); }));
        places->view()->setCurrentIndex(places->model()->index(0, 0));
        QTest::keyClick(places->view(), Qt::Key_Return);
        ASSERT_TRUE(WaitFor([&] { return w.Form->Data().Lat == 10; }));
        EXPECT_EQ(w.Form->Data().Lon, -30);
        EXPECT_EQ(Zones(w)->currentIndex(), 12);
        EXPECT_EQ(ModalsAnswered(), 0);
    }
    EXPECT_EQ(Stored("Locations", "Value0"), "Atlantis|10:00:00.0|-30:00:00.0|5.0");
    EXPECT_EQ(Stored("LocationZones", "Value0"), "Atlantis|Mars/Olympus");
}

// The city search of the window over a fixed list: the city's place and zone
// are taken and calculated, and its name is offered when the place is saved.
class CitySearchWindowTest : public ZoneWindowTest {
protected:
    void SetUp() override {
        ZoneWindowTest::SetUp();
        SetLvGazetteer(std::make_shared<TFixedGazetteer>(QList<TCity>{
            {"Adelaide", "South Australia", "Australien", -34.93, 138.6, "Australia/Adelaide",
             1100000},
            {"Berlin", "Berlin", "Deutschland", 52.52, 13.41, "Europe/Berlin", 3600000}}));
    }
    void TearDown() override {
        SetLvGazetteer(nullptr);
        ZoneWindowTest::TearDown();
    }
    // Types AText into the next city search and, once it shows cities
    // (AFound) or says it found none, presses Return or Escape there.
    static void AnswerCitySearch(const QString& AText, bool AFound) {
        WhenModalLater([AText, AFound](QWidget* ADialog) {
            EXPECT_EQ(ADialog->windowTitle(), "Ort suchen");
            auto* edit = ChildOf<QLineEdit>(ADialog, "edCitySearch");
            auto* list = ChildOf<QTreeWidget>(ADialog, "lvCities");
            auto* status = ChildOf<QLabel>(ADialog, "lbCityStatus");
            QTest::keyClicks(edit, AText);
            EXPECT_TRUE(WaitFor([&] {
                return AFound ? list->topLevelItemCount() > 0
                              : status->text() == QStringLiteral("Kein Ort gefunden.");
            }));
            QTest::keyClick(edit, AFound ? Qt::Key_Return : Qt::Key_Escape);
        });
    }
};

TEST_F(CitySearchWindowTest, TheCityFoundGivesPlaceZoneAndName) {
    TSettingsWindow w;
    EXPECT_EQ(w.Form->findChild<QShortcut*>("scCitySearch")->key(),
              QKeySequence(QKeySequence::Find));
    AnswerCitySearch("Adel", true);
    w.Child<QPushButton>("btCitySearch")->click();
    EXPECT_EQ(ModalsAnswered(), 1);
    EXPECT_EQ(w.Child<TDegreeComboBox>("dcbLat")->Value(), -34.93);
    EXPECT_EQ(w.Child<TDegreeComboBox>("dcbLon")->Value(), 138.6);
    EXPECT_EQ(ChosenZone(w), "Australia/Adelaide");
    // Calculated at once, in the city's zone on the window's date (June: winter there).
    EXPECT_EQ(w.Form->Data().Lat, -34.93);
    EXPECT_EQ(w.Child<QLabel>("lbZoneOffset")->text(), "UTC+09:30");

    WhenModal([](QWidget* ADialog) {
        EXPECT_EQ(ChildOf<QComboBox>(ADialog, "TextFeld")->currentText(), "Adelaide");
        ChildOf<QPushButton>(ADialog, "OKBtn")->click();
    });
    w.Child<QPushButton>("btSavePos")->click();
    EXPECT_EQ(w.PlaceNames(), QStringList{"Adelaide"});
    EXPECT_EQ(Stored("LocationZones", "Value0"), "Adelaide|Australia/Adelaide");
}

TEST_F(CitySearchWindowTest, NothingFoundChangesNothing) {
    TSettingsWindow w;
    Calculate(w);
    const TLumivoData before = w.Form->Data();
    const QString zone = ChosenZone(w);
    AnswerCitySearch("Atlantis", false);
    w.Child<QPushButton>("btCitySearch")->click();
    // The dialog's own line said so; no message box opened.
    EXPECT_EQ(ModalsAnswered(), 1);
    EXPECT_EQ(w.Child<TDegreeComboBox>("dcbLat")->Value(), 50);
    EXPECT_EQ(ChosenZone(w), zone);
    ExpectSameRecord(w.Form->Data(), before);
}

} // namespace
