#include "format/DisplayTable.h"

#include "format/StringUtils.h"

#include <cmath>

namespace {

// Reads one record field as a double; signs and phases give their ordinal.
template <auto Member> double FieldOf(const TLumivoData& AData) {
    return static_cast<double>(AData.*Member);
}

constexpr char16_t kBlank = u' ';
constexpr auto kFixed = TNumFloatFormat::ffFixed;

constexpr TDisplayField Number(const char* AControl, const char* AField, TDisplayBand ABand,
                               const char* AGroup, const char* ACaption, const char* AUnit,
                               int ADigits, int ADecimal, double (*AGet)(const TLumivoData&),
                               bool AWrapAt360 = false) {
    return {
        AControl, AField,  ABand,    AGroup, "",         ACaption, AUnit, TDisplayKind::dkNumber,
        kFixed,   ADigits, ADecimal, kBlank, AWrapAt360, AGet};
}

constexpr TDisplayField Text(const char* AControl, const char* AField, TDisplayBand ABand,
                             const char* AGroup, const char* APage, const char* ACaption,
                             const char* AUnit, TDisplayKind AKind,
                             double (*AGet)(const TLumivoData&)) {
    return {AControl, AField, ABand, AGroup, APage, ACaption, AUnit,
            AKind,    kFixed, 0,     0,      0,     false,    AGet};
}

using B = TDisplayBand;
using K = TDisplayKind;
using D = TLumivoData;

constexpr const char* kCommon = "Allgemeine Angaben";
constexpr const char* kTimes = "Zeiten";
constexpr const char* kTwilight = "Dämmerungszeiten";
constexpr const char* kPosition = "Position und Größe";
constexpr const char* kDistance = "Entfernung";

// Order and forms as the window writes them after a calculation.
const TDisplayField kFields[] = {
    Number("edJD", "JD", B::dbCommon, kCommon, "Julianisches Datum", "", 12, 4, FieldOf<&D::JD>),
    Text("edGMST", "GMST", B::dbCommon, kCommon, "", "Greenwich-Sternzeit", "", K::dkTimeLong,
         FieldOf<&D::GMST>),
    Text("edLMST", "LMST", B::dbCommon, kCommon, "", "Lokale Sternzeit", "", K::dkTimeLong,
         FieldOf<&D::LMST>),
    Number("edEquOfTm", "EOT", B::dbCommon, kCommon, "Zeitgleichung", "min", 12, 2,
           FieldOf<&D::EOT>),
    Text("edSunrise", "SunRise", B::dbSun, kTimes, "", "Aufgang", "", K::dkTimeShort,
         FieldOf<&D::SunRise>),
    Text("edSunTransit", "SunTransit", B::dbSun, kTimes, "", "Höchststand", "", K::dkTimeLong,
         FieldOf<&D::SunTransit>),
    Text("edSunset", "SunSet", B::dbSun, kTimes, "", "Untergang", "", K::dkTimeShort,
         FieldOf<&D::SunSet>),
    Number("edSunDist", "SunDistance", B::dbSun, kDistance, "vom Erdmittelpunkt", "km", 12, 1,
           FieldOf<&D::SunDistance>),
    Number("edSunObsDist", "SunDistanceObserver", B::dbSun, kDistance, "vom Beobachter", "km", 12,
           1, FieldOf<&D::SunDistanceObserver>),
    Number("edSunAzimut", "SunAz", B::dbSun, kPosition, "Azimut", "°", 12, 2, FieldOf<&D::SunAz>,
           true),
    Number("edSunElev", "SunAlt", B::dbSun, kPosition, "Elevation", "°", 12, 2,
           FieldOf<&D::SunAlt>),
    Number("edSunDekl", "SunDec", B::dbSun, kPosition, "Deklination", "°", 12, 2,
           FieldOf<&D::SunDec>),
    Number("edSunEklLon", "SunLon", B::dbSun, kPosition, "Eklipt. Länge", "°", 12, 2,
           FieldOf<&D::SunLon>, true),
    Text("edSunRekt", "SunRA", B::dbSun, kPosition, "", "Rektaszension", "h", K::dkTimeShort,
         FieldOf<&D::SunRA>),
    Number("edSunDiameter", "SunDiameter", B::dbSun, kPosition, "Durchmesser", "'", 12, 2,
           FieldOf<&D::SunDiameter>),
    Text("edSunSign", "SunSign", B::dbSun, kPosition, "", "Sternzeichen", "", K::dkStarSign,
         FieldOf<&D::SunSign>),
    Text("edCivilTwilightMorning", "SunCivilTwilightMorning", B::dbSun, kTwilight, "Bürgerlich",
         "morgens", "", K::dkTimeShort, FieldOf<&D::SunCivilTwilightMorning>),
    Text("edCivilTwilightEvening", "SunCivilTwilightEvening", B::dbSun, kTwilight, "Bürgerlich",
         "abends", "", K::dkTimeShort, FieldOf<&D::SunCivilTwilightEvening>),
    Text("edNauticalTwilightMorning", "SunNauticalTwilightMorning", B::dbSun, kTwilight, "Nautisch",
         "morgens", "", K::dkTimeShort, FieldOf<&D::SunNauticalTwilightMorning>),
    Text("edNauticalTwilightEvening", "SunNauticalTwilightEvening", B::dbSun, kTwilight, "Nautisch",
         "abends", "", K::dkTimeShort, FieldOf<&D::SunNauticalTwilightEvening>),
    Text("edAstronomicalTwilightMorning", "SunAstronomicalTwilightMorning", B::dbSun, kTwilight,
         "Astronomisch", "morgens", "", K::dkTimeShort,
         FieldOf<&D::SunAstronomicalTwilightMorning>),
    Text("edAstronomicalTwilightEvening", "SunAstronomicalTwilightEvening", B::dbSun, kTwilight,
         "Astronomisch", "abends", "", K::dkTimeShort, FieldOf<&D::SunAstronomicalTwilightEvening>),
    Text("edMoonrise", "MoonRise", B::dbMoon, kTimes, "", "Aufgang", "", K::dkTimeShort,
         FieldOf<&D::MoonRise>),
    Text("edMoonTransit", "MoonTransit", B::dbMoon, kTimes, "", "Höchststand", "", K::dkTimeLong,
         FieldOf<&D::MoonTransit>),
    Text("edMoonset", "MoonSet", B::dbMoon, kTimes, "", "Untergang", "", K::dkTimeShort,
         FieldOf<&D::MoonSet>),
    Number("edMoonDist", "MoonDistance", B::dbMoon, kDistance, "vom Erdmittelpunkt", "km", 12, 1,
           FieldOf<&D::MoonDistance>),
    Number("edMoonObsDist", "MoonDistanceObserver", B::dbMoon, kDistance, "vom Beobachter", "km",
           12, 1, FieldOf<&D::MoonDistanceObserver>),
    Number("edMoonAzimut", "MoonAz", B::dbMoon, kPosition, "Azimut", "°", 12, 2,
           FieldOf<&D::MoonAz>, true),
    Number("edMoonElev", "MoonAlt", B::dbMoon, kPosition, "Elevation", "°", 12, 2,
           FieldOf<&D::MoonAlt>),
    Number("edMoonDekl", "MoonDec", B::dbMoon, kPosition, "Deklination", "°", 12, 2,
           FieldOf<&D::MoonDec>),
    Number("edMoonEklLat", "MoonLat", B::dbMoon, kPosition, "Eklipt. Breite", "°", 12, 2,
           FieldOf<&D::MoonLat>),
    Number("edMoonEklLon", "MoonLon", B::dbMoon, kPosition, "Eklipt. Länge", "°", 12, 2,
           FieldOf<&D::MoonLon>, true),
    Text("edMoonRekt", "MoonRA", B::dbMoon, kPosition, "", "Rektaszension", "h", K::dkTimeShort,
         FieldOf<&D::MoonRA>),
    Number("edMoonDiameter", "MoonDiameter", B::dbMoon, kPosition, "Durchmesser", "'", 12, 2,
           FieldOf<&D::MoonDiameter>),
    Text("edMoonPhase", "MoonPhase", B::dbMoon, kPosition, "", "Mondphase", "", K::dkLunarPhase,
         FieldOf<&D::MoonPhase>),
    Text("edMoonSign", "MoonSign", B::dbMoon, kPosition, "", "Sternzeichen", "", K::dkStarSign,
         FieldOf<&D::MoonSign>),
};

QString FormatNumber(const TDisplayField& AField, Extended AValue) {
    return NumFloatToStr(AValue, AField.Format, AField.Digits, AField.Decimal);
}

// The ordinal of a sign or phase, kept inside its table.
template <std::size_t N> std::size_t NameIndex(double AOrdinal) {
    const auto index = static_cast<std::size_t>(AOrdinal);
    return index < N ? index : 0;
}

} // namespace

