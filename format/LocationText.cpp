/*
 * Turns a place into one line of text joined by LocationFieldSeparator and reads such a line back.
 * Writing takes the number formats of the input fields; reading splits the line, parses each
 * number under more than one decimal separator and checks the results before the caller's record
 * is touched. Names are written without escaping and LocationText does not check them, so a caller
 * trims a name and asks LocationNameError first, then LocationNameFaultPos for the place of a
 * refusal.
 */
#include "format/LocationText.h"

#include "format/InputFormats.h"
#include "format/NumberUtils.h"
#include "format/StringUtils.h"
#include "platform/FormatSettings.h"
#include "platform/TextToFloat.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The separators a number is tried with: the user's first, then "." and ","
// where they differ from it.
template <class TryParse> bool TryWithEitherSeparator(TryParse ATry) {
    // A text that reads under both separators takes the user's meaning, so this try has to come
    // first. When the user's is ",", only "." is left for the loop.
    const QChar own = ResolveDecimalSeparator(QChar());
    if (ATry(own))
        return true;
    for (const QChar other : {QChar(u'.'), QChar(u',')}) {
        if (other != own && ATry(other))
            return true;
    }
    return false;
}

// As the degree fields write an angle.
QString AngleText(double ADegrees) {
    const TAngleInputFormat& f = CoordinateInputFormat;
    return DegToStr(ADegrees, f.Format, f.Digits, f.Decimal);
}

// As the height field writes it, but without digit groups: a stored text
// must read back under any locale.
QString HeightText(double AMetres) {
    // The format's ThSeparator is not passed on: 10000.5 m gives "10000.5" or "10000,5", without a
    // gap after the 10.
    const TNumberInputFormat& f = HeightInputFormat;
    return NumFloatToStr(AMetres, f.Format, f.Digits, f.Decimal);
}

bool IsBlank(QChar AChar) {
    return AChar == u' ';
}

} // namespace

QString PlaceText(double ALat, double ALon, double AHgt) {
    return AngleText(ALat) + LocationFieldSeparator + AngleText(ALon) + LocationFieldSeparator +
           HeightText(AHgt);
}

QString LocationText(const QString& AName, double ALat, double ALon, double AHgt) {
    return AName + LocationFieldSeparator + PlaceText(ALat, ALon, AHgt);
}

bool TryReadFloatEitherSeparator(const QString& AText, double& AValue) {
    return TryWithEitherSeparator([&](QChar ASep) { return TryStrToFloat(AText, AValue, ASep); });
}

bool TryReadAngleEitherSeparator(const QString& AText, double& AValue) {
    return TryWithEitherSeparator([&](QChar ASep) { return TryStrToDeg(AText, AValue, ASep); });
}

bool IsValidLatitude(double ALat) {
    return std::isfinite(ALat) && std::fabs(ALat) <= 90;
}

bool IsValidLongitude(double ALon) {
    return std::isfinite(ALon) && std::fabs(ALon) <= 180;
}

bool TryReadLocation(const QString& AText, TStoredLocation& ALocation) {
    QString rest = AText;
    // Each call takes its field off the front of rest, so the four must stay in the order in which
    // PlaceText and LocationText write them.
    const QString name = ReadNextItem(rest, LocationFieldSeparator);
    const QString lat = ReadNextItem(rest, LocationFieldSeparator);
    const QString lon = ReadNextItem(rest, LocationFieldSeparator);
    const QString hgt = ReadNextItem(rest, LocationFieldSeparator);
    // Filled locally and copied only at the end, so a failed read leaves ALocation as it was.
    TStoredLocation read;
    read.Name = name;
    read.Raw = AText;
    if (name.isEmpty() || !TryReadAngleEitherSeparator(lat, read.Lat) ||
        !TryReadAngleEitherSeparator(lon, read.Lon) || !TryReadFloatEitherSeparator(hgt, read.Hgt))
        return false;
    if (!IsValidLatitude(read.Lat) || !IsValidLongitude(read.Lon) || !std::isfinite(read.Hgt))
        return false;
    ALocation = read;
    return true;
}

QString TrimLocationName(const QString& AName) {
    qsizetype first = 0;
    qsizetype last = AName.size();
    while (first < last && IsBlank(AName[first]))
        ++first;
    // For a name of blanks only, first has already reached last, so this loop does not run and the
    // result is empty.
    while (last > first && IsBlank(AName[last - 1]))
        --last;
    return AName.mid(first, last - first);
}

// The 0 for "nothing found" is also the index of a fault in the first character, so the result has
// a meaning only for a refused name. "Ber|lin" gives 3.
int LocationNameFaultPos(const QString& AName) {
    for (qsizetype i = 0; i < AName.size(); ++i) {
        if (AName[i] == LocationFieldSeparator || AName[i].unicode() < 0x20)
            return static_cast<int>(i);
    }
    return 0;
}

QString LocationNameError(const QString& ATrimmedName) {
    if (ATrimmedName.isEmpty())
        return QCoreApplication::translate("LocationText", "Bitte einen Ortsnamen eingeben.");
    // Saved as it stands, "A|B" would read back as the name "A" with "B" as its latitude.
    if (ATrimmedName.contains(LocationFieldSeparator))
        return QCoreApplication::translate("LocationText",
                                           "Der Ortsname darf das Zeichen | nicht enthalten.");
    // TrimLocationName strips only spaces, so a leading or trailing tab is still there and is
    // refused here.
    for (const QChar c : ATrimmedName) {
        if (c.unicode() < 0x20)
            return QCoreApplication::translate("LocationText",
                                               "Der Ortsname darf keine Steuerzeichen enthalten.");
    }
    return {};
}
