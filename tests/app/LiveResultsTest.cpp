// The window as a desktop program: results follow every committed change of
// an input, Return and F5 calculate, Ctrl+Q exits, the results can be copied
// as text, and a missing event time says why it is missing.
#include "LvTestWindow.h"
#include "ModalHelper.h"
#include "app/LvZoneBox.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

namespace {

const TLvInputs kBerlin{"Berlin",     52.52, 13.405, 34, QDate(2024, 6, 21),
                        QTime(12, 0), 12,    true,   69};

class LiveResultsTest : public LvWindowTest {
protected:
    void SetUp() override {
        LvWindowTest::SetUp();
        ResetModals();
        Window->show();
        QApplication::setActiveWindow(Window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        SetInputs(kBerlin);
        Calculate();
    }
    void TearDown() override {
        EXPECT_EQ(PendingModals(), 0);
        LvWindowTest::TearDown();
    }

    // Types ATyped over the text of the field (or of the box's edit line).
    void Retype(const char* AControl, const QString& ATyped) const {
        QWidget* field = Child<QWidget>(AControl);
        if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
            field = box->lineEdit();
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, ATyped);
    }
    // Leaves whatever has the focus for a result field, as Tab would.
    void LeaveField() const { Child<QWidget>("edJD")->setFocus(Qt::TabFocusReason); }

