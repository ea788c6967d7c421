#include "format/DisplayTable.h"

#include "format/FixedNumberText.h"
#include "format/RecordFields.h"
#include "format/StringUtils.h"

#include <cmath>

namespace {

constexpr char16_t kBlank = u' ';
constexpr auto kFixed = TNumFloatFormat::ffFixed;

// A row's field name and value come from the record's field table.
constexpr TDisplayField Number(const char* AControl, const TRecordField& AField, TDisplayBand ABand,
                               const char* AGroup, const char* ACaption, const char* AUnit,
                               int ADigits, int ADecimal, bool AWrapAt360 = false) {
    return {AControl,   AField.Name, ABand,    AGroup,
            "",         ACaption,    AUnit,    TDisplayKind::dkNumber,
            kFixed,     ADigits,     ADecimal, kBlank,
            AWrapAt360, AField.Get};
}

constexpr TDisplayField Text(const char* AControl, const TRecordField& AField, TDisplayBand ABand,
                             const char* AGroup, const char* APage, const char* ACaption,
                             const char* AUnit, TDisplayKind AKind) {
    return {AControl, AField.Name, ABand, AGroup, APage, ACaption, AUnit,
            AKind,    kFixed,      0,     0,      0,     false,    AField.Get};
}

using B = TDisplayBand;
using K = TDisplayKind;

constexpr const char* kCommon = "Allgemeine Angaben";
constexpr const char* kTimes = "Zeiten";
constexpr const char* kTwilight = "Dämmerungszeiten";
constexpr const char* kPosition = "Position und Größe";
constexpr const char* kDistance = "Entfernung";

// Order and forms as the window writes them after a calculation.
const TDisplayField kFields[] = {
    Number("edJD", RecordField("JD"), B::dbCommon, kCommon, "Julianisches Datum", "", 12, 4),
    Text("edGMST", RecordField("GMST"), B::dbCommon, kCommon, "", "Greenwich-Sternzeit", "",
         K::dkTimeLong),
    Text("edLMST", RecordField("LMST"), B::dbCommon, kCommon, "", "Lokale Sternzeit", "",
         K::dkTimeLong),
    Number("edEquOfTm", RecordField("EOT"), B::dbCommon, kCommon, "Zeitgleichung", "min", 12, 2),
    Text("edSunrise", RecordField("SunRise"), B::dbSun, kTimes, "", "Aufgang", "", K::dkTimeShort),
    Text("edSunTransit", RecordField("SunTransit"), B::dbSun, kTimes, "", "Höchststand", "",
         K::dkTimeLong),
    Text("edSunset", RecordField("SunSet"), B::dbSun, kTimes, "", "Untergang", "", K::dkTimeShort),
    Number("edSunDist", RecordField("SunDistance"), B::dbSun, kDistance, "vom Erdmittelpunkt", "km",
           12, 1),
    Number("edSunObsDist", RecordField("SunDistanceObserver"), B::dbSun, kDistance,
           "vom Beobachter", "km", 12, 1),
    Number("edSunAzimut", RecordField("SunAz"), B::dbSun, kPosition, "Azimut", "°", 12, 2, true),
    Number("edSunElev", RecordField("SunAlt"), B::dbSun, kPosition, "Elevation", "°", 12, 2),
    Number("edSunDekl", RecordField("SunDec"), B::dbSun, kPosition, "Deklination", "°", 12, 2),
    Number("edSunEklLon", RecordField("SunLon"), B::dbSun, kPosition, "Eklipt. Länge", "°", 12, 2,
           true),
    Text("edSunRekt", RecordField("SunRA"), B::dbSun, kPosition, "", "Rektaszension", "h",
         K::dkTimeShort),
    Number("edSunDiameter", RecordField("SunDiameter"), B::dbSun, kPosition, "Durchmesser", "'", 12,
           2),
    Text("edSunSign", RecordField("SunSign"), B::dbSun, kPosition, "", "Sternzeichen", "",
         K::dkStarSign),
    Text("edCivilTwilightMorning", RecordField("SunCivilTwilightMorning"), B::dbSun, kTwilight,
         "Bürgerlich", "morgens", "", K::dkTimeShort),
    Text("edCivilTwilightEvening", RecordField("SunCivilTwilightEvening"), B::dbSun, kTwilight,
         "Bürgerlich", "abends", "", K::dkTimeShort),
    Text("edNauticalTwilightMorning", RecordField("SunNauticalTwilightMorning"), B::dbSun,
         kTwilight, "Nautisch", "morgens", "", K::dkTimeShort),
    Text("edNauticalTwilightEvening", RecordField("SunNauticalTwilightEvening"), B::dbSun,
         kTwilight, "Nautisch", "abends", "", K::dkTimeShort),
    Text("edAstronomicalTwilightMorning", RecordField("SunAstronomicalTwilightMorning"), B::dbSun,
         kTwilight, "Astronomisch", "morgens", "", K::dkTimeShort),
    Text("edAstronomicalTwilightEvening", RecordField("SunAstronomicalTwilightEvening"), B::dbSun,
         kTwilight, "Astronomisch", "abends", "", K::dkTimeShort),
    Text("edMoonrise", RecordField("MoonRise"), B::dbMoon, kTimes, "", "Aufgang", "",
         K::dkTimeShort),
    Text("edMoonTransit", RecordField("MoonTransit"), B::dbMoon, kTimes, "", "Höchststand", "",
         K::dkTimeLong),
    Text("edMoonset", RecordField("MoonSet"), B::dbMoon, kTimes, "", "Untergang", "",
         K::dkTimeShort),
    Number("edMoonDist", RecordField("MoonDistance"), B::dbMoon, kDistance, "vom Erdmittelpunkt",
           "km", 12, 1),
    Number("edMoonObsDist", RecordField("MoonDistanceObserver"), B::dbMoon, kDistance,
           "vom Beobachter", "km", 12, 1),
    Number("edMoonAzimut", RecordField("MoonAz"), B::dbMoon, kPosition, "Azimut", "°", 12, 2, true),
    Number("edMoonElev", RecordField("MoonAlt"), B::dbMoon, kPosition, "Elevation", "°", 12, 2),
    Number("edMoonDekl", RecordField("MoonDec"), B::dbMoon, kPosition, "Deklination", "°", 12, 2),
    Number("edMoonEklLat", RecordField("MoonLat"), B::dbMoon, kPosition, "Eklipt. Breite", "°", 12,
           2),
    Number("edMoonEklLon", RecordField("MoonLon"), B::dbMoon, kPosition, "Eklipt. Länge", "°", 12,
           2, true),
    Text("edMoonRekt", RecordField("MoonRA"), B::dbMoon, kPosition, "", "Rektaszension", "h",
         K::dkTimeShort),
    Number("edMoonDiameter", RecordField("MoonDiameter"), B::dbMoon, kPosition, "Durchmesser", "'",
           12, 2),
    Text("edMoonPhase", RecordField("MoonPhase"), B::dbMoon, kPosition, "", "Mondphase", "",
         K::dkLunarPhase),
    Text("edMoonSign", RecordField("MoonSign"), B::dbMoon, kPosition, "", "Sternzeichen", "",
         K::dkStarSign),
};

QString FormatNumber(const TDisplayField& AField, Extended AValue) {
    return NumFloatToStr(AValue, AField.Format, AField.Digits, AField.Decimal);
}

// The grouped number text of a numeric field; FixedNumberText is its fast form.
QString NumberText(const TDisplayField& AField, Extended AValue, bool AExact) {
    if (AField.Format != TNumFloatFormat::ffFixed) {
        return InsertThousandSeparators(FormatNumber(AField, AValue), QChar(AField.ThSeparator));
    }
    return AExact
               ? FixedNumberTextExact(AValue, AField.Digits, AField.Decimal,
                                      QChar(AField.ThSeparator))
               : FixedNumberText(AValue, AField.Digits, AField.Decimal, QChar(AField.ThSeparator));
}

QString TimeText(bool AShort, double AHours) {
    const TTimeText text = HoursToTimeText(AShort, AHours);
    return QString::fromLatin1(text.Text, text.Length);
}

template <std::size_t N> std::array<QString, N> Decoded(const std::array<const char*, N>& ANames) {
    std::array<QString, N> decoded;
    for (std::size_t i = 0; i < N; ++i)
        decoded[i] = QString::fromUtf8(ANames[i]);
    return decoded;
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
    // Decoded once; the copies share it.
    static const std::array<QString, 12> names = Decoded(StarSignNames);
    return names[NameIndex<12>(static_cast<double>(ASign))];
}

QString LunarPhaseName(TLunarPhase APhase) {
    static const std::array<QString, 8> names = Decoded(LunarPhaseNames);
    return names[NameIndex<8>(static_cast<double>(APhase))];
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
        NumberText(AField, value, false) == NumberText(AField, 360, false))
        return 0;
    return value;
}

QString DisplayText(const TDisplayField& AField, const TLumivoData& AData) {
    const double value = AField.Get(AData);
    switch (AField.Kind) {
    case TDisplayKind::dkNumber:
        return NumberText(AField, DisplayValue(AField, AData), false);
    case TDisplayKind::dkTimeShort:
        return TimeText(true, value);
    case TDisplayKind::dkTimeLong:
        return TimeText(false, value);
    case TDisplayKind::dkStarSign:
        return StarSignName(static_cast<TStarSign>(NameIndex<12>(value)));
    case TDisplayKind::dkLunarPhase:
        return LunarPhaseName(static_cast<TLunarPhase>(NameIndex<8>(value)));
    }
    return {};
}

QString DisplayTextExact(const TDisplayField& AField, const TLumivoData& AData) {
    if (AField.Kind != TDisplayKind::dkNumber)
        return DisplayText(AField, AData);
    return NumberText(AField, DisplayValue(AField, AData), true);
}
