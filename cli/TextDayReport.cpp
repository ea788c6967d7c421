#include "cli/TextDayReport.h"

#include "format/DisplayTable.h"
#include "format/InputFormats.h"
#include "format/NumberUtils.h"
#include "format/StringUtils.h"
#include "places/ZoneOffsetText.h"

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

QString NumberText(double AValue, const TNumberInputFormat& AFormat) {
    return InsertThousandSeparators(
        NumFloatToStr(AValue, AFormat.Format, AFormat.Digits, AFormat.Decimal),
        AFormat.ThSeparator);
}

QString HeightText(double AMetres) {
    return NumberText(AMetres, HeightInputFormat);
}

QString DeltaTText(double ASeconds) {
    return NumberText(ASeconds, DeltaTInputFormat);
}

// Signed as in the window's zone list: "+1", "-5", and "±0" for universal time.
QString ListZoneText(int AZone) {
    if (AZone == 0)
        return QString::fromUtf8("±0");
    return AZone > 0 ? QStringLiteral("+%1").arg(AZone) : QString::number(AZone);
}

// The list's "+1", a fixed "+05:30", or «Europe/Berlin (UTC+02:00)» with the
// offset of the moment.
QString ZoneText(const TCliOptions& AOptions, int AOffsetSeconds) {
    switch (AOptions.ZoneKind) {
    case TCliZoneKind::czList:
        return ListZoneText(AOptions.Zone);
    case TCliZoneKind::czFixed:
        return ZoneOffsetText(AOffsetSeconds);
    case TCliZoneKind::czNamed:
        break;
    }
    return QStringLiteral("%1 (UTC%2)")
        .arg(AOptions.ZoneSpec.Text(), ZoneOffsetText(AOffsetSeconds));
}

} // namespace

TTextDayReport::TTextDayReport(const TCliOptions& AOptions, QTextStream& AOut)
    : FOptions(AOptions), FOut(AOut) {}

void TTextDayReport::WriteDay(const TCliDay& ADay) {
    WriteInputs(ADay);
    WriteResults(ADay.Data);
}

void TTextDayReport::WriteInputs(const TCliDay& ADay) {
    WriteLine(0, Utf8("Ort und Zeit"));
    if (!FOptions.City.isEmpty())
        WriteValue(1, Utf8("Ort"), FOptions.City, {});
    WriteValue(1, Utf8("Geografische Breite"), AngleText(FOptions.Lat), Utf8("°"));
    WriteValue(1, Utf8("Geografische Länge"), AngleText(FOptions.Lon), Utf8("°"));
    WriteValue(1, Utf8("Ellipsoidische Höhe"), HeightText(FOptions.Height), Utf8("m"));
    WriteValue(1, Utf8("Delta T"), DeltaTText(FOptions.DeltaT), Utf8("s"));
    WriteValue(1, Utf8("Datum"), ADay.Date.toString(QStringLiteral("yyyy-MM-dd")), {});
    WriteValue(1, Utf8("Zeit"), ADay.Time.toString(QStringLiteral("HH:mm")), {});
    WriteValue(1, Utf8("Zeitzone"), ZoneText(FOptions, ADay.OffsetSeconds), {});
    WriteValue(1, Utf8("Sommerzeit"), Utf8(ADay.DaylightSaving ? "ja" : "nein"), {});
}

void TTextDayReport::WriteResults(const TLumivoData& AData) {
    // A heading is written where the band, the group box or the twilight page
    // changes, so every caption reads in the context the window gives it.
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
            WriteLine(0, fieldBand);
        if (newGroup && !fieldGroup.isEmpty())
            WriteLine(1, fieldGroup);
        if ((newGroup || fieldPage != page) && !fieldPage.isEmpty())
            WriteLine(2, fieldPage);
        band = fieldBand;
        group = fieldGroup;
        page = fieldPage;
        const int depth = 1 + (group.isEmpty() ? 0 : 1) + (page.isEmpty() ? 0 : 1);
        WriteValue(depth, Utf8(field.Caption), DisplayText(field, AData), Utf8(field.Unit));
    }
}

void TTextDayReport::WriteLine(int ADepth, const QString& AText) {
    FOut << QString(2 * ADepth, QChar(u' ')) << AText << '\n';
}

void TTextDayReport::WriteValue(int ADepth, const QString& ACaption, const QString& AValue,
                                const QString& AUnit) {
    QString line = ACaption + QStringLiteral(": ") + AValue;
    if (!AUnit.isEmpty())
        line += QChar(u' ') + AUnit;
    WriteLine(ADepth, line);
}
