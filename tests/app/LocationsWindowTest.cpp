// Saving, recalling and removing places in the window; every change reaches
// the settings file at once.
#include "SettingsTestSupport.h"
#include "controls/NumberEd.h"
#include "platform/FormatSettings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

// The tests press the buttons of a real window and compare three views of the saved places: the
// names in its list, the settings file read anew, and the inputs. Dialogs block the click that
// opens them, so their answers are queued beforehand, in the order the dialogs will appear. The
// fixture's tests end by checking that no answer is left over, which would mean that an expected
// dialog never came. The last two tests open several windows on one settings file.
const QString kOverwrite = QStringLiteral("Dieser Ort ist bereits gespeichert - überschreiben?");

// Members are destroyed in reverse order, so the window goes first, while its settings folder and
// the number separators it was built under still stand.
class LocationsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModals(); }
    void TearDown() override { EXPECT_EQ(PendingModals(), 0); }

    void SetPlace(double ALat, double ALon, double AHgt) const {
        W.Child<TDegreeComboBox>("dcbLat")->SetValue(ALat);
        W.Child<TDegreeComboBox>("dcbLon")->SetValue(ALon);
        W.Child<TFloatEdit>("edHeight")->SetValue(AHgt);
    }
    // Expects a name not yet in the list: only the name dialog is answered here, not the overwrite
    // question.
    void SavePlace(const QString& AName, double ALat, double ALon, double AHgt) const {
        SetPlace(ALat, ALon, AHgt);
        W.SavePlace(AName);
    }
    // Saves under a name the list holds already, answering the question with AYes.
    void SaveAgain(const QString& AName, double ALat, double ALon, double AHgt, bool AYes) const {
        SetPlace(ALat, ALon, AHgt);
        // The name dialog comes before the overwrite question, so the answers are queued in that
        // order, and both before the click.
        AnswerNameDialog(AName);
        AnswerOverwrite(AYes);
        W.Child<QPushButton>("btSavePos")->click();
    }
    // Answers the overwrite question with "Ja" or "Nein", checking it first.
    static void AnswerOverwrite(bool AYes) {
        // The answer runs only later, inside the click, when this function has returned; AYes is
        // therefore captured by value.
        WhenModal([AYes](QWidget* ABox) {
            auto* box = qobject_cast<QMessageBox*>(ABox);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), kOverwrite);
            ASSERT_NE(box->defaultButton(), nullptr);
            // The button's text may carry an & for its shortcut key, which is taken out before
            // comparing. "Ja" must be the default even when the test goes on to press "Nein".
            EXPECT_EQ(box->defaultButton()->text().remove(u'&'), "Ja");
            PressButtonText(ABox, AYes ? "Ja" : "Nein");
        });
    }
    QString StoredValue(int AIndex) const {
        // A new reader for each call takes the values from the file, so a change that only the
        // window knows of would show up as a difference.
        return TMemIniFile(Folder.IniName())
            .ReadString("Locations", "Value" + QString::number(AIndex), QString());
    }
    QStringList StoredNames() const {
        const TMemIniFile ini(Folder.IniName());
        QStringList names;
        // LocCount decides how many entries are read; without it the list is empty, even if Value
        // keys exist. The name is the part before the first bar.
        for (int i = 0; i < ini.ReadInteger("Config", "LocCount", 0); ++i)
            names
                << ini.ReadString("Locations", "Value" + QString::number(i), "").section('|', 0, 0);
        return names;
    }

    TFormatSettingsScope Point{u'.', u','};
    TSettingsFolder Folder;
    TSettingsWindow W;
};

