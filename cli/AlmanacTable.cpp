/*
 * Turns a run of dates into an aligned text table that can be written row by row. The constructor
 * fixes the columns once, each width taken from the widest text its field can show, so no row has
 * to wait for a later one. Begin writes the optional place and two heading lines, then each
 * WriteDay formats one date, and captions and rows share the padding of WriteCells. The stream is
 * held by reference and must outlive the table.
 */
#include "cli/AlmanacTable.h"

#include "format/DisplayTable.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr int ColumnGap = 2;
const QString DateFormat = QStringLiteral("yyyy-MM-dd");

// The window's fields that make up a row, left to right.
const char* const RowControls[] = {
    "edSunrise",
    "edSunTransit",
    "edSunset",
    "edCivilTwilightMorning",
    "edCivilTwilightEvening",
    "edNauticalTwilightMorning",
    "edNauticalTwilightEvening",
    "edAstronomicalTwilightMorning",
    "edAstronomicalTwilightEvening",
    "edMoonrise",
    "edMoonTransit",
    "edMoonset",
    "edMoonPhase",
};

// The widest text a field can show, so that the table aligns while it streams.
int WidestText(const TDisplayField& AField) {
    switch (AField.Kind) {
    case TDisplayKind::dkTimeShort:
        return 5; // "hh:mm"
    case TDisplayKind::dkTimeLong:
        return 8; // "hh:mm:ss"
    case TDisplayKind::dkLunarPhase: {
        qsizetype widest = 0;
        for (std::size_t i = 0; i < LunarPhaseNames.size(); ++i)
            widest = std::max(widest, LunarPhaseName(static_cast<TLunarPhase>(i)).size());
        return static_cast<int>(widest);
    }
    case TDisplayKind::dkStarSign: {
        qsizetype widest = 0;
        for (std::size_t i = 0; i < StarSignNames.size(); ++i)
            widest = std::max(widest, StarSignName(static_cast<TStarSign>(i)).size());
        return static_cast<int>(widest);
    }
    case TDisplayKind::dkNumber:
        break;
    }
    // Room for the digits, one more character per three digits and two spare ones: 7 digits give 7
    // + 2 + 2 = 11.
    return AField.Digits + AField.Digits / 3 + 2;
}

QString ColumnHead(const TDisplayField& AField) {
    // Page is tested by its first character, so it must point to a string; an empty one falls back
    // to the band's name.
    return *AField.Page ? DisplayTableText(AField.Page) : DisplayBandName(AField.Band);
}

QList<TAlmanacTable::TColumn> MakeColumns() {
    QList<TAlmanacTable::TColumn> columns;
    // The date column has no field and must stay first; 10 is the length of yyyy-MM-dd.
    columns.append({QString(), QCoreApplication::translate("AlmanacTable", "Datum"), 10, nullptr});
    for (const char* control : RowControls) {
        const TDisplayField* field = FindDisplayField(QString::fromLatin1(control));
        if (!field)
            continue;
        const QString caption = DisplayTableText(field->Caption);
        QString head = ColumnHead(*field);
        const int width = std::max(static_cast<int>(caption.size()), WidestText(*field));
        // The previous head is computed again from its field because its Head may already be
        // cleared, which would make a third column of a group repeat the title. The size test
        // keeps the date column's null Field from being dereferenced.
        if (columns.size() > 1 && ColumnHead(*columns.constLast().Field) == head)
            head.clear();
        columns.append({head, caption, width, field});
    }
    return columns;
}

} // namespace

TAlmanacTable::TAlmanacTable(const QString& ACity, QTextStream& AOut)
    : FColumns(MakeColumns()), FCity(ACity), FOut(AOut) {}

void TAlmanacTable::Begin() {
    if (!FCity.isEmpty())
        FOut << QCoreApplication::translate("AlmanacTable", "Ort: ") << FCity << '\n';
    // A head spans its column and the ones after it up to the next head, so it
    // may be wider than its own column.
    QString heads;
    int start = 0;
    for (const TColumn& column : FColumns) {
        if (!column.Head.isEmpty()) {
            // leftJustified does not cut, so a head that already reaches past start stays whole
            // and the blank below separates the two.
            heads = heads.leftJustified(start, QChar(u' '));
            if (heads.size() > start)
                heads += QChar(u' ');
            heads += column.Head;
        }
        start += column.Width + ColumnGap;
    }
    FOut << heads << '\n';
    QStringList captions;
    for (const TColumn& column : FColumns)
        captions.append(column.Caption);
    WriteCells(captions);
}

void TAlmanacTable::WriteDay(const TCliDay& ADay) {
    QStringList cells;
    for (const TColumn& column : FColumns)
        cells.append(column.Field ? DisplayText(*column.Field, ADay.Data)
                                  : ADay.Date.toString(DateFormat));
    WriteCells(cells);
}

void TAlmanacTable::WriteCells(const QStringList& ACells) {
    QString line;
    for (qsizetype i = 0; i < ACells.size(); ++i) {
        if (i > 0)
            line += QString(ColumnGap, QChar(u' '));
        // The last cell stays unpadded, so that rows carry no padding at their end.
        line += i + 1 < ACells.size() ? ACells[i].leftJustified(FColumns[i].Width, QChar(u' '))
                                      : ACells[i];
    }
    FOut << line << '\n';
}
