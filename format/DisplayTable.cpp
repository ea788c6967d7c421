/*
 * Turns one calculation's record into the texts shown for its result fields, driven by a constant
 * table of rows. A row pairs a getter for the record value with captions, band, kind and number
 * format; the functions below take such a row plus a record and branch on the kind. Numbers first
 * pass the 360 check, then the fixed-number writer; times go through DisplayTimeText, and signs
 * and phases become an index into a name table. Captions and names are stored in German as
 * translation keys and looked up only when a text is asked for, so a language change needs no
 * rebuilding of the table.
 */
#include "format/DisplayTable.h"

#include "format/FixedNumberText.h"
#include "format/RecordFields.h"
#include "format/StringUtils.h"
#include "platform/FormatSettings.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>

namespace {

// Separator between groups of three digits, so a distance reads like 149 597 870.7 where the
// decimal separator is a point.
constexpr char16_t kBlank = u' ';
constexpr auto kFixed = TNumFloatFormat::ffFixed;

// A row's field name and value come from the record's field table.
constexpr TDisplayField Number(const char* AControl, const TRecordField& AField, TDisplayBand ABand,
                               const char* AGroup, const char* ACaption, const char* AUnit,
                               int ADigits, int ADecimal, bool AWrapAt360 = false) {
    // The values are positional and must follow the member order of TDisplayField. The page stays
    // empty because only twilight times have one, and those are built by Text. AWrapAt360 is meant
    // for directions on a full circle; elevations, declinations and latitudes keep the default
    // false.
    return {AControl,   AField.Name, ABand,    AGroup,
            "",         ACaption,    AUnit,    TDisplayKind::dkNumber,
            kFixed,     ADigits,     ADecimal, kBlank,
            AWrapAt360, AField.Get};
}

// Builds a row for a time, sign or phase. Digits, decimals and separator are filled with zeros
// only to complete the row: the code for these kinds doesn't read them. AKind must not be
// dkNumber, or the value would be written with 0 digits and no grouping.
constexpr TDisplayField Text(const char* AControl, const TRecordField& AField, TDisplayBand ABand,
                             const char* AGroup, const char* APage, const char* ACaption,
                             const char* AUnit, TDisplayKind AKind) {
    return {AControl, AField.Name, ABand, AGroup, APage, ACaption, AUnit,
            AKind,    kFixed,      0,     0,      0,     false,    AField.Get};
}

using B = TDisplayBand;
using K = TDisplayKind;

// QT_TRANSLATE_NOOP leaves the plain German literal in place and only marks it for the translation
// tools. The lookup happens later in DisplayTableText, which uses the same context "DisplayTable";
// a text marked under another context would not be found there and would stay German.
constexpr const char* kCommon = QT_TRANSLATE_NOOP("DisplayTable", "Allgemeine Angaben");
constexpr const char* kTimes = QT_TRANSLATE_NOOP("DisplayTable", "Zeiten");
constexpr const char* kTwilight = QT_TRANSLATE_NOOP("DisplayTable", "Dämmerungszeiten");
constexpr const char* kPosition = QT_TRANSLATE_NOOP("DisplayTable", "Position und Größe");
constexpr const char* kDistance = QT_TRANSLATE_NOOP("DisplayTable", "Entfernung");

// Order and forms as the window writes them after a calculation.
const TDisplayField kFields[] = {
    Number("edJD", RecordField("JD"), B::dbCommon, kCommon,
           QT_TRANSLATE_NOOP("DisplayTable", "Julianisches Datum"), "", 12, 4),
    Text("edGMST", RecordField("GMST"), B::dbCommon, kCommon, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Greenwich-Sternzeit"), "", K::dkTimeLong),
    Text("edLMST", RecordField("LMST"), B::dbCommon, kCommon, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Lokale Sternzeit"), "", K::dkTimeLong),
    Number("edEquOfTm", RecordField("EOT"), B::dbCommon, kCommon,
           QT_TRANSLATE_NOOP("DisplayTable", "Zeitgleichung"),
           QT_TRANSLATE_NOOP("DisplayTable", "min"), 12, 2),
    Text("edSunrise", RecordField("SunRise"), B::dbSun, kTimes, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Aufgang"), "", K::dkTimeShort),
    Text("edSunTransit", RecordField("SunTransit"), B::dbSun, kTimes, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Höchststand"), "", K::dkTimeLong),
    Text("edSunset", RecordField("SunSet"), B::dbSun, kTimes, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Untergang"), "", K::dkTimeShort),
    Number("edSunDist", RecordField("SunDistance"), B::dbSun, kDistance,
           QT_TRANSLATE_NOOP("DisplayTable", "vom Erdmittelpunkt"),
           QT_TRANSLATE_NOOP("DisplayTable", "km"), 12, 1),
    Number("edSunObsDist", RecordField("SunDistanceObserver"), B::dbSun, kDistance,
           QT_TRANSLATE_NOOP("DisplayTable", "vom Beobachter"),
           QT_TRANSLATE_NOOP("DisplayTable", "km"), 12, 1),
    Number("edSunAzimut", RecordField("SunAz"), B::dbSun, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Azimut"), QT_TRANSLATE_NOOP("DisplayTable", "°"), 12,
           2, true),
    Number("edSunElev", RecordField("SunAlt"), B::dbSun, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Elevation"), QT_TRANSLATE_NOOP("DisplayTable", "°"),
           12, 2),
    Number("edSunDekl", RecordField("SunDec"), B::dbSun, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Deklination"), QT_TRANSLATE_NOOP("DisplayTable", "°"),
           12, 2),
    Number("edSunEklLon", RecordField("SunLon"), B::dbSun, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Eklipt. Länge"),
           QT_TRANSLATE_NOOP("DisplayTable", "°"), 12, 2, true),
    Text("edSunRekt", RecordField("SunRA"), B::dbSun, kPosition, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Rektaszension"), QT_TRANSLATE_NOOP("DisplayTable", "h"),
         K::dkTimeShort),
    Number("edSunDiameter", RecordField("SunDiameter"), B::dbSun, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Durchmesser"), QT_TRANSLATE_NOOP("DisplayTable", "'"),
           12, 2),
    Text("edSunSign", RecordField("SunSign"), B::dbSun, kPosition, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Sternzeichen"), "", K::dkStarSign),
    Text("edCivilTwilightMorning", RecordField("SunCivilTwilightMorning"), B::dbSun, kTwilight,
         QT_TRANSLATE_NOOP("DisplayTable", "Bürgerlich"),
         QT_TRANSLATE_NOOP("DisplayTable", "morgens"), "", K::dkTimeShort),
    Text("edCivilTwilightEvening", RecordField("SunCivilTwilightEvening"), B::dbSun, kTwilight,
         QT_TRANSLATE_NOOP("DisplayTable", "Bürgerlich"),
         QT_TRANSLATE_NOOP("DisplayTable", "abends"), "", K::dkTimeShort),
    Text("edNauticalTwilightMorning", RecordField("SunNauticalTwilightMorning"), B::dbSun,
         kTwilight, QT_TRANSLATE_NOOP("DisplayTable", "Nautisch"),
         QT_TRANSLATE_NOOP("DisplayTable", "morgens"), "", K::dkTimeShort),
    Text("edNauticalTwilightEvening", RecordField("SunNauticalTwilightEvening"), B::dbSun,
         kTwilight, QT_TRANSLATE_NOOP("DisplayTable", "Nautisch"),
         QT_TRANSLATE_NOOP("DisplayTable", "abends"), "", K::dkTimeShort),
    Text("edAstronomicalTwilightMorning", RecordField("SunAstronomicalTwilightMorning"), B::dbSun,
         kTwilight, QT_TRANSLATE_NOOP("DisplayTable", "Astronomisch"),
         QT_TRANSLATE_NOOP("DisplayTable", "morgens"), "", K::dkTimeShort),
    Text("edAstronomicalTwilightEvening", RecordField("SunAstronomicalTwilightEvening"), B::dbSun,
         kTwilight, QT_TRANSLATE_NOOP("DisplayTable", "Astronomisch"),
         QT_TRANSLATE_NOOP("DisplayTable", "abends"), "", K::dkTimeShort),
    Text("edMoonrise", RecordField("MoonRise"), B::dbMoon, kTimes, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Aufgang"), "", K::dkTimeShort),
    Text("edMoonTransit", RecordField("MoonTransit"), B::dbMoon, kTimes, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Höchststand"), "", K::dkTimeLong),
    Text("edMoonset", RecordField("MoonSet"), B::dbMoon, kTimes, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Untergang"), "", K::dkTimeShort),
    Number("edMoonDist", RecordField("MoonDistance"), B::dbMoon, kDistance,
           QT_TRANSLATE_NOOP("DisplayTable", "vom Erdmittelpunkt"),
           QT_TRANSLATE_NOOP("DisplayTable", "km"), 12, 1),
    Number("edMoonObsDist", RecordField("MoonDistanceObserver"), B::dbMoon, kDistance,
           QT_TRANSLATE_NOOP("DisplayTable", "vom Beobachter"),
           QT_TRANSLATE_NOOP("DisplayTable", "km"), 12, 1),
    Number("edMoonAzimut", RecordField("MoonAz"), B::dbMoon, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Azimut"), QT_TRANSLATE_NOOP("DisplayTable", "°"), 12,
           2, true),
    Number("edMoonElev", RecordField("MoonAlt"), B::dbMoon, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Elevation"), QT_TRANSLATE_NOOP("DisplayTable", "°"),
           12, 2),
    Number("edMoonDekl", RecordField("MoonDec"), B::dbMoon, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Deklination"), QT_TRANSLATE_NOOP("DisplayTable", "°"),
           12, 2),
    Number("edMoonEklLat", RecordField("MoonLat"), B::dbMoon, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Eklipt. Breite"),
           QT_TRANSLATE_NOOP("DisplayTable", "°"), 12, 2),
    Number("edMoonEklLon", RecordField("MoonLon"), B::dbMoon, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Eklipt. Länge"),
           QT_TRANSLATE_NOOP("DisplayTable", "°"), 12, 2, true),
    Text("edMoonRekt", RecordField("MoonRA"), B::dbMoon, kPosition, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Rektaszension"), QT_TRANSLATE_NOOP("DisplayTable", "h"),
         K::dkTimeShort),
    Number("edMoonDiameter", RecordField("MoonDiameter"), B::dbMoon, kPosition,
           QT_TRANSLATE_NOOP("DisplayTable", "Durchmesser"), QT_TRANSLATE_NOOP("DisplayTable", "'"),
           12, 2),
    Text("edMoonPhase", RecordField("MoonPhase"), B::dbMoon, kPosition, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Mondphase"), "", K::dkLunarPhase),
    Text("edMoonSign", RecordField("MoonSign"), B::dbMoon, kPosition, "",
         QT_TRANSLATE_NOOP("DisplayTable", "Sternzeichen"), "", K::dkStarSign),
};

// Gives the number without digit groups; NumberText adds them afterwards.
QString FormatNumber(const TDisplayField& AField, Extended AValue) {
    return NumFloatToStr(AValue, AField.Format, AField.Digits, AField.Decimal);
}

// The grouped number text of a numeric field; FixedNumberText is its fast form.
QString NumberText(const TDisplayField& AField, Extended AValue, bool AExact) {
    // Formats other than ffFixed have no fast form, so AExact makes no difference to them. The
    // rows built by Number are all fixed and go on to the return below.
    if (AField.Format != TNumFloatFormat::ffFixed) {
        return InsertThousandSeparators(FormatNumber(AField, AValue), QChar(AField.ThSeparator));
    }
    // Both branches get the same digits, decimals and separator, so they differ only in how the
    // digits are found. That lets DisplayTextExact serve as the yardstick for DisplayText.
    return AExact
               ? FixedNumberTextExact(AValue, AField.Digits, AField.Decimal,
                                      QChar(AField.ThSeparator))
               : FixedNumberText(AValue, AField.Digits, AField.Decimal, QChar(AField.ThSeparator));
}

// The names hold umlauts such as in "Löwe", so they must be read as UTF-8; a Latin-1 conversion
// would turn each umlaut into two wrong characters. The array length is taken from the argument,
// which keeps the decoded table as long as its source.
template <std::size_t N> std::array<QString, N> Decoded(const std::array<const char*, N>& ANames) {
    std::array<QString, N> decoded;
    for (std::size_t i = 0; i < N; ++i)
        decoded[i] = QString::fromUtf8(ANames[i]);
    return decoded;
}

// The ordinal of a sign or phase, kept inside its table.
template <std::size_t N> std::size_t NameIndex(double AOrdinal) {
    // The getters deliver ordinals as double, so the value is cut back to an integer here. An
    // index past the end falls back to the first name: with N = 12, 11 stays 11 while 12 gives 0.
    const auto index = static_cast<std::size_t>(AOrdinal);
    return index < N ? index : 0;
}

} // namespace

// Compares written texts instead of numbers, because whether an angle rounds up to 360 depends on
// the row's decimals. With 2 decimals 359.996 is written 360.00 and matches, while 359.994 is
// written 359.99 and doesn't. ShownNumber asks this only for values above 359, which spares the
// two conversions for nearly every angle.
bool WrittenAs360(const TDisplayField& AField, double AValue) {
    // Compares in two stack buffers, without creating Qt strings. The buffers are not terminated
    // strings for this purpose, so the lengths are compared first and memcmp then covers just the
    // written characters.
    if (AField.Format == TNumFloatFormat::ffFixed) {
        char text[FixedNumberTextMax];
        char full[FixedNumberTextMax];
        const QChar group(AField.ThSeparator);
        const int length = WriteFixedNumberText(AValue, AField.Digits, AField.Decimal, group, text);
        const int fullLength =
            WriteFixedNumberText(360, AField.Digits, AField.Decimal, group, full);
        // A length of 0 means the fast writer gave no text. Comparing two empty results would
        // report a match for any value, so both must have succeeded before the buffers count.
        if (length > 0 && fullLength > 0)
            return length == fullLength &&
                   std::memcmp(text, full, static_cast<std::size_t>(length)) == 0;
    }
    // Reached for other formats and when the fast writer declined one of the two values; the full
    // string path then decides by the same rule.
    return NumberText(AField, AValue, false) == NumberText(AField, 360, false);
}

// The position is the zero-based ordinal of TStarSign, from 0 for "Widder" to 11 for "Fische".
// Reordering the entries would change the sign shown for a record. The context "ZodiacSign" must
// match the one in StarSignName.
const std::array<const char*, 12> StarSignNames = {
    QT_TRANSLATE_NOOP("ZodiacSign", "Widder"),     QT_TRANSLATE_NOOP("ZodiacSign", "Stier"),
    QT_TRANSLATE_NOOP("ZodiacSign", "Zwillinge"),  QT_TRANSLATE_NOOP("ZodiacSign", "Krebs"),
    QT_TRANSLATE_NOOP("ZodiacSign", "Löwe"),       QT_TRANSLATE_NOOP("ZodiacSign", "Jungfrau"),
    QT_TRANSLATE_NOOP("ZodiacSign", "Waage"),      QT_TRANSLATE_NOOP("ZodiacSign", "Skorpion"),
    QT_TRANSLATE_NOOP("ZodiacSign", "Schütze"),    QT_TRANSLATE_NOOP("ZodiacSign", "Steinbock"),
    QT_TRANSLATE_NOOP("ZodiacSign", "Wassermann"), QT_TRANSLATE_NOOP("ZodiacSign", "Fische")};

// Ordered by the ordinal of TLunarPhase through one lunation: 0 is "Neumond", 4 "Vollmond", 7
// "Abnehmende Sichel". The context "MoonPhase" must match the one in LunarPhaseName.
const std::array<const char*, 8> LunarPhaseNames = {
    QT_TRANSLATE_NOOP("MoonPhase", "Neumond"),
    QT_TRANSLATE_NOOP("MoonPhase", "Zunehmende Sichel"),
    QT_TRANSLATE_NOOP("MoonPhase", "Zunehmender Halbmond"),
    QT_TRANSLATE_NOOP("MoonPhase", "Zunehmender Mond"),
    QT_TRANSLATE_NOOP("MoonPhase", "Vollmond"),
    QT_TRANSLATE_NOOP("MoonPhase", "Abnehmender Mond"),
    QT_TRANSLATE_NOOP("MoonPhase", "Abnehmender Halbmond"),
    QT_TRANSLATE_NOOP("MoonPhase", "Abnehmende Sichel")};

// German is the language of the keys themselves, so it needs no translator and takes the decoded
// name directly.
QString StarSignName(TStarSign ASign) {
    // Decoded once; the copies share it. Other languages look theirs up.
    static const std::array<QString, 12> names = Decoded(StarSignNames);
    // An ordinal past the last sign ends at index 0, so neither table below is read beyond its
    // end.
    const std::size_t index = NameIndex<12>(static_cast<double>(ASign));
    if (CurrentLanguage() == TLvLanguage::llGerman)
        return names[index];
    return QCoreApplication::translate("ZodiacSign", StarSignNames[index]);
}

// Works like StarSignName, with eight names and its own translation context. The static table is
// built on the first call, and the language is asked on each call, so a switch takes effect with
// the next text.
QString LunarPhaseName(TLunarPhase APhase) {
    static const std::array<QString, 8> names = Decoded(LunarPhaseNames);
    const std::size_t index = NameIndex<8>(static_cast<double>(APhase));
    if (CurrentLanguage() == TLvLanguage::llGerman)
        return names[index];
    return QCoreApplication::translate("MoonPhase", LunarPhaseNames[index]);
}

// Takes the Group, Page, Caption or Unit pointer of a row. Rows use "" and not a null pointer for
// a missing text, and the first character is read without a null check, so new rows must keep to
// that.
QString DisplayTableText(const char* AText) {
    return *AText ? QCoreApplication::translate("DisplayTable", AText) : QString();
}

// The captions are written out as literals in the calls so that the translation tools find them;
// "Sonne" and "Mond" are marked nowhere else in this table.
QString DisplayBandName(TDisplayBand ABand) {
    switch (ABand) {
    case TDisplayBand::dbCommon:
        return QCoreApplication::translate("DisplayTable", "Allgemeine Angaben");
    case TDisplayBand::dbSun:
        return QCoreApplication::translate("DisplayTable", "Sonne");
    case TDisplayBand::dbMoon:
        return QCoreApplication::translate("DisplayTable", "Mond");
    }
    // Only a value outside the enumerators gets here. The switch has no default, so a compiler can
    // warn when a new band is added without a caption.
    return {};
}

// The span refers to the constant table, so it and pointers to its rows stay valid while the
// program runs.
std::span<const TDisplayField> DisplayFields() {
    return kFields;
}

// Searches the rows in order and compares the whole name with regard to case: "edSunrise" is
// found, "edsunrise" gives nullptr. The control names are plain ASCII, which QLatin1String relies
// on.
const TDisplayField* FindDisplayField(const QString& AControlName) {
    for (const TDisplayField& field : kFields) {
        if (AControlName == QLatin1String(field.ControlName))
            return &field;
    }
    return nullptr;
}

// An azimuth of 359.996 becomes 0 here, while 359.99 stays as it is. Hours, signs and phases skip
// the check, because 360 has no special meaning for them.
Extended DisplayValue(const TDisplayField& AField, const TLumivoData& AData) {
    const double value = AField.Get(AData);
    return AField.Kind == TDisplayKind::dkNumber ? ShownNumber(AField, value) : value;
}

// Picks the bound that fits the name table of the row's kind, 8 for phases and 12 otherwise. The
// result is meaningful only for sign and phase rows; for a number or a time it would just be the
// cut-off value.
std::size_t DisplayNameIndex(const TDisplayField& AField, const TLumivoData& AData) {
    const double value = AField.Get(AData);
    return AField.Kind == TDisplayKind::dkLunarPhase ? NameIndex<8>(value) : NameIndex<12>(value);
}

// Prepares the form anew on each call and so follows a changed decimal separator at once. Loops
// over many records should make the form once with MakeDisplayNumberForm and call the inline
// overload.
int WriteDisplayNumberText(const TDisplayField& AField, const TLumivoData& AData, char* AOut) {
    return WriteDisplayNumberText(MakeDisplayNumberForm(AField, FormatSettings().DecimalSeparator),
                                  AData, AOut);
}

// The form keeps a pointer to AField, not a copy, so the row must outlive it; rows from
// DisplayFields do. The decimal separator is fixed at this moment, and a later change of the
// settings calls for a new form.
TDisplayNumberForm MakeDisplayNumberForm(const TDisplayField& AField, QChar ADecimalSeparator) {
    TDisplayNumberForm form{&AField, {0, 0, 0, 0}};
    // Rows of other kinds or formats keep the zeros set above, and with them the limit of 0 that
    // makes the writer return length 0.
    if (AField.Kind == TDisplayKind::dkNumber && AField.Format == TNumFloatFormat::ffFixed)
        form.Text = MakeFixedTextForm(AField.Digits, AField.Decimal, QChar(AField.ThSeparator),
                                      ADecimalSeparator);
    return form;
}

// The kind alone decides the path. Sign and phase values pass DisplayNameIndex before the cast to
// their enum, so an ordinal beyond the table shows the first name.
QString DisplayText(const TDisplayField& AField, const TLumivoData& AData) {
    switch (AField.Kind) {
    case TDisplayKind::dkNumber:
        return NumberText(AField, DisplayValue(AField, AData), false);
    case TDisplayKind::dkTimeShort:
    case TDisplayKind::dkTimeLong: {
        TTimeText text{};
        // The result can be ignored: both cases leading here are time kinds, for which
        // DisplayTimeText returns true and fills the text.
        DisplayTimeText(AField, AData, text);
        // Takes the length from the record instead of looking for a terminator. The text is plain
        // ASCII, also for a missing time such as "--:--", so Latin-1 reads it unchanged.
        return QString::fromLatin1(text.Text, text.Length);
    }
    case TDisplayKind::dkStarSign:
        return StarSignName(static_cast<TStarSign>(DisplayNameIndex(AField, AData)));
    case TDisplayKind::dkLunarPhase:
        return LunarPhaseName(static_cast<TLunarPhase>(DisplayNameIndex(AField, AData)));
    }
    return {};
}

// Only numbers have a second way of being written, so the other kinds share DisplayText. The value
// passes DisplayValue here too; without it 359.996 would read 360.00 here and 0.00 there.
QString DisplayTextExact(const TDisplayField& AField, const TLumivoData& AData) {
    if (AField.Kind != TDisplayKind::dkNumber)
        return DisplayText(AField, AData);
    return NumberText(AField, DisplayValue(AField, AData), true);
}
