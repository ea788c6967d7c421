// The main window as a keyboard and screen-reader user meets it: Tab walks
// the bands in reading order, every stop has a name that says what its value
// is, and read-only results can be selected and copied with the keyboard.
#include "LvTestWindow.h"
#include "app/LvAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cstring>

namespace {

struct TStop {
    const char* Control;
    const char* Name;
};

// Every Tab stop of the window as it opens (twilight page "Bürgerlich"), in order.
const TStop kTabStops[] = {
    {"dcbLat", "Geografische Breite in Grad (Ort und Zeit)"},
    {"dcbLon", "Geografische Länge in Grad (Ort und Zeit)"},
    {"edHeight", "Ellipsoidische Höhe in Metern (Ort und Zeit)"},
    {"btCitySearch", "Ort nach Namen suchen (Strg+F)"},
    {"btSavePos", "Ort in Liste speichern"},
    {"cbPosList", "Gespeicherten Ort abrufen"},
    {"btRemPos", "Ort aus der Liste löschen"},
    {"edDeltaT", "Delta T in Sekunden (Ort und Zeit)"},
    {"btDeltaT", "Delta T aus Datum berechnen"},
    {"dtDate", "Datum (Ort und Zeit)"},
    {"dtTime", "Zeit (Ort und Zeit)"},
    {"btToday", "Datum und Uhrzeit auf jetzt setzen"},
    {"cxTimeZone", "Zeitzone (Ort und Zeit)"},
    {"cbDaylightSaving", "Sommerzeit (Ort und Zeit)"},
    {"edJD", "Julianisches Datum (Allgemeine Angaben)"},
    {"edGMST", "Greenwich-Sternzeit (Allgemeine Angaben)"},
    {"edLMST", "Lokale Sternzeit (Allgemeine Angaben)"},
    {"edEquOfTm", "Zeitgleichung in Minuten (Allgemeine Angaben)"},
    {"btnCalc", "Berechnen"},
    {"btnChart", "Verlauf anzeigen"},
    {"btCopyResults", "Ergebnisse kopieren"},
    {"BitBtn1", "Über das Programm"},
    {"btExit", "Programm beenden"},
    {"edSunrise", "Aufgang (Sonne)"},
    {"edSunTransit", "Höchststand (Sonne)"},
    {"edSunset", "Untergang (Sonne)"},
    {"cbTwilight", "Dämmerungszeiten (Sonne)"},
    {"edCivilTwilightMorning", "Bürgerliche Dämmerung morgens (Sonne)"},
    {"edCivilTwilightEvening", "Bürgerliche Dämmerung abends (Sonne)"},
    {"edSunAzimut", "Azimut in Grad (Sonne)"},
    {"edSunDekl", "Deklination in Grad (Sonne)"},
    {"edSunElev", "Elevation in Grad (Sonne)"},
    {"edSunDiameter", "Durchmesser in Bogenminuten (Sonne)"},
    {"edSunEklLon", "Eklipt. Länge in Grad (Sonne)"},
    {"edSunRekt", "Rektaszension in Stunden (Sonne)"},
    {"edSunSign", "Sternzeichen (Sonne)"},
    {"edSunDist", "Entfernung vom Erdmittelpunkt in km (Sonne)"},
    {"edSunObsDist", "Entfernung vom Beobachter in km (Sonne)"},
    {"edMoonrise", "Aufgang (Mond)"},
    {"edMoonTransit", "Höchststand (Mond)"},
    {"edMoonset", "Untergang (Mond)"},
    {"edMoonDist", "Entfernung vom Erdmittelpunkt in km (Mond)"},
    {"edMoonObsDist", "Entfernung vom Beobachter in km (Mond)"},
    {"edMoonAzimut", "Azimut in Grad (Mond)"},
    {"edMoonDekl", "Deklination in Grad (Mond)"},
    {"edMoonElev", "Elevation in Grad (Mond)"},
    {"edMoonDiameter", "Durchmesser in Bogenminuten (Mond)"},
    {"edMoonPhase", "Mondphase (Mond)"},
    {"edMoonEklLat", "Eklipt. Breite in Grad (Mond)"},
    {"edMoonEklLon", "Eklipt. Länge in Grad (Mond)"},
    {"edMoonRekt", "Rektaszension in Stunden (Mond)"},
    {"edMoonSign", "Sternzeichen (Mond)"},
};

// Combo boxes with a caption label over them.
const char* const kCaptionedCombos[] = {"dcbLat", "dcbLon", "cxTimeZone"};

QString AccessibleName(QObject* AObject) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(AObject);
    return face ? face->text(QAccessible::Name) : QString();
}

