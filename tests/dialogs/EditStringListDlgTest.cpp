/*
 * Tests the editor for a list of texts with attached objects: which controls its options show, how
 * moving and deleting change the selection, and what reaches the caller on OK or Abbrechen. Most
 * tests go through RunEditor, which arms a callback, opens the modal editor, lets the test act in
 * it and then closes it. The callback copies what it sees into locals of the test, which are
 * checked after the editor has returned. The caller's list and index take over the edits only on
 * OK. A last test covers the translation of the dialogs' texts.
 */
#include "dialogs/EditStringListDlg.h"
#include "dialogs/GgtDummy.h"
#include "dialogs/WinUtils.h"
#include "platform/Language.h"

#include "ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using enum TEditOption;

// An object an entry carries; it can tell whether it is still alive.
struct TCoords : TListObject {
    explicit TCoords(double ALat) : Lat(ALat) {}
    double Lat;
};

// Gives each entry its own object, with a latitude of 50 plus its starting index, so a test can
// tell which object a text carries after moves: the third entry has 52.0 wherever it ends up.
TStringObjList ListOf(const QStringList& ATexts) {
    TStringObjList list;
    for (int i = 0; i < ATexts.size(); ++i)
        list.AddObject(ATexts.at(i), std::make_shared<TCoords>(50.0 + i));
    return list;
}

QListWidget* ListBoxOf(QWidget* AModal) {
    return AModal->findChild<QListWidget*>("lbxStringList");
}

// Returns the row only if the current item is also selected, since a list widget can have a
// current item that is not highlighted. The result is -1 otherwise, also for an empty list.
int Selected(QWidget* AModal) {
    const QListWidget* box = ListBoxOf(AModal);
    return box->currentItem() && box->currentItem()->isSelected() ? box->currentRow() : -1;
}

QStringList ShownTexts(QWidget* AModal) {
    QStringList texts;
    const QListWidget* box = ListBoxOf(AModal);
    for (int i = 0; i < box->count(); ++i)
        texts << box->item(i)->text();
    return texts;
}

// AName has to be the object name of a button in the dialog. A disabled button ignores click(), so
// the cases without effect hold whether the dialog disables the button or ignores the press.
void Click(QWidget* AModal, const char* AName) {
    AModal->findChild<QAbstractButton*>(AName)->click();
}

// An index of -1 leaves the list without a current row.
void Select(QWidget* AModal, int AIndex) {
    ListBoxOf(AModal)->setCurrentRow(AIndex);
}

// Runs the editor with all actions on AList; AAct works in the open dialog,
// then OK or Abbrechen closes it.
bool RunEditor(TStringObjList& AList, int& AIndex, const std::function<void(QWidget*)>& AAct,
               bool AConfirm, TEditOptions AOptions = {eoAdd, eoDelete, eoEdit, eoOrder}) {
    // AAct may be captured by reference because the editor runs inside this function and has
    // closed before it returns.
    WhenModalLater([&AAct, AConfirm](QWidget* AModal) {
        AAct(AModal);
        Click(AModal, AConfirm ? "OKBtn" : "CancelBtn");
    });
    // The empty title makes the editor use its own caption. AIndex goes both ways: it names the
    // entry selected at the start and, after OK, tells where that entry ended up.
    return EditStringList(CenterPos, QString(), QStringLiteral("Gespeicherten Ort abrufen"), AList,
                          AOptions, AIndex);
}

class EditStringListDlg : public ::testing::Test {
protected:
    void SetUp() override { ResetModals(); }
    // An answer still armed here means that a dialog the test expected did not open.
    void TearDown() override { EXPECT_EQ(0, PendingModals()); }
};

