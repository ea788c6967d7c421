#include "cli/TextDayReport.h"

#include "format/DayText.h"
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
    FOut << DayResultsText(AData);
}

void TTextDayReport::WriteLine(int ADepth, const QString& AText) {
    FOut << DayTextLine(ADepth, AText);
}

void TTextDayReport::WriteValue(int ADepth, const QString& ACaption, const QString& AValue,
                                const QString& AUnit) {
    FOut << DayTextValue(ADepth, ACaption, AValue, AUnit);
}