TEST_F(LocationsWindowTest, SavingAgainMovesThePlaceToTheEndAndWritesAtOnce) {
    SavePlace("A", 1, 1, 1);
    SavePlace("B", 2, 2, 2);
    SavePlace("C", 3, 3, 3);
    EXPECT_EQ(StoredNames(), (QStringList{"A", "B", "C"}));
    SaveAgain("A", 4, 4, 4, true);
    EXPECT_EQ(W.PlaceNames(), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(StoredNames(), (QStringList{"B", "C", "A"}));
    // A was Value0; saved again it is Value2, and B and C move up by one.
    EXPECT_EQ(StoredValue(2), "A|4:00:00.0|4:00:00.0|4.0");
    EXPECT_EQ(W.Child<QComboBox>("cbPosList")->currentIndex(), -1);
}

TEST_F(LocationsWindowTest, OverwriteTakesTheNameAsTypedNow) {
    SavePlace("Berlin", 52.5, 13.4, 35);
    // "BERLIN" raises the question for "Berlin", so names are compared without regard to case.
    // Answered with "Nein", both the old spelling and the old values stay.
    SaveAgain("BERLIN", 1, 2, 3, false);
    EXPECT_EQ(StoredNames(), QStringList{"Berlin"});
    EXPECT_EQ(StoredValue(0), "Berlin|52:30:00.0|13:24:00.0|35.0");

    SavePlace("Kiel", 54.3, 10.1, 5);
    SaveAgain("  berlin ", 48, 11, 500, true);
    EXPECT_EQ(W.PlaceNames(), (QStringList{"Kiel", "berlin"}));
    EXPECT_EQ(StoredValue(1), "berlin|48:00:00.0|11:00:00.0|500.0");
    // Two new places with one dialog each and two repeated ones with a dialog and a question each:
    // 2 + 4 = 6.
    EXPECT_EQ(ModalsAnswered(), 6);
}

TEST_F(LocationsWindowTest, RefusedInputChangesNothing) {
    SavePlace("Kiel", 54.3, 10.1, 5);
    // The whole file is compared byte for byte, so a refused save may not even rewrite it in
    // another form.
    const QByteArray before = ReadTextFile(Folder.IniName());
    struct Case {
        const char* Name;
        double Lat, Lon;
        const char* Height;
        const char* Message;
        const char* LatText = nullptr; // typed over the latitude
    };
    const Case cases[] = {
        {"Nord", 525, 1, "1", "Die geografische Breite muss zwischen -90° und 90° liegen."},
        {"Ost", 1, -181, "1", "Die geografische Länge muss zwischen -180° und 180° liegen."},
        {"West", 1, 1, "1",
         "Geografische Breite: '1:2x' ist kein gültiger Winkel (Grad, Minuten und Sekunden sind "
         "Zahlen).",
         "1:2x"},
        {"Hoch", 1, 1, "1-2", "Ellipsoidische Höhe: '1-2' ist kein gültiger Gleitkommawert"},
        {"Tief", 1, 1, "-20000",
         "Die ellipsoidische Höhe muss zwischen -12 000 m und 1 000 000 m liegen."},
        // An existing place stays where it is with its old values.
        {"kiel", 1, 1, "abc", "Ellipsoidische Höhe: 'abc' ist kein gültiger Gleitkommawert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetModals();
        SetPlace(c.Lat, c.Lon, 0);
        // The height goes in as text because some cases are no number at all, which SetPlace could
        // not enter.
        W.Child<TFloatEdit>("edHeight")->setText(c.Height);
        if (c.LatText)
            W.Child<TDegreeComboBox>("dcbLat")->setEditText(c.LatText);
        AnswerNameDialog(QString::fromUtf8(c.Name));
        // "kiel" meets the stored "Kiel", so the overwrite question comes before the message about
        // the height. Even after "Ja" the faulty height must stop the save.
        if (QString::fromUtf8(c.Name).compare("kiel", Qt::CaseInsensitive) == 0)
            AnswerOverwrite(true);
        AnswerNext(QMessageBox::Ok);
        W.Child<QPushButton>("btSavePos")->click();
        EXPECT_EQ(ModalTexts().last(), QString::fromUtf8(c.Message));
        EXPECT_EQ(W.PlaceNames(), QStringList{"Kiel"});
        EXPECT_EQ(ReadTextFile(Folder.IniName()), before);
    }
    // A height that does not read would be reported again at exit.
    W.Child<TFloatEdit>("edHeight")->SetValue(0);
}

// A name that cannot be saved is refused with its reason and offered again
// as typed, the caret at the fault; corrected, it is saved, cancelled, nothing is.
TEST_F(LocationsWindowTest, ARefusedNameIsOfferedAgainAtItsFault) {
    struct Case {
        const char* Typed;
        const char* Message;
        // Position counted from 0: in "A|B" the bar is at 1, in "Zwei\nZeilen" the line break is
        // at 4; a blank name puts the caret at the start.
        int Caret;
        const char* Corrected; // nullptr: the second dialog is cancelled
    };
    const Case cases[] = {
        {"", "Bitte einen Ortsnamen eingeben.", 0, nullptr},
        {"   ", "Bitte einen Ortsnamen eingeben.", 0, "Ulm"},
        {"A|B", "Der Ortsname darf das Zeichen | nicht enthalten.", 1, "AB"},
        {"Zwei\nZeilen", "Der Ortsname darf keine Steuerzeichen enthalten.", 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        ResetModals();
        // Read anew for each case, since names corrected in earlier cases stay in the same
        // window's list.
        const QStringList before = W.PlaceNames();
        AnswerNameDialog(QString::fromUtf8(c.Typed));
        AnswerNext(QMessageBox::Ok);
        WhenModal([&c](QWidget* ADialog) {
            auto* field = ChildOf<QComboBox>(ADialog, "TextFeld");
            EXPECT_EQ(field->currentText(), QString::fromUtf8(c.Typed));
            EXPECT_EQ(field->lineEdit()->cursorPosition(), c.Caret);
            // With the text selected, the next key typed would replace the whole name instead of
            // correcting it.
            EXPECT_FALSE(field->lineEdit()->hasSelectedText());
            if (c.Corrected)
                field->setEditText(QString::fromUtf8(c.Corrected));
            ChildOf<QPushButton>(ADialog, c.Corrected ? "OKBtn" : "CancelBtn")->click();
        });
        W.Child<QPushButton>("btSavePos")->click();
        // The modals are the name dialog, the message and the name dialog again, so index 1 is the
        // message and the count below is 3.
        EXPECT_EQ(ModalTexts().value(1), QString::fromUtf8(c.Message));
        EXPECT_EQ(ModalsAnswered(), 3);
        QStringList expected = before;
        if (c.Corrected)
            expected << QString::fromUtf8(c.Corrected);
        EXPECT_EQ(W.PlaceNames(), expected);
    }
}

TEST_F(LocationsWindowTest, CancelledNameDialogSavesNothing) {
    AnswerNameDialog("Kiel", false);
    W.Child<QPushButton>("btSavePos")->click();
    EXPECT_TRUE(W.PlaceNames().isEmpty());
    // Neither building the window nor the cancelled dialog may create the settings file.
    EXPECT_FALSE(QFileInfo::exists(Folder.IniName()));
}

TEST_F(LocationsWindowTest, ChoosingAPlaceRecallsAndCalculates) {
    W.Form->show();
    SavePlace("Berlin", 52.5, 13.4, 35);
    SavePlace("Sydney", -33.865, 151.2094, 58);
    // Inputs that belong to neither saved place, so that a recall is seen to change them.
    SetPlace(10, 20, 0);
    auto* box = W.Child<QComboBox>("cbPosList");

    // Opening widens the box to the left; closing without a choice puts it
    // back and changes no input.
    const QRect closed = box->geometry();
    box->showPopup();
    // QRect's right edge is left + width - 1, here (right - 120) + 121 - 1 = right: the box grows
    // to 121 pixels while its right edge stays where it was.
    EXPECT_EQ(box->geometry(), QRect(closed.right() - 120, closed.y(), 121, closed.height()));
    box->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(box->geometry(), closed);
    EXPECT_EQ(W.Child<TDegreeComboBox>("dcbLat")->Value(), 10);
    // Filling the fields does not calculate, so the record still holds latitude 50 while the box
    // shows 10. The wait below relies on this 50 to notice the recall.
    EXPECT_EQ(W.Form->Data().Lat, 50);

    box->showPopup();
    ASSERT_TRUE(WaitFor([&] { return box->view()->isVisible(); }));
    // Row 1 is Sydney, the second place saved.
    box->view()->setCurrentIndex(box->model()->index(1, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return W.Form->Data().Lat != 50; }));
    EXPECT_EQ(box->geometry(), closed);
    EXPECT_EQ(W.Child<TDegreeComboBox>("dcbLat")->currentText(), "-33:51:54.0");
    EXPECT_EQ(W.Child<TDegreeComboBox>("dcbLon")->currentText(), "151:12:33.8");
    EXPECT_EQ(W.Child<TFloatEdit>("edHeight")->text(), "58.0");
    EXPECT_NEAR(W.Form->Data().Lat, -33.865, 1e-9);
    // 151.2094° is 151:12:33.84, shown as 33.8. Reading that text back would be 0.04 / 3600, about
    // 0.00001°, off, far more than 1e-9, so the calculation has to use the unrounded value.
    EXPECT_NEAR(W.Form->Data().Lon, 151.2094, 1e-9);
    // A recalled place also enters its angles in the lists of the two degree boxes.
    EXPECT_GE(W.Child<TDegreeComboBox>("dcbLat")->findText("-33:51:54.0"), 0);
    EXPECT_GE(W.Child<TDegreeComboBox>("dcbLon")->findText("151:12:33.8"), 0);
}

// The editor is opened four times: cancelled after a look at its buttons, cancelled after A was
// removed in it, then confirmed for A and for B. Only the confirmed rounds may change the list and
// the file.
TEST_F(LocationsWindowTest, ListEditorRemovesOnlyOnOk) {
    SavePlace("A", 1, 1, 1);
    SavePlace("B", 2, 2, 2);
    WhenModal([](QWidget* ADialog) {
        EXPECT_EQ(ChildOf<QLabel>(ADialog, "lbDesc")->text(), "Gespeicherte Orte bearbeiten");
        EXPECT_FALSE(ChildOf<QPushButton>(ADialog, "btnAdd")->isVisible());
        EXPECT_FALSE(ChildOf<QPushButton>(ADialog, "btnEdit")->isVisible());
        EXPECT_TRUE(ChildOf<QPushButton>(ADialog, "btnDelete")->isVisible());
        PressButtonText(ADialog, "Abbrechen");
    });
    W.Child<QPushButton>("btRemPos")->click();

    AnswerListEditor({"A"}, false);
    W.Child<QPushButton>("btRemPos")->click();
    EXPECT_EQ(W.PlaceNames(), (QStringList{"A", "B"}));

    AnswerListEditor({"A"}, true);
    W.Child<QPushButton>("btRemPos")->click();
    EXPECT_EQ(W.PlaceNames(), QStringList{"B"});
    EXPECT_EQ(W.Child<QComboBox>("cbPosList")->currentIndex(), -1);
    EXPECT_EQ(StoredNames(), QStringList{"B"});

    AnswerListEditor({"B"}, true);
    W.Child<QPushButton>("btRemPos")->click();
    EXPECT_TRUE(W.PlaceNames().isEmpty());
    const TMemIniFile ini(Folder.IniName());
    // The default of -1 tells a missing key from a stored 0: removing the last place must write
    // the count, while the section with the values goes away altogether.
    EXPECT_EQ(ini.ReadInteger("Config", "LocCount", -1), 0);
    EXPECT_FALSE(ini.SectionExists("Locations"));
}

TEST_F(LocationsWindowTest, CancelledRemovalKeepsThePlaceThroughARestart) {
    SavePlace("A", 1, 1, 1);
    AnswerListEditor({"A"}, false);
    W.Child<QPushButton>("btRemPos")->click();
    // Closing comes before the file is read, so a removal kept in memory and written only at exit
    // would be found here.
    W.Close();
    EXPECT_EQ(StoredNames(), QStringList{"A"});
    TSettingsWindow again;
    EXPECT_EQ(again.PlaceNames(), QStringList{"A"});
}

TEST(LocationsTwoWindowsTest, APlacesZoneGoesWithItThroughEveryWrite) {
    const TFormatSettingsScope point(u'.', u',');
    ResetModals();
    TSettingsFolder folder;
    // The zone entry says "kiel" and the place "Kiel": the two belong together regardless of case,
    // and the place's spelling is what is written back. The text has no LocCount, so the places
    // must be found by their Value keys.
    WriteTextFile(folder.IniName(), "[Locations]\nValue0=Kiel|54:19:00.0|10:08:00.0|5.0\n"
                                    "Value1=Binz|54:24:00.0|13:36:00.0|5.0\n[LocationZones]\n"
                                    "Value0=kiel|Europe/Berlin\nValue1=Binz|Europe/Berlin\n");
    TSettingsWindow first;
    TSettingsWindow second;
    // Saved in whole-hour mode: a place without a zone.
    first.Child<QComboBox>("cxTimeZone")->setCurrentIndex(12);
    first.SavePlace("Chorin");
    AnswerListEditor({"Binz"}, true);
    // The second window was opened before Chorin was saved in the first, so it removes Binz
    // starting from an older list.
    second.Child<QPushButton>("btRemPos")->click();
    first.Close();
    second.Close();
    const TMemIniFile ini(folder.IniName());
    // Binz took its zone with it and Chorin never had one, which leaves Kiel's entry alone.
    EXPECT_EQ(ini.ReadSection("LocationZones"), QStringList{"Value0"});
    EXPECT_EQ(ini.ReadString("LocationZones", "Value0", ""), "Kiel|Europe/Berlin");
    EXPECT_EQ(ModalsAnswered(), 2);
}

TEST(LocationsTwoWindowsTest, TwoWindowsKeepEachOthersPlaces) {
    const TFormatSettingsScope point(u'.', u',');
    ResetModals();
    TSettingsFolder folder;
    TSettingsWindow first;
    TSettingsWindow second;
    first.SavePlace("Ahrenshoop");
    // The second window was built while the list was empty; its save has to take in Ahrenshoop
    // from the file rather than write Binz alone.
    second.SavePlace("Binz");
    // Each write shows the places in the order they were saved, in every window.
    EXPECT_EQ(second.PlaceNames(), (QStringList{"Ahrenshoop", "Binz"}));
    first.SavePlace("Chorin");
    EXPECT_EQ(first.PlaceNames(), (QStringList{"Ahrenshoop", "Binz", "Chorin"}));
    first.Close();
    second.Close();
    // Opened after both others have closed, it shows that neither wrote an outdated list over the
    // file at exit.
    TSettingsWindow third;
    EXPECT_EQ(third.PlaceNames(), (QStringList{"Ahrenshoop", "Binz", "Chorin"}));
    // One name dialog per save and nothing else: the windows merge their places without asking.
    EXPECT_EQ(ModalsAnswered(), 3);
}

} // namespace
