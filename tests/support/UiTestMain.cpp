// main() of every widget test: a QApplication on the offscreen platform, a
// throw-away settings folder, a guard that fails (and closes) a modal dialog
// nobody answers, so a test can never hang, and a fresh set of modal answers
// for every test, so an answer one test armed and never used cannot answer
// the next test's dialog.
#include "ModalHelper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kUnansweredMs = 5000;

void GuardModals() {
    static QPointer<QWidget> watched;
    static QElapsedTimer since;
    auto* timer = new QTimer(qApp);
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, qApp, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            watched = nullptr;
            return;
        }
        if (modal != watched) {
            watched = modal;
            since.restart();
            return;
        }
        if (PendingModals() == 0 && since.elapsed() > kUnansweredMs) {
            const QString text =
                MessageText(modal).isEmpty() ? modal->windowTitle() : MessageText(modal);
            ADD_FAILURE() << "modal dialog left unanswered: " << text.toStdString();
            watched = nullptr;
            modal->close();
        }
    });
    timer->start();
}

class TFreshModalAnswers : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetModals(); }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    // The program keeps its INI file in the roaming application-data folder.
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("APPDATA", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    GuardModals();
    ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshModalAnswers);
    return RUN_ALL_TESTS();
}