    int LatitudeHistory() const { return Child<QComboBox>("dcbLat")->count(); }
};

// Each committed change calculates with what the inputs hold now; the
// history lists do not take it.
TEST_F(LiveResultsTest, ResultsFollowEveryCommittedChange) {
    struct Case {
        const char* Name;
        std::function<void()> Change;
        std::function<void(TLvInputs&)> Expected;
    };
    const Case cases[] = {
        {"latitude left",
         [this] {
             Retype("dcbLat", "48:30");
             LeaveField();
         },
         [](TLvInputs& I) { I.Lat = 48.5; }},
        {"height left",
         [this] {
             Retype("edHeight", "500");
             LeaveField();
         },
         [](TLvInputs& I) { I.Height = 500; }},
        {"Delta T left",
         [this] {
             Retype("edDeltaT", "80");
             LeaveField();
         },
         [](TLvInputs& I) { I.DeltaT = 80; }},
        {"zone chosen",
         [this] {
             auto* zones = Child<QComboBox>("cxTimeZone");
             zones->setFocus(Qt::TabFocusReason);
             QTest::keyClick(zones, Qt::Key_Down);
         },
         [](TLvInputs& I) { I.ZoneIndex = 13; }},
        {"daylight saving", [this] { Child<QCheckBox>("cbDaylightSaving")->click(); },
         [](TLvInputs& I) { I.DaylightSaving = false; }},
        {"date stepped",
         [this] {
             auto* date = Child<QDateEdit>("dtDate");
             date->setFocus(Qt::TabFocusReason);
             date->setCurrentSection(QDateTimeEdit::DaySection);
             QTest::keyClick(date, Qt::Key_Up);
         },
         [](TLvInputs& I) { I.Date = I.Date.addDays(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetInputs(kBerlin);
        Calculate();
        const int history = LatitudeHistory();
        c.Change();
        TLvInputs expected = kBerlin;
        c.Expected(expected);
        ExpectSameRecord(Window->Data(), EngineRecord(expected));
        EXPECT_EQ(LatitudeHistory(), history);
    }
    EXPECT_EQ(ModalsAnswered(), 0);
}

// Return in a field and F5 anywhere take the typed text and calculate as
// Berechnen does, history included.
TEST_F(LiveResultsTest, ReturnAndF5Calculate) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F5}) {
        SCOPED_TRACE(key);
        SetInputs(kBerlin);
        Calculate();
        Child<QComboBox>("dcbLat")->clear();
        Retype("dcbLat", "47:15");
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_DOUBLE_EQ(Window->Data().Lat, 47.25);
        EXPECT_EQ(Child<QComboBox>("dcbLat")->itemText(0), "47:15:00.0");
    }
    // From the time picker, whose own part has the focus.
    auto* time = Child<QTimeEdit>("dtTime");
    time->setFocus(Qt::TabFocusReason);
    time->setTime(QTime(6, 45));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(DateTimeToTime(Window->Data().DateTime), QTime(6, 45));
}

// Under German number settings a typed point is the decimal comma, in the
// degree boxes and the height alike: «8.5» is 8,5°, never 85°.
TEST_F(LiveResultsTest, APointTypedUnderGermanSettingsIsTheDecimalComma) {
    const TFormatSettingsScope german{u',', u'.'};
    SetInputs(kBerlin); // every field written with the comma
    Retype("dcbLon", "8.5");
    Retype("edHeight", "34.5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Child<QComboBox>("dcbLon")->currentText(), "8:30:00,0");
    EXPECT_EQ(Text("edHeight"), "34,5");
    TLvInputs expected = kBerlin;
    expected.Lon = 8.5;
    expected.Height = 34.5;
    ExpectSameRecord(Window->Data(), EngineRecord(expected));
    EXPECT_EQ(ModalsAnswered(), 0);
}

TEST_F(LiveResultsTest, CtrlQExitsAsTheExitButtonDoes) {
    QTest::keyClick(Child<QWidget>("edHeight"), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Window->isVisible());
}

// Every input and result as lumivo-cli writes one date, with the state words
// of a missing time; the history lists stay as they were.
TEST_F(LiveResultsTest, ResultsAreCopiedAsTheTextOfOneDate) {
    QGuiApplication::clipboard()->clear();
    const int history = LatitudeHistory();
    Retype("edHeight", "35");
    QTest::keyClick(Child<QWidget>("edHeight"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_GT(lines.size(), 50);
    EXPECT_EQ(lines[0], "Ort und Zeit");
    EXPECT_EQ(lines[1], QString::fromUtf8("  Geografische Breite: 52:31:12.0 °"));
    EXPECT_TRUE(lines.contains("  Ellipsoidische Höhe: 35.0 m"));
    EXPECT_TRUE(lines.contains("  Datum: 2024-06-21"));
    EXPECT_TRUE(lines.contains("  Zeitzone: +1"));
    EXPECT_TRUE(lines.contains("  Sommerzeit: ja"));
    EXPECT_TRUE(lines.contains("    Aufgang: " + Text("edSunrise")));
    EXPECT_TRUE(lines.contains(
        QString::fromUtf8("      morgens: --:-- (ganztägig höher als 18° unter dem Horizont)")));
    EXPECT_TRUE(lines.contains("    Sternzeichen: " + Text("edMoonSign")));
    EXPECT_EQ(LatitudeHistory(), history);

    QGuiApplication::clipboard()->clear();
    Child<QPushButton>("btCopyResults")->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Ort und Zeit\n"));

    // A single result field still copies its own text.
    auto* sunrise = Child<QLineEdit>("edSunrise");
    sunrise->setFocus(Qt::TabFocusReason);
    sunrise->selectAll();
    QTest::keyClick(sunrise, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sunrise->text());
}

// A named zone is copied as lumivo-cli writes it: its id and the offset the
// calculation took, here one of quarter hours.
TEST_F(LiveResultsTest, ANamedZoneIsCopiedWithItsOffset) {
    ASSERT_TRUE(Child<TZoneComboBox>("cxTimeZone")->SelectZoneText("Asia/Kathmandu"));
    QGuiApplication::clipboard()->clear();
    Child<QPushButton>("btCopyResults")->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    EXPECT_TRUE(lines.contains("  Zeitzone: Asia/Kathmandu (UTC+05:45)"))
        << lines.join(u'|').toStdString();
}

// «--:--» alone does not tell polar day from polar night: the field's hint
// and description say it.
TEST_F(LiveResultsTest, AMissingTimeSaysWhy) {
    struct Case {
        const char* Name;
        QDate Date;
        const char* Field;
        const char* Words;
    };
    const Case cases[] = {
        {"midnight sun", QDate(2024, 6, 21), "edSunrise", "ganztägig über dem Horizont"},
        {"polar night", QDate(2024, 12, 21), "edSunset", "ganztägig unter dem Horizont"},
        {"polar night, civil dawn", QDate(2024, 12, 21), "edCivilTwilightMorning", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLvInputs tromso{"Tromsø", 69.6492, 18.9553, 10, c.Date, QTime(12, 0), 12, false, 69};
        SetInputs(tromso);
        Calculate();
        auto* field = Child<QLineEdit>(c.Field);
        EXPECT_EQ(field->toolTip(), QString::fromUtf8(c.Words));
        EXPECT_EQ(field->accessibleDescription(), QString::fromUtf8(c.Words));
    }
}

} // namespace
