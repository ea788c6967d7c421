// Start-up of the window program: time from the start of main() to the main
// window shown and painted with its first results, and the peak resident
// memory of the process. One start per run; repeat the whole process to get
// a spread (for example: for i in 1 2 3 4 5; do bench_startup; done).
//
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.
#include "app/LvApplication.h"
#include "app/LvMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace {

// Peak resident memory of this process; 0 where the system does not say.
double PeakResidentMegabytes() {
#if defined(Q_OS_UNIX)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
#else
    return 0;
#endif
}

// The first calculation has filled the fields and the window has been painted.
bool ShownWithResults(const TfrmLvMain& AWindow) {
    const auto* jd = AWindow.findChild<QLineEdit*>(QStringLiteral("edJD"));
    const QWindow* handle = AWindow.windowHandle();
    return jd && !jd->text().isEmpty() && handle && handle->isExposed();
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    // A throw-away settings folder: the run reads no earlier settings and
    // leaves none behind.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication application(argc, argv);
    InstallDesktopLanguage();
    TfrmLvMain window;
    window.show();
    while (!ShownWithResults(window))
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    // Let the first paint through.
    QApplication::processEvents();
    const double startupMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("startup_ms %.1f\npeak_rss_mb %.1f\n", startupMs, PeakResidentMegabytes());
    return 0;
}