class AccessibilityTest : public LvWindowTest {
protected:
    void SetUp() override {
        LvWindowTest::SetUp();
        // Whole-hour mode: the daylight-saving box is the user's and a Tab stop
        // (with a named zone it only shows what the zone's rules say).
        Child<QComboBox>("cxTimeZone")->setCurrentIndex(12);
        Window->show();
        QApplication::setActiveWindow(Window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    // The control that has the focus; combo and date boxes give it to an inner edit.
    static QWidget* FocusedControl() {
        QWidget* widget = QApplication::focusWidget();
        while (widget && (widget->objectName().isEmpty() ||
                          widget->objectName().startsWith(QLatin1String("qt_"))))
            widget = widget->parentWidget();
        return widget;
    }

    void FocusByTab(const char* AControl) const {
        Child<QWidget>(AControl)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(FocusedControl(), Child<QWidget>(AControl)) << AControl;
    }

    // One Tab to the next control; a date or time box takes Tab from one of
    // its parts to the next before it lets the focus go.
    static void TabToNextControl() {
        QWidget* from = FocusedControl();
        for (int part = 0; part < 4 && FocusedControl() == from; ++part)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Tabs from AFrom through AStops, checking at every stop which control has
    // the focus and what a screen reader hears for it.
    void ExpectTabWalk(const char* AFrom, std::span<const TStop> AStops) const {
        FocusByTab(AFrom);
        for (const TStop& stop : AStops) {
            SCOPED_TRACE(stop.Control);
            TabToNextControl();
            QWidget* control = FocusedControl();
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->objectName().toStdString(), stop.Control);
            ExpectSpokenName(control, stop.Name);
        }
    }

    // On Linux a combo box gives its value as its accessible name and is
    // announced through the label linked to it; elsewhere its own name counts.
    static void ExpectSpokenName(QWidget* AControl, const char* AName) {
        EXPECT_EQ(AControl->accessibleName().toStdString(), AName);
        if (!qobject_cast<QComboBox*>(AControl)) {
            EXPECT_EQ(AccessibleName(QApplication::focusWidget()).toStdString(), AName);
            return;
        }
        const auto labels = AControl->parentWidget()->findChildren<QLabel*>();
        const auto linked = std::find_if(labels.begin(), labels.end(), [&](const QLabel* label) {
            return label->buddy() == AControl;
        });
        const bool captioned = std::any_of(
            std::begin(kCaptionedCombos), std::end(kCaptionedCombos),
            [&](const char* name) { return AControl->objectName() == QLatin1String(name); });
        ASSERT_EQ(linked != labels.end(), captioned);
        if (captioned) {
            EXPECT_TRUE(QString::fromUtf8(AName).startsWith((*linked)->text()));
        }
    }
};

TEST_F(AccessibilityTest, TabWalksEveryBandInReadingOrderAndEveryStopIsNamed) {
    const TStop* last = std::end(kTabStops) - 1;
    // Starting from the last stop, the walk wraps round to the first.
    ExpectTabWalk(last->Control, kTabStops);
    TabToNextControl();
    EXPECT_EQ(FocusedControl(), Child<QWidget>(kTabStops[0].Control));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusedControl(), Child<QWidget>(last->Control));
}

TEST_F(AccessibilityTest, TabEntersOnlyTheTwilightPageShown) {
    struct Case {
        int Item;
        TStop Stops[3];
    };
    const Case cases[] = {
        {1,
         {{"edNauticalTwilightMorning", "Nautische Dämmerung morgens (Sonne)"},
          {"edNauticalTwilightEvening", "Nautische Dämmerung abends (Sonne)"},
          {"edSunAzimut", "Azimut in Grad (Sonne)"}}},
        {2,
         {{"edAstronomicalTwilightMorning", "Astronomische Dämmerung morgens (Sonne)"},
          {"edAstronomicalTwilightEvening", "Astronomische Dämmerung abends (Sonne)"},
          {"edSunAzimut", "Azimut in Grad (Sonne)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        Child<QComboBox>("cbTwilight")->setCurrentIndex(c.Item);
        ExpectTabWalk("cbTwilight", c.Stops);
    }
}

// Ties the names to the display table, so a result field added there
// without a name, or named twice, shows up here.
TEST_F(AccessibilityTest, EveryResultFieldIsNamedOnceWithItsCaptionAndBand) {
    QSet<QString> names;
    for (const TDisplayField& field : DisplayFields()) {
        SCOPED_TRACE(field.ControlName);
        auto* edit = Child<QLineEdit>(field.ControlName);
        const QString name = AccessibleName(edit);
        EXPECT_TRUE(name.contains(QString::fromUtf8(field.Caption))) << name.toStdString();
        EXPECT_TRUE(name.endsWith(QStringLiteral(" (") + DisplayBandName(field.Band) + u')'))
            << name.toStdString();
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
        // The caption label over the field leads to it.
        const auto labels = edit->parentWidget()->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
            return label->buddy() == edit && label->text() == QString::fromUtf8(field.Caption);
        }));
    }
}

// Every input and button says on hover, in words, what it is for; a screen
// reader gives the same text as the description.
TEST_F(AccessibilityTest, EveryControlTellsWhatItDoesOnHover) {
    for (const TStop& stop : kTabStops) {
        auto* control = Child<QWidget>(stop.Control);
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && edit->isReadOnly())
            continue;
        SCOPED_TRACE(stop.Control);
        const QString tip = control->toolTip();
        EXPECT_GE(tip.count(u' '), 2) << tip.toStdString();
        EXPECT_TRUE(tip.front().isUpper()) << tip.toStdString();
        EXPECT_EQ(control->accessibleDescription(), tip);
    }
}