const std::array<const char*, 12> StarSignNames = {"Widder",  "Stier",     "Zwillinge",  "Krebs",
                                                   "Löwe",    "Jungfrau",  "Waage",      "Skorpion",
                                                   "Schütze", "Steinbock", "Wassermann", "Fische"};

const std::array<const char*, 8> LunarPhaseNames = {
    "Neumond",  "Zunehmende Sichel", "Zunehmender Halbmond", "Zunehmender Mond",
    "Vollmond", "Abnehmender Mond",  "Abnehmender Halbmond", "Abnehmende Sichel"};

QString StarSignName(TStarSign ASign) {
    return QString::fromUtf8(StarSignNames[NameIndex<12>(static_cast<double>(ASign))]);
}

QString LunarPhaseName(TLunarPhase APhase) {
    return QString::fromUtf8(LunarPhaseNames[NameIndex<8>(static_cast<double>(APhase))]);
}

QString DisplayBandName(TDisplayBand ABand) {
    switch (ABand) {
    case TDisplayBand::dbCommon:
        return QStringLiteral("Allgemeine Angaben");
    case TDisplayBand::dbSun:
        return QStringLiteral("Sonne");
    case TDisplayBand::dbMoon:
        return QStringLiteral("Mond");
    }
    return {};
}

std::span<const TDisplayField> DisplayFields() {
    return kFields;
}

