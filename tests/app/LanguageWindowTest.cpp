// The window in English beside German: captions, hints, results and a message
// box in the chosen language, numbers in the locale's format whatever the
// language; the window program's help under an English and a German locale.
#include "LvTestWindow.h"
#include "ModalHelper.h"
#include "controls/FieldCaption.h"
#include "platform/Language.h"

#include <QApplication>
#include <QGroupBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>

namespace {

// Zone entry 12 is UTC+1 and summer time adds an hour, so 12:00 here is 10:00 UT. That is two
// hours before the noon at which Julian day 2460483 begins: 2460483 - 2/24 = 2460482.9167, the
// value the tests expect in edJD.
const TLvInputs kBerlinMidsummer = {"Berlin",     52.52, 13.405, 34,  QDate(2024, 6, 21),
                                    QTime(12, 0), 12,    true,   69.2};

// Builds the window after choosing the language, as the program does at its
// start; leaves the other tests the untranslated texts they started with.
class LanguageWindowTest : public LvWindowTest {
protected:
    void Open(TLvLanguage ALanguage) {
        // The old window writes its settings as it goes, so it must be gone before the language
        // changes; the new one is built only after that, because its captions are expected in the
        // new language.
        Window.reset();
        InstallLanguage(ALanguage);
        Window = std::make_unique<TfrmLvMain>();
    }
    void TearDown() override {
        LvWindowTest::TearDown();
        InstallLanguage(TLvLanguage::llGerman);
        // findChildren returns a list of its own, so deleting a translator, which also takes it
        // off the application's children, does not disturb the loop.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QString GroupTitle(const char* AName) const { return Child<QGroupBox>(AName)->title(); }
    QString Caption(const char* AName) const { return FieldCaption(Child<QWidget>(AName)); }
};

TEST_F(LanguageWindowTest, CaptionsResultsAndMessagesFollowTheLanguage) {
    struct Case {
        TLvLanguage Language;
        const char* Input;
        const char* Times;
        const char* Twilight;
        const char* Rise;
        const char* Transit;
        const char* Phase;
        const char* MessageTitle;
        const char* Message;
    };
    const Case cases[] = {
        {TLvLanguage::llGerman, "Ort und Zeit", "Zeiten", "Dämmerungszeiten", "Aufgang",
         "Höchststand", "Vollmond", "Fehler",
         "Delta T muss zwischen -100 000 s und 1 000 000 s liegen."},
        {TLvLanguage::llEnglish, "Place and Time", "Times", "Twilight", "Rise", "Transit",
         "Full moon", "Error", "Delta T must lie between -100 000 s and 1 000 000 s."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageCode(c.Language).toStdString());
        Open(c.Language);
        EXPECT_EQ(GroupTitle("gbInput"), QString::fromUtf8(c.Input));
        EXPECT_EQ(GroupTitle("gbTimes"), QString::fromUtf8(c.Times));
        EXPECT_EQ(GroupTitle("gbTwilight"), QString::fromUtf8(c.Twilight));
        EXPECT_EQ(Caption("edSunrise"), QString::fromUtf8(c.Rise));
        EXPECT_EQ(Caption("edSunTransit"), QString::fromUtf8(c.Transit));
        SetInputs(kBerlinMidsummer);
        Calculate();
        EXPECT_EQ(Text("edMoonPhase"), QString::fromUtf8(c.Phase));
        // The numbers keep the locale's separator in both languages.
        EXPECT_EQ(Text("edJD"), "2 460 482.916 7");

        // 1E20 is far above the upper limit of 1 000 000 s, so the calculation answers with the
        // message box.
        Child<QLineEdit>("edDeltaT")->setText("1E20");
        ResetModals();
        QString title;
        // Set up before Calculate, which does not return until the modal box is answered. The
        // title is read before OK is pressed, while the box still exists.
        WhenModal([&title](QWidget* AModal) {
            title = AModal->windowTitle();
            PressButton(AModal, QMessageBox::Ok);
        });
        Calculate();
        EXPECT_EQ(ModalTexts(), QStringList{QString::fromUtf8(c.Message)});
        EXPECT_EQ(title, QString::fromUtf8(c.MessageTitle));
        Window.reset(); // writes its settings under the same language
    }
}

TEST_F(LanguageWindowTest, EnglishTextsWithTheLocalesDecimalComma) {
    TFormatSettingsScope german(u',', u'.');
    Open(TLvLanguage::llEnglish);
    SetInputs(kBerlinMidsummer);
    Calculate();
    // Only the decimal sign follows the scope; the digit groups stay parted by spaces although its
    // second argument is a dot.
    EXPECT_EQ(Text("edJD"), "2 460 482,916 7");
    EXPECT_EQ(Caption("edSunrise"), "Rise");
    // Closes the window while the comma format still holds; TearDown runs only after this body has
    // ended and the scope with it.
    Window.reset();
}

TEST(LanguageWindowProgram, HelpFollowsTheLocale) {
    struct Case {
        const char* Locale;
        const char* LumivoLang;
        const char* Start;
    };
    // The C locale names no language and gives German, and in the last row LUMIVO_LANG wins over a
    // German locale.
    const Case cases[] = {
        {"de_DE.UTF-8", "", "Aufruf: lumivo [Optionen]"},
        {"en_US.UTF-8", "", "Usage: lumivo [options]"},
        {"C", "", "Aufruf: lumivo [Optionen]"},
        {"de_DE.UTF-8", "en", "Usage: lumivo [options]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Locale);
        QProcess process;
        // The child keeps the rest of the environment, but the language variables are set in every
        // case, so the settings of the machine running the test cannot decide the result. LC_ALL
        // outranks LANG and the other LC_ variables.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", c.Locale);
        environment.insert("LANGUAGE", "");
        environment.insert("LUMIVO_LANG", c.LumivoLang);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LUMIVO_PATH), {"--help"});
        // Also false when the program could not be started or takes over ten seconds; the exit
        // code and output would mean nothing then, so the test stops here.
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).startsWith(c.Start));
    }
}

} // namespace
