/*
 * Builds an indented plain-text report of a day, with the inputs first and the calculated results
 * after them. DayText joins the two halves, which can also be produced separately. The inputs are
 * a fixed sequence of lines, while the results follow the table of display fields and get a
 * heading wherever the band, group or page changes. Both halves pass captions, values and units
 * through DayTextValue to DayTextLine, which indents and ends the line, so the pieces can simply
 * be appended to each other.
 */
#include "format/DayText.h"

#include "format/DisplayTable.h"
#include "format/EventStates.h"
#include "format/InputFormats.h"
#include "format/NumberUtils.h"
#include "format/StringUtils.h"

#include <QCoreApplication>

namespace {

QString Utf8(const char* AText) {
    return QString::fromUtf8(AText);
}

// The inputs as the window's input fields show them: degrees, minutes and
// seconds in the degree boxes, height with one decimal and blank digit groups,
// Delta T with two decimals.
QString AngleText(double ADegrees) {
    const TAngleInputFormat& f = CoordinateInputFormat;
    return DegToStr(ADegrees, f.Format, f.Digits, f.Decimal);
}

// The digits are formatted first and the group separators inserted into the finished text.
QString NumberText(double AValue, const TNumberInputFormat& AFormat) {
    return InsertThousandSeparators(
        NumFloatToStr(AValue, AFormat.Format, AFormat.Digits, AFormat.Decimal),
        AFormat.ThSeparator);
}

// "--:-- (ganztägig über dem Horizont)" for an event without a time.
QString ResultValue(const TDisplayField& AField, const TLumivoData& AData) {
    const QString text = DisplayText(AField, AData);
    // A field that is not a day event finds no entry, and an event may have no state to tell; both
    // show the plain value without brackets.
    const TDayEvent* event = FindDayEvent(Utf8(AField.FieldName));
    const QString state = event ? EventStateText(*event, AData) : QString();
    return state.isEmpty() ? text : text + QStringLiteral(" (") + state + u')';
}

} // namespace

// Each depth adds two blanks, and the line break belongs to the line.
QString DayTextLine(int ADepth, const QString& AText) {
    return QString(2 * ADepth, QChar(u' ')) + AText + u'\n';
}

// At depth 1, the caption Delta T with value 69.20 and unit s gives "  Delta T: 69.20 s". An empty
// unit adds no trailing blank.
QString DayTextValue(int ADepth, const QString& ACaption, const QString& AValue,
                     const QString& AUnit) {
    QString line = ACaption + QStringLiteral(": ") + AValue;
    if (!AUnit.isEmpty())
        line += QChar(u' ') + AUnit;
    return DayTextLine(ADepth, line);
}

// Positive offsets need an explicit plus, while negative ones bring their own minus: 2 gives +2
// and -3 gives -3.
QString ListZoneText(int AZone) {
    if (AZone == 0)
        return QString::fromUtf8("±0");
    return AZone > 0 ? QStringLiteral("+%1").arg(AZone) : QString::number(AZone);
}

QString DayInputsText(const TDayTextInputs& AInputs) {
    QString text = DayTextLine(0, QCoreApplication::translate("DayText", "Ort und Zeit"));
    // The place is the only line that can be missing; the others are written for any input.
    if (!AInputs.City.isEmpty())
        text += DayTextValue(1, QCoreApplication::translate("DayText", "Ort"), AInputs.City, {});
    text += DayTextValue(1, QCoreApplication::translate("DayText", "Geografische Breite"),
                         AngleText(AInputs.Lat), QCoreApplication::translate("DayText", "°"));
    text += DayTextValue(1, QCoreApplication::translate("DayText", "Geografische Länge"),
                         AngleText(AInputs.Lon), QCoreApplication::translate("DayText", "°"));
    text += DayTextValue(1, QCoreApplication::translate("DayText", "Ellipsoidische Höhe"),
                         NumberText(AInputs.Height, HeightInputFormat),
                         QCoreApplication::translate("DayText", "m"));
    text += DayTextValue(1, QCoreApplication::translate("DayText", "Delta T"),
                         NumberText(AInputs.DeltaT, DeltaTInputFormat),
                         QCoreApplication::translate("DayText", "s"));
    text += DayTextValue(1, QCoreApplication::translate("DayText", "Datum"),
                         AInputs.Date.toString(QStringLiteral("yyyy-MM-dd")), {});
    text += DayTextValue(1, QCoreApplication::translate("DayText", "Zeit"),
                         AInputs.Time.toString(QStringLiteral("HH:mm")), {});
    text += DayTextValue(1, QCoreApplication::translate("DayText", "Zeitzone"), AInputs.Zone, {});
    text += DayTextValue(1, QCoreApplication::translate("DayText", "Sommerzeit"),
                         AInputs.DaylightSaving ? QCoreApplication::translate("DayText", "ja")
                                                : QCoreApplication::translate("DayText", "nein"),
                         {});
    return text;
}

QString DayText(const TDayTextInputs& AInputs, const TLumivoData& AData) {
    return DayInputsText(AInputs) + DayResultsText(AData);
}

// Headings depend on the order of DisplayFields: fields of one band, group and page must stand
// next to each other, or their heading appears again.
QString DayResultsText(const TLumivoData& AData) {
    QString text;
    QString band;
    QString group;
    QString page;
    for (const TDisplayField& field : DisplayFields()) {
        const QString fieldBand = DisplayBandName(field.Band);
        // The common band's only group box carries the band's own caption.
        const QString fieldGroup =
            DisplayTableText(field.Group) == fieldBand ? QString() : DisplayTableText(field.Group);
        const QString fieldPage = DisplayTableText(field.Page);
        const bool newBand = fieldBand != band;
        // A new band also starts a new group, so a group caption that occurs in two successive
        // bands is written under both.
        const bool newGroup = newBand || fieldGroup != group;
        if (newBand)
            text += DayTextLine(0, fieldBand);
        if (newGroup && !fieldGroup.isEmpty())
            text += DayTextLine(1, fieldGroup);
        // A new group likewise repeats the page heading, even if the page caption is unchanged.
        if ((newGroup || fieldPage != page) && !fieldPage.isEmpty())
            text += DayTextLine(2, fieldPage);
        // Stored only after all comparisons, which need the headings of the previous field.
        band = fieldBand;
        group = fieldGroup;
        page = fieldPage;
        // Values stand one step below their innermost heading: depth 1 under a band alone, 2 with
        // a group, 3 with a group and a page.
        const int depth = 1 + (group.isEmpty() ? 0 : 1) + (page.isEmpty() ? 0 : 1);
        text += DayTextValue(depth, DisplayTableText(field.Caption), ResultValue(field, AData),
                             DisplayTableText(field.Unit));
    }
    return text;
}
