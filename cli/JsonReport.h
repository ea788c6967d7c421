#pragma once
// JSON Lines: one object per date with "Date", "Time", "record" (every field of
// the record under its name) and "display" (the text of every field the window
// shows, exactly as the window shows it under the current locale).
#include "cli/CliReport.h"

#include <QStringList>

class TJsonReport : public TCliReport {
public:
    explicit TJsonReport(QTextStream& AOut);
    void WriteDay(const TCliDay& ADay) override;

private:
    QTextStream& FOut;
    QString FLine; // reused from date to date
    const QStringList FRecordKeys;
    const QStringList FDisplayKeys;
};
