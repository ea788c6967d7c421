#include "app/UnixSignals.h"

#include "platform/widgets/ErrorReport.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)

#include <QApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> QuitSignals = {SIGTERM, SIGHUP, SIGINT};

// The self-pipe: the handler may only write a byte; the event loop reads it.
int SignalPipe[2] = {-1, -1};

extern "C" void NoteQuitSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &byte, 1);
    errno = saved;
}

bool MakeNonBlocking(int AFd) {
    const int flags = ::fcntl(AFd, F_GETFL);
    return flags >= 0 && ::fcntl(AFd, F_SETFL, flags | O_NONBLOCK) == 0 &&
           ::fcntl(AFd, F_SETFD, FD_CLOEXEC) == 0;
}

bool EnsureSignalPipe() {
    if (SignalPipe[0] >= 0)
        return true;
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    if (!MakeNonBlocking(fds[0]) || !MakeNonBlocking(fds[1])) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    SignalPipe[0] = fds[0];
    SignalPipe[1] = fds[1];
    return true;
}

void DrainSignalPipe() {
    char buffer[64];
    while (::read(SignalPipe[0], buffer, sizeof buffer) > 0) {
    }
}

// A dialog open at that moment would keep the program waiting for an answer
// nobody gives; each is cancelled as its close box would.
void CloseModalDialogs() {
    QWidget* previous = nullptr;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == previous)
            break;
        previous = modal;
        modal->close();
    }
}

// Installs the handlers for its lifetime, then puts the previous ones back,
// so a signal after the window is gone ends the program as usual.
class TQuitSignalWatch : public QObject {
public:
    explicit TQuitSignalWatch(QWidget* AWindow) : QObject(AWindow) {
        auto* notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
        QObject::connect(notifier, &QSocketNotifier::activated, this, [AWindow] {
            DrainSignalPipe();
            SetReportToStandardError(true);
            CloseModalDialogs();
            QMetaObject::invokeMethod(AWindow, &QWidget::close, Qt::QueuedConnection);
        });
        struct sigaction action {};
        action.sa_handler = NoteQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < QuitSignals.size(); ++i)
            ::sigaction(QuitSignals[i], &action, &FPrevious[i]);
    }

    ~TQuitSignalWatch() override {
        for (std::size_t i = 0; i < QuitSignals.size(); ++i)
            ::sigaction(QuitSignals[i], &FPrevious[i], nullptr);
    }

    TQuitSignalWatch(const TQuitSignalWatch&) = delete;
    TQuitSignalWatch& operator=(const TQuitSignalWatch&) = delete;

private:
    std::array<struct sigaction, QuitSignals.size()> FPrevious{};
};

QPointer<TQuitSignalWatch> CurrentWatch;

} // namespace

void CloseOnQuitSignals(QWidget* AWindow) {
    if (!AWindow || !EnsureSignalPipe())
        return;
    // The old watch restores the handlers it replaced before the new one installs its own.
    delete CurrentWatch.data();
    CurrentWatch = new TQuitSignalWatch(AWindow);
}

#else

void CloseOnQuitSignals(QWidget*) {}

#endif