TEST_F(EditStringListDlg, OptionsShowTheirControls) {
    struct Case {
        const char* name;
        TEditOptions options;
        bool add, edit, del, move;
    };
    const Case cases[] = {
        {"delete only", {eoDelete}, false, false, true, false},
        {"all", {eoAdd, eoDelete, eoEdit, eoOrder}, true, true, true, true},
        {"add and order", {eoAdd, eoOrder}, true, false, false, true},
        {"none", {}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStringObjList list = ListOf({"A"});
        int index = -1;
        bool add = false, edit = false, del = false, move = false, ok = false, cancel = false;
        QString caption, desc;
        RunEditor(
            list, index,
            [&](QWidget* m) {
                // Visibility has to be read while the editor is open, as isVisible() is false for
                // the children of a closed window.
                add = m->findChild<QWidget*>("btnAdd")->isVisible();
                edit = m->findChild<QWidget*>("btnEdit")->isVisible();
                del = m->findChild<QWidget*>("btnDelete")->isVisible();
                move = m->findChild<QGroupBox*>("gbxMove")->isVisible();
                ok = m->findChild<QWidget*>("OKBtn")->isVisible();
                cancel = m->findChild<QWidget*>("CancelBtn")->isVisible();
                caption = m->windowTitle();
                desc = m->findChild<QLabel*>("lbDesc")->text();
            },
            false, c.options);
        EXPECT_EQ(c.add, add);
        EXPECT_EQ(c.edit, edit);
        EXPECT_EQ(c.del, del);
        EXPECT_EQ(c.move, move);
        EXPECT_TRUE(ok && cancel);
        EXPECT_EQ(QStringLiteral("Listeneinträge bearbeiten"), caption);
        EXPECT_EQ(QStringLiteral("Gespeicherten Ort abrufen"), desc);
    }
}

TEST_F(EditStringListDlg, DeleteUpAndDownMoveTheSelectionAsUsersExpect) {
    struct Case {
        const char* name;
        QStringList entries;
        int select; // -1: nothing selected
        const char* button;
        QStringList shown;
        int selected;
    };
    // After a delete the selection stays on the same row, now the next entry: without B, row 1
    // shows C. If the last row went, it falls back to the new last one, and an emptied list has
    // none. A moved entry keeps the selection, and a move past either end changes nothing.
    const Case cases[] = {
        {"delete the middle one", {"A", "B", "C"}, 1, "btnDelete", {"A", "C"}, 1},
        {"delete the last one", {"A", "B", "C"}, 2, "btnDelete", {"A", "B"}, 1},
        {"delete the only one", {"A"}, 0, "btnDelete", {}, -1},
        {"delete with nothing selected", {"A", "B"}, -1, "btnDelete", {"A", "B"}, -1},
        {"up", {"A", "B", "C"}, 2, "UpBtn", {"A", "C", "B"}, 1},
        {"up on the first", {"A", "B", "C"}, 0, "UpBtn", {"A", "B", "C"}, 0},
        {"up with nothing selected", {"A", "B"}, -1, "UpBtn", {"A", "B"}, -1},
        {"down", {"A", "B", "C"}, 0, "DownBtn", {"B", "A", "C"}, 1},
        {"down on the last", {"A", "B", "C"}, 2, "DownBtn", {"A", "B", "C"}, 2},
        {"down with nothing selected", {"A", "B"}, -1, "DownBtn", {"A", "B"}, -1},
        {"down on an empty list", {}, -1, "DownBtn", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStringObjList list = ListOf(c.entries);
        int index = c.select;
        QStringList shown;
        // Neither a row nor the -1 for "nothing selected", so a callback that did not run fails
        // the check.
        int selected = -2;
        RunEditor(
            list, index,
            [&](QWidget* m) {
                Click(m, c.button);
                shown = ShownTexts(m);
                selected = Selected(m);
            },
            false);
        EXPECT_EQ(c.shown, shown);
        EXPECT_EQ(c.selected, selected);
        // The editor works on its own copy of the entries: the list shown has changed by now, the
        // caller's has not.
        EXPECT_EQ(c.entries, list.Texts()) << "Abbrechen leaves the caller's list";
    }
}

TEST_F(EditStringListDlg, DesignatedEntryIsFollowedThroughTheEdits) {
    struct Case {
        const char* name;
        int index;
        std::function<void(QWidget*)> act;
        bool confirm;
        int expected;
        int selectedAtStart;
    };
    const auto none = [](QWidget*) {};
    // The index follows the entry B, not the row or the selection. With C moved up twice the order
    // is C, A, B, so B is at 2. A deleted entry gives 0, and Abbrechen leaves the index as passed.
    // The values -1 and 3 name no entry of the three: nothing is selected and they come back
    // unchanged.
    const Case cases[] = {
        {"moved to the top", 1, [](QWidget* m) { Click(m, "UpBtn"); }, true, 0, 1},
        {"moved down", 1, [](QWidget* m) { Click(m, "DownBtn"); }, true, 2, 1},
        {"another entry moved above it", 1,
         [](QWidget* m) {
             Select(m, 2);
             Click(m, "UpBtn");
             Click(m, "UpBtn");
         },
         true, 2, 1},
        {"deleted", 1, [](QWidget* m) { Click(m, "btnDelete"); }, true, 0, 1},
        {"cancelled", 1, [](QWidget* m) { Click(m, "UpBtn"); }, false, 1, 1},
        {"none designated", -1, none, true, -1, -1},
        {"beyond the list", 3, none, true, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStringObjList list = ListOf({"A", "B", "C"});
        int index = c.index;
        int selectedAtStart = -2;
        const bool confirmed = RunEditor(
            list, index,
            [&](QWidget* m) {
                selectedAtStart = Selected(m);
                c.act(m);
            },
            c.confirm);
        EXPECT_EQ(c.confirm, confirmed);
        EXPECT_EQ(c.selectedAtStart, selectedAtStart);
        EXPECT_EQ(c.expected, index);
    }
}

TEST_F(EditStringListDlg, ObjectsOfDeletedEntriesAreFreedOnlyOnOk) {
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "OK" : "Abbrechen");
        TStringObjList list = ListOf({"Kiel", "Bremen", "Hamburg"});
        // A weak pointer does not keep the object alive, so it expires as soon as the last owner,
        // list or dialog, has let go of it.
        const std::weak_ptr<TListObject> deleted = list.ObjectPtr(1);
        // Serves only to compare identity later: Hamburg must carry the very same object, not an
        // equal one.
        TListObject* const kept = list.Objects(2);
        int index = -1;
        RunEditor(
            list, index,
            [](QWidget* m) {
                Select(m, 1);
                Click(m, "btnDelete");
                Click(m, "UpBtn"); // Hamburg, now selected, moves to the top
            },
            confirm);
        if (confirm) {
            EXPECT_TRUE(deleted.expired());
            EXPECT_EQ((QStringList{"Hamburg", "Kiel"}), list.Texts());
            EXPECT_EQ(kept, list.Objects(0)) << "each text keeps its object";
            EXPECT_DOUBLE_EQ(52.0, list.ObjectAs<TCoords>(0)->Lat);
        } else {
            // After Abbrechen the caller's list still owns the object, and it sits at its old
            // place.
            ASSERT_FALSE(deleted.expired());
            EXPECT_EQ((QStringList{"Kiel", "Bremen", "Hamburg"}), list.Texts());
            EXPECT_EQ(deleted.lock().get(), list.Objects(1));
            EXPECT_DOUBLE_EQ(51.0, list.ObjectAs<TCoords>(1)->Lat);
        }
    }
}

TEST_F(EditStringListDlg, AddAndEditAskThroughTheTextInputDialog) {
    TStringObjList list = ListOf({"Kiel"});
    TListObject* const kielCoords = list.Objects(0);
    int index = -1;
    QStringList titles, starts, descs;
    // Arms the reply to one text input dialog and records its title, description and starting
    // text. It has to be called before the click that opens the dialog.
    const auto answer = [&](const QString& AText) {
        // AText is captured by value because the callback runs after this function has returned,
        // when a temporary such as the QString() passed below is gone. The string lists belong to
        // the test and outlive the callback.
        WhenModal([&, AText](QWidget* AInput) {
            titles << AInput->windowTitle();
            descs << AInput->findChild<QLabel*>("Descriptor")->text();
            auto* field = AInput->findChild<QComboBox*>("TextFeld");
            starts << field->currentText();
            field->setEditText(AText);
            PressButtonText(AInput, QStringLiteral("OK"));
        });
    };
    ASSERT_TRUE(RunEditor(
        list, index,
        [&](QWidget* m) {
            answer(QString());
            Click(m, "btnAdd"); // an empty text is appended as it is
            answer(QStringLiteral("Bremen"));
            Click(m, "btnAdd");
            Select(m, 0);
            answer(QStringLiteral("Kiel-Holtenau"));
            Click(m, "btnEdit");
            Select(m, -1);
            Click(m, "btnEdit"); // nothing selected: nothing asked
        },
        true));
    // The edited text replaces the old one in place, and added entries go to the end in the order
    // they were added.
    EXPECT_EQ((QStringList{"Kiel-Holtenau", "", "Bremen"}), list.Texts());
    EXPECT_EQ(kielCoords, list.Objects(0)) << "editing keeps the entry's object";
    // An entry added in the editor has only its text, without an object.
    EXPECT_EQ(nullptr, list.Objects(2));
    // Three titles for four clicks: the edit without a selection opened no dialog.
    EXPECT_EQ((QStringList{"Eintrag hinzufügen", "Eintrag hinzufügen", "Eintrag bearbeiten"}),
              titles);
    // Adding starts with an empty field, editing with the entry's present text.
    EXPECT_EQ((QStringList{"", "", "Kiel"}), starts);
    EXPECT_EQ(QStringList(3, QStringLiteral("Gespeicherten Ort abrufen")), descs);
}

TEST_F(EditStringListDlg, EditListHasNoDesignatedEntryAndKeepsTheTitleGiven) {
    TStringObjList list = ListOf({"A", "B"});
    QString caption;
    int selected = -2;
    WhenModal([&](QWidget* m) {
        caption = m->windowTitle();
        selected = Selected(m);
        Click(m, "OKBtn");
    });
    // EditList takes no index, so no row is selected at the start, unlike a call through
    // EditStringList with a valid index. The dialog is a local object here, so its position can
    // still be read after it has closed.
    TEditStringListDialog dialog;
    EXPECT_TRUE(
        dialog.EditList(QPoint(40, 50), QStringLiteral("Orte"), QString(), list, {eoDelete}));
    EXPECT_EQ(QStringLiteral("Orte"), caption);
    EXPECT_EQ(-1, selected);
    EXPECT_EQ(QPoint(40, 50), dialog.pos());
}

// The dialogs' own texts go through the text hook with the domain "dialogs":
// German as written, English from the program's catalogue.
TEST(TextDomainHook, TranslatesTheDialogsTextsInTheChosenLanguage) {
    ASSERT_TRUE(InstallLanguage(TLvLanguage::llEnglish));
    EXPECT_EQ(QStringLiteral("Add Entry"), TranslateText(DialogsTextDomain, "Eintrag hinzufügen"));
    EXPECT_EQ(QStringLiteral("Edit Entry"), TranslateText(DialogsTextDomain, "Eintrag bearbeiten"));
    // A text without an entry in the catalogue comes back as it was passed in, even with English
    // installed.
    EXPECT_EQ(QStringLiteral("kein Katalogtext"),
              TranslateText(DialogsTextDomain, "kein Katalogtext"));
    InstallLanguage(TLvLanguage::llGerman);
    EXPECT_EQ(QStringLiteral("Eintrag hinzufügen"),
              TranslateText(DialogsTextDomain, "Eintrag hinzufügen"));
    // Leaves the other tests the untranslated texts they started with.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        // findChildren returns a list of its own, so deleting a translator, which also takes it
        // out of the application's children, does not disturb the loop.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace
