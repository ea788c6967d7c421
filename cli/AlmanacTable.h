#pragma once
// The text of several dates: one aligned row per date with the Sun's rise,
// transit and set, the six twilights, the Moon's rise, transit and set and the
// phase, under German column heads taken from the window's captions.
#include "cli/CliReport.h"

#include <QList>

struct TDisplayField;

class TAlmanacTable : public TCliReport {
public:
    // ACity: the place --city took, named above the table; empty for none.
    TAlmanacTable(const QString& ACity, QTextStream& AOut);
    void Begin() override;
    void WriteDay(const TCliDay& ADay) override;

    // One column: its two heading lines and the width every cell is padded to.
    struct TColumn {
        QString Head;    // band or twilight page over the column, "" to continue the previous
        QString Caption; // the field's caption
        int Width;
        const TDisplayField* Field; // nullptr for the date column
    };

private:
    void WriteCells(const QStringList& ACells);

    QList<TColumn> FColumns;
    QString FCity;
    QTextStream& FOut;
};
