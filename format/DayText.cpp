#include "format/DayText.h"

#include "format/DisplayTable.h"
#include "format/EventStates.h"

namespace {

QString Utf8(const char* AText) {
    return QString::fromUtf8(AText);
}

// "--:-- (ganztägig über dem Horizont)" for an event without a time.
QString ResultValue(const TDisplayField& AField, const TLumivoData& AData) {
    const QString text = DisplayText(AField, AData);
    const TDayEvent* event = FindDayEvent(Utf8(AField.FieldName));
    const QString state = event ? EventStateText(*event, AData) : QString();
    return state.isEmpty() ? text : text + QStringLiteral(" (") + state + u')';
}

} // namespace

QString DayTextLine(int ADepth, const QString& AText) {
    return QString(2 * ADepth, QChar(u' ')) + AText + u'\n';
}

QString DayTextValue(int ADepth, const QString& ACaption, const QString& AValue,
                     const QString& AUnit) {
    QString line = ACaption + QStringLiteral(": ") + AValue;
    if (!AUnit.isEmpty())
        line += QChar(u' ') + AUnit;
    return DayTextLine(ADepth, line);
}

QString DayResultsText(const TLumivoData& AData) {
    QString text;
    QString band;
    QString group;
    QString page;
    for (const TDisplayField& field : DisplayFields()) {
        const QString fieldBand = DisplayBandName(field.Band);
        // The common band's only group box carries the band's own caption.
        const QString fieldGroup = Utf8(field.Group) == fieldBand ? QString() : Utf8(field.Group);
        const QString fieldPage = Utf8(field.Page);
        const bool newBand = fieldBand != band;
        const bool newGroup = newBand || fieldGroup != group;
        if (newBand)
            text += DayTextLine(0, fieldBand);
        if (newGroup && !fieldGroup.isEmpty())
            text += DayTextLine(1, fieldGroup);
        if ((newGroup || fieldPage != page) && !fieldPage.isEmpty())
            text += DayTextLine(2, fieldPage);
        band = fieldBand;
        group = fieldGroup;
        page = fieldPage;
        const int depth = 1 + (group.isEmpty() ? 0 : 1) + (page.isEmpty() ? 0 : 1);
        text +=
            DayTextValue(depth, Utf8(field.Caption), ResultValue(field, AData), Utf8(field.Unit));
    }
    return text;
}