const TDisplayField* FindDisplayField(const QString& AControlName) {
    for (const TDisplayField& field : kFields) {
        if (AControlName == QLatin1String(field.ControlName))
            return &field;
    }
    return nullptr;
}

Extended DisplayValue(const TDisplayField& AField, const TLumivoData& AData) {
    const Extended value = AField.Get(AData);
    // 359.996 written with 2 decimals would read 360.00, a direction the
    // engine always stores as 0.
    if (AField.Kind == TDisplayKind::dkNumber && AField.WrapAt360 && value > 359 &&
        FormatNumber(AField, value) == FormatNumber(AField, 360))
        return 0;
    return value;
}

QString DisplayText(const TDisplayField& AField, const TLumivoData& AData) {
    const double value = AField.Get(AData);
    switch (AField.Kind) {
    case TDisplayKind::dkNumber:
        return InsertThousandSeparators(FormatNumber(AField, DisplayValue(AField, AData)),
                                        QChar(AField.ThSeparator));
    case TDisplayKind::dkTimeShort:
        return QString::fromStdString(HoursToTimeStr(true, value));
    case TDisplayKind::dkTimeLong:
        return QString::fromStdString(HoursToTimeStr(false, value));
    case TDisplayKind::dkStarSign:
        return QString::fromUtf8(StarSignNames[NameIndex<12>(value)]);
    case TDisplayKind::dkLunarPhase:
        return QString::fromUtf8(LunarPhaseNames[NameIndex<8>(value)]);
    }
    return {};
}