TEST(SpokenUnitTest, SymbolsAreSpokenInWords) {
    struct Case {
        const char* Unit;
        const char* Spoken;
    };
    const Case cases[] = {
        {"°", "Grad"},     {"'", "Bogenminuten"}, {"h", "Stunden"}, {"min", "Minuten"},
        {"s", "Sekunden"}, {"m", "Metern"},       {"km", "km"},     {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Unit);
        EXPECT_EQ(SpokenUnit(QString::fromUtf8(c.Unit)), QString::fromUtf8(c.Spoken));
    }
    EXPECT_EQ(FieldAccessibleName(QStringLiteral("Datum"), {}, {}), QStringLiteral("Datum"));
}

TEST_F(AccessibilityTest, ReadOnlyResultsAreSelectedAndCopiedByKeyboard) {
    QClipboard* clipboard = QApplication::clipboard();
    for (const char* control : {"edSunDist", "edGMST", "edMoonPhase"}) {
        SCOPED_TRACE(control);
        auto* edit = Child<QLineEdit>(control);
        const QString shown = edit->text();
        ASSERT_GE(shown.size(), 3);
        clipboard->clear();

        // Tab selects the whole value.
        FocusByTab(control);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), shown);

        // Shift with the arrows selects a part.
        QTest::keyClick(edit, Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), shown.left(3));

        // Typing, cutting or pasting leaves the result as it is.
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("9"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), shown);
    }
}

// Styles draw the focus only once the keyboard has moved it, so the focus
// arrives here by Tab, as it does for a keyboard user.
TEST_F(AccessibilityTest, FocusIsVisibleWhenTabReachesFieldsAndButtons) {
    for (const char* control : {"edSunDist", "edGMST", "btnCalc", "btSavePos", "cxTimeZone",
                                "cbDaylightSaving", "dcbLon", "dtTime"}) {
        SCOPED_TRACE(control);
        const auto stop =
            std::find_if(std::begin(kTabStops), std::end(kTabStops),
                         [&](const TStop& s) { return !std::strcmp(s.Control, control); });
        ASSERT_NE(stop, std::begin(kTabStops));
        auto* widget = Child<QWidget>(control);
        FocusByTab((stop - 1)->Control);
        const QImage unfocused = widget->grab().toImage();
        TabToNextControl();
        ASSERT_EQ(FocusedControl(), widget);
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            edit->deselect(); // the focus alone must show, not a selection
        EXPECT_NE(widget->grab().toImage(), unfocused);
    }
}

} // namespace
