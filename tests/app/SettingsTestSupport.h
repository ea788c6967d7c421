#pragma once
// Test support for the settings file and the saved places: a throw-away
// settings folder per test, the file's path, and answers for the name dialog
// and the list editor.
#include "ModalHelper.h"
#include "NamedChild.h"
#include "app/LvMain.h"
#include "dialogs/ComboBoxItems.h"
#include "platform/MemIniFile.h"
#include "platform/PathUtils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& AText, std::ostream* AStream) {
    *AStream << AText.toStdString();
}

// Points the roaming application-data folder at a new empty folder for its
// lifetime, so each test starts without a settings file.
class TSettingsFolder {
public:
    TSettingsFolder() : FSavedXdg(qgetenv("XDG_CONFIG_HOME")), FSavedAppData(qgetenv("APPDATA")) {
        qputenv("XDG_CONFIG_HOME", FDir.path().toLocal8Bit());
        qputenv("APPDATA", FDir.path().toLocal8Bit());
    }
    ~TSettingsFolder() {
        qputenv("XDG_CONFIG_HOME", FSavedXdg);
        qputenv("APPDATA", FSavedAppData);
    }
    TSettingsFolder(const TSettingsFolder&) = delete;
    TSettingsFolder& operator=(const TSettingsFolder&) = delete;

    QString Path() const { return FDir.path(); }
    // Where the window keeps its file: the program's name with "ini".
    QString IniName() const {
        const QString program =
            QFileInfo(StripFileExt(QCoreApplication::applicationFilePath())).fileName();
        return MakeFileName(FDir.path(), program, QStringLiteral("ini"));
    }

private:
    QTemporaryDir FDir;
    QByteArray FSavedXdg;
    QByteArray FSavedAppData;
};

inline void WriteTextFile(const QString& APath, const QByteArray& AContent) {
    QFile file(APath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << APath.toStdString();
    file.write(AContent);
}

inline QByteArray ReadTextFile(const QString& APath) {
    QFile file(APath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Starts the real program offscreen with its settings in AFolder and AExtra
// added to its environment.
inline void StartLumivo(QProcess& AProcess, const TSettingsFolder& AFolder,
                        const QStringList& AExtra = {}) {
    const QString program = QCoreApplication::applicationDirPath() + "/../../app/lumivo";
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", AFolder.Path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LC_ALL", "C.UTF-8");
    for (const QString& variable : AExtra)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    AProcess.setProcessEnvironment(env);
    AProcess.start(program, {});
    ASSERT_TRUE(AProcess.waitForStarted(5000));
}

// Whether the process has a handler for SIGTERM yet (Linux: its status file).
inline bool CatchesSigTerm(qint64 APid) {
    const QByteArray status = ReadTextFile(QStringLiteral("/proc/%1/status").arg(APid));
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith("SigCgt:")) {
            const quint64 mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
            return (mask >> (15 - 1)) & 1U; // SIGTERM
        }
    }
    return false;
}

template <class W> W* ChildOf(QWidget* AParent, const char* AName) {
    return FindNamed<W>(AParent, AName);
}

// Types AName into the next name dialog and confirms it (OK) or cancels it.
inline void AnswerNameDialog(const QString& AName, bool AConfirm = true) {
    WhenModal([AName, AConfirm](QWidget* ADialog) {
        ChildOf<QComboBox>(ADialog, "TextFeld")->setEditText(AName);
        ChildOf<QPushButton>(ADialog, AConfirm ? "OKBtn" : "CancelBtn")->click();
    });
}

// Deletes the entries named ANames in the next list editor, then presses OK
// or Cancel.
inline void AnswerListEditor(const QStringList& ANames, bool AConfirm) {
    WhenModal([ANames, AConfirm](QWidget* ADialog) {
        auto* list = ChildOf<QListWidget>(ADialog, "lbxStringList");
        for (const QString& name : ANames) {
            const auto found = list->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            list->setCurrentItem(found.front());
            ChildOf<QPushButton>(ADialog, "btnDelete")->click();
        }
        ChildOf<QPushButton>(ADialog, AConfirm ? "OKBtn" : "CancelBtn")->click();
    });
}

// The window's controls by name and the few actions the tests repeat.
class TSettingsWindow {
public:
    TSettingsWindow() : Form(std::make_unique<TfrmLvMain>()) {}

    template <class W> W* Child(const char* AName) const { return ChildOf<W>(Form.get(), AName); }

    QStringList PlaceNames() const {
        QStringList names;
        auto* box = Child<QComboBox>("cbPosList");
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        return names;
    }

    // Saves the place the fields show under AName through the save button.
    void SavePlace(const QString& AName) const {
        AnswerNameDialog(AName);
        Child<QPushButton>("btSavePos")->click();
    }

    // Destroys the window, which writes the settings file.
    void Close() { Form.reset(); }

    std::unique_ptr<TfrmLvMain> Form;
};
