// The application-wide error report: the box it shows and the guarded handlers.
#include "ModalHelper.h"

#include "platform/ConvertError.h"
#include "platform/widgets/ErrorReport.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Copied values, because the box is already closed when the test compares them.
struct TBoxLook {
    QString Caption;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int Buttons = 0;
    bool HasOk = false;
};

// Answers the next box with OK and remembers how it looked.
void AnswerAndLook(TBoxLook& ALook) {
    // ALook is captured by reference and written only when the box appears, so the caller's object
    // must live until then.
    WhenModal([&ALook](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Inside the lambda a failed ASSERT leaves only the lambda, not the test.
        ASSERT_NE(nullptr, box);
        ALook = {box->windowTitle(), box->icon(), static_cast<int>(box->buttons().size()),
                 box->button(QMessageBox::Ok) != nullptr};
        // Pressed last, since the click closes the box whose properties were just read.
        PressButton(box, QMessageBox::Ok);
    });
}

class TSender : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void Fired(int AValue, const QString& AText);
};

class TReceiver : public QObject {
public:
    void Handle(int AValue) {
        // Stored before the throw, so the test can tell that the handler ran and with which value.
        FGot = AValue;
        throw std::runtime_error("Empfänger gescheitert");
    }
    int FGot = 0;
};

} // namespace

// A box nobody expected fails the test, and so does an expected one that did not come.
class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModals(); }
    void TearDown() override {
        // Must come before ResetModals, which empties the queue being counted.
        EXPECT_EQ(0, PendingModals()) << "an expected message box did not come";
        ResetModals();
    }
};

TEST_F(ErrorReportTest, ShowsTheMessageInAnErrorBoxWithOkAndGoesOn) {
    TBoxLook look;
    AnswerAndLook(look);
    bool after = false;
    RunGuarded([] { RaiseInvalidFloat(QStringLiteral("1-")); });
    after = true;
    EXPECT_TRUE(after);
    // An ASSERT, because at(0) below needs a non-empty list.
    ASSERT_EQ(1, ModalsAnswered());
    EXPECT_EQ(QStringLiteral("'1-' ist kein gültiger Gleitkommawert"), ModalTexts().at(0));
    EXPECT_EQ(QStringLiteral("Fehler"), look.Caption);
    EXPECT_EQ(QMessageBox::Critical, look.Icon);
    EXPECT_EQ(1, look.Buttons);
    EXPECT_TRUE(look.HasOk);
}

TEST_F(ErrorReportTest, ExceptionsOfEveryKindEndOnlyTheHandler) {
    // Armed before the call, which blocks in the box until something answers it.
    AnswerNext(QMessageBox::Ok);
    RunGuarded([] { throw std::runtime_error("Umlaute äöü bleiben"); });
    AnswerNext(QMessageBox::Ok);
    // An int does not derive from std::exception and has no message, hence the generic text
    // expected below.
    RunGuarded([] { throw 42; });
    bool ran = false;
    RunGuarded([&ran] { ran = true; });
    EXPECT_TRUE(ran);
    // Comparing the whole list also proves that the third handler, which throws nothing, showed no
    // box.
    EXPECT_EQ(
        (QStringList{QStringLiteral("Umlaute äöü bleiben"), QStringLiteral("Unbekannter Fehler")}),
        ModalTexts());
}

TEST_F(ErrorReportTest, GuardedConnectionsReportAndPassTheLeadingArguments) {
    TSender sender;
    TReceiver receiver;
    int lambdaGot = 0;
    QString textGot;
    // Connected first, and Qt calls slots in connection order, so the two handlers below run after
    // this one has thrown. Handle takes just the int of the signal's two arguments.
    ConnectGuarded(&sender, &TSender::Fired, &receiver, &TReceiver::Handle);
    ConnectGuarded(&sender, &TSender::Fired, &receiver, [&](int AValue, const QString& AText) {
        lambdaGot = AValue;
        textGot = AText;
    });
    bool noArgs = false;
    ConnectGuarded(&sender, &TSender::Fired, &receiver, [&noArgs] { noArgs = true; });

    // One answer is enough: of the three handlers only Handle throws.
    AnswerNext(QMessageBox::Ok);
    emit sender.Fired(7, QStringLiteral("sieben"));

    EXPECT_EQ(7, receiver.FGot);
    EXPECT_EQ(7, lambdaGot);
    EXPECT_EQ(QStringLiteral("sieben"), textGot);
    EXPECT_TRUE(noArgs);
    EXPECT_EQ(QStringList{QStringLiteral("Empfänger gescheitert")}, ModalTexts());
}

TEST_F(ErrorReportTest, AGuardedConnectionEndsWithItsContext) {
    TSender sender;
    int calls = 0;
    {
        QObject context;
        ConnectGuarded(&sender, &TSender::Fired, &context, [&calls] { ++calls; });
        emit sender.Fired(1, {});
    }
    // The context was destroyed with the block above, so this signal reaches no handler and calls
    // stays at 1.
    emit sender.Fired(2, {});
    EXPECT_EQ(1, calls);
}

#include "ErrorReportTest.moc"
