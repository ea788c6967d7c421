#pragma once
// How every result field of one calculation is shown: the one table that the
// main window walks after a calculation and that the command line prints from,
// so both always show the same text for the same record.
//
// Numbers are written as the window's numeric fields write them: NumFloatToStr
// with the row's format, Digits and Decimal, then InsertThousandSeparators with
// the row's separator (a blank). Times go through HoursToTimeStr in the row's
// form; signs and phases through StarSignNames and LunarPhaseNames.
#include "engine/Lumivo.h"
#include "format/FixedNumberText.h"
#include "format/NumberUtils.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

// The band of the window a field belongs to, top to bottom.
enum class TDisplayBand : std::uint8_t { dbCommon, dbSun, dbMoon };

// How a field turns its record value into text.
enum class TDisplayKind : std::uint8_t {
    dkNumber,    // numeric field: NumFloatToStr + digit groups
    dkTimeShort, // HoursToTimeStr short form "hh:mm", "--:--" when missing
    dkTimeLong,  // HoursToTimeStr long form "hh:mm:ss", "--:--:--" when missing
    dkStarSign,  // name from StarSignNames
    dkLunarPhase // name from LunarPhaseNames
};

// One result field. Texts are UTF-8 and German, exactly as the window shows them.
struct TDisplayField {
    const char* ControlName; // objectName of the window's field, e.g. "edSunrise"
    const char* FieldName;   // the TLumivoData field, e.g. "SunRise" (its RecordFields.h name)
    TDisplayBand Band;
    const char* Group;   // caption of the group box holding the field, e.g. "Zeiten"
    const char* Page;    // twilight page ("Bürgerlich", ...), "" elsewhere
    const char* Caption; // caption label over the field, e.g. "Aufgang"
    const char* Unit;    // unit label right of the field ("°", "km", "'", "h", "min"), "" for none
    TDisplayKind Kind;
    // Numeric fields only: the field's designed format; the window sets these on its fields.
    TNumFloatFormat Format;
    int Digits;
    int Decimal;
    char16_t ThSeparator; // digit-group separator, 0 = none
    // Angles in 0..360 that round to 360 at Decimal are shown as 0, as the engine stores them.
    bool WrapAt360;
    // The record value: numbers and hours as they are, signs and phases as
    // their ordinal (the getter of the field's RecordFields.h row).
    double (*Get)(const TLumivoData& AData);
};

// Every result field in the order the window writes them after a calculation.
std::span<const TDisplayField> DisplayFields();

// The row of a control name, or nullptr.
const TDisplayField* FindDisplayField(const QString& AControlName);

// The number a numeric field is given (SetValue): the record value, with an angle
// that would be written as 360 turned into 0. Other kinds: the record value.
Extended DisplayValue(const TDisplayField& AField, const TLumivoData& AData);

// Whether a numeric field writes AValue as it writes 360.
bool WrittenAs360(const TDisplayField& AField, double AValue);
// The value a numeric field shows: 359.996 written with 2 decimals would
// read 360.00, a direction the engine always stores as 0.
inline double ShownNumber(const TDisplayField& AField, double AValue) {
    return AField.WrapAt360 && AValue > 359 && WrittenAs360(AField, AValue) ? 0 : AValue;
}

// The exact text the window's field shows for AData.
QString DisplayText(const TDisplayField& AField, const TLumivoData& AData);
// A time field's text as the engine writes it (plain ASCII, no Qt string):
// true and AText set for the two time kinds, false for every other kind.
inline bool DisplayTimeText(const TDisplayField& AField, const TLumivoData& AData,
                            TTimeText& AText) {
    if (AField.Kind != TDisplayKind::dkTimeShort && AField.Kind != TDisplayKind::dkTimeLong)
        return false;
    AText = HoursToTimeText(AField.Kind == TDisplayKind::dkTimeShort, AField.Get(AData));
    return true;
}
// A sign field's index into StarSignNames, a phase field's into LunarPhaseNames.
std::size_t DisplayNameIndex(const TDisplayField& AField, const TLumivoData& AData);
// A numeric field's text as plain ASCII (no Qt string) in AOut, which has
// room for FixedNumberTextMax characters: its length, or 0 for every other
// kind and for a text only DisplayText writes.
int WriteDisplayNumberText(const TDisplayField& AField, const TLumivoData& AData, char* AOut);
// A numeric field's text form with the decimal separator of FormatSettings()
// given, prepared once for the many records of a run: the same text as the
// form above.
struct TDisplayNumberForm {
    const TDisplayField* Field;
    TFixedTextForm Text; // a Limit of 0 for every other kind, which writes nothing
};
TDisplayNumberForm MakeDisplayNumberForm(const TDisplayField& AField, QChar ADecimalSeparator);
inline int WriteDisplayNumberText(const TDisplayNumberForm& AForm, const TLumivoData& AData,
                                  char* AOut) {
    // The record's value is a double, and so is the one shown for it.
    const TDisplayField& field = *AForm.Field;
    return WriteFixedNumberText(ShownNumber(field, field.Get(AData)), AForm.Text, AOut);
}
// The same text with every number through the exact decimal expansion (no
// fast path), which DisplayText must match character for character.
QString DisplayTextExact(const TDisplayField& AField, const TLumivoData& AData);

// Names of the zodiac signs (order of TStarSign) and moon phases (order of TLunarPhase).
extern const std::array<const char*, 12> StarSignNames;
extern const std::array<const char*, 8> LunarPhaseNames;

QString StarSignName(TStarSign ASign);
QString LunarPhaseName(TLunarPhase APhase);

// Band captions as the window shows them: "Allgemeine Angaben", "Sonne", "Mond".
QString DisplayBandName(TDisplayBand ABand);

// A field's group, page, caption or unit in the program's language ("" stays empty).
QString DisplayTableText(const char* AText);
