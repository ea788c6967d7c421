#include "ErrorReport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>

namespace {

bool ToStandardError = false;

// The box belongs to the window the user is working in, so it comes up in front of it.
QWidget* ErrorBoxParent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

void SetReportToStandardError(bool AOn) {
    ToStandardError = AOn;
}

bool ReportingToStandardError() {
    return ToStandardError;
}

void ReportOnStandardError(const QString& AMessage) {
    const QByteArray line = (AMessage + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void ShowErrorMessage(const QString& AMessage) {
    if (ToStandardError) {
        ReportOnStandardError(AMessage);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ErrorReport", "Fehler"),
                    AMessage, QMessageBox::Ok, ErrorBoxParent());
    box.setObjectName(QStringLiteral("ErrorReportBox"));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void ShowException(const std::exception& E) {
    ShowErrorMessage(QString::fromUtf8(E.what()));
}

void HandleException() noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            ShowException(e);
        } catch (...) {
            ShowErrorMessage(QCoreApplication::translate("ErrorReport", "Unbekannter Fehler"));
        }
    } catch (...) {
        // Showing the box failed (out of memory): the program still goes on.
    }
}
