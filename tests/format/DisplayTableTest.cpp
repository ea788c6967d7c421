// The table of how each result field is shown.
#include "format/DisplayTable.h"
#include "engine/Lumivo.h"
#include "platform/FormatSettings.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// Value-initialising the record leaves each field not set here at zero, and the expectations rely
// on that: the untouched MoonSign shows as "Widder" and the equation of time as "0.00". NaN marks
// an event without a time.
TLumivoData Record() {
    TLumivoData data{};
    data.JD = 2460401.5;
    data.SunDistance = 149597870.7;
    data.SunAz = 12.5;
    data.SunRise = 4.70583;
    data.SunTransit = 13.992;
    data.SunSet = std::nan("");
    data.MoonTransit = std::nan("");
    data.SunSign = TStarSign::ssPisces;
    data.MoonPhase = TLunarPhase::lpWaningCrescentMoon;
    return data;
}

// An unknown control fails the expectation but does not end the test, so the empty string is
// returned instead of reading through the null pointer.
QString ShownText(const char* AControl, const TLumivoData& AData) {
    const TDisplayField* field = FindDisplayField(QLatin1String(AControl));
    EXPECT_NE(field, nullptr) << AControl;
    return field ? DisplayText(*field, AData) : QString();
}

TEST(DisplayTable, EachKindWritesItsForm) {
    TFormatSettingsScope settings(u'.', u',');
    const TLumivoData data = Record();
    struct Case {
        const char* Control;
        const char* Text;
    };
    // Times are hours as fractions: 4.70583 h is 4 h 42.35 min and shows as 04:42, while 13.992 h
    // is 13:59:31.2 and shows with seconds. The dashes for NaN follow the same two widths. Digit
    // groups are split by blanks although the settings name a comma.
    const Case cases[] = {
        {"edJD", "2 460 401.500 0"},
        {"edSunDist", "149 597 870.7"},
        {"edSunAzimut", "12.50"},
        {"edSunrise", "04:42"},
        {"edSunTransit", "13:59:31"},
        {"edSunset", "--:--"},
        {"edMoonTransit", "--:--:--"},
        {"edSunSign", "Fische"},
        {"edMoonPhase", "Abnehmende Sichel"},
        {"edMoonSign", "Widder"},
        {"edEquOfTm", "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownText(c.Control, data), QString::fromUtf8(c.Text)) << c.Control;
}

TEST(DisplayTable, AnglesThatRoundTo360ShowAsZero) {
    TFormatSettingsScope settings(u'.', u',');
    struct Case {
        const char* Control;
        // The member pointer lets a row set one field of an otherwise zero record.
        double TLumivoData::*Field;
        double Value;
        const char* Text;
    };
    // The wrap has to follow the rounding: 359.996 becomes 360.00 at two decimals and must show as
    // 0.00, while 359.994 stays 359.99.
    const Case cases[] = {
        {"edSunAzimut", &TLumivoData::SunAz, 359.996, "0.00"},
        {"edSunAzimut", &TLumivoData::SunAz, 359.994, "359.99"},
        {"edMoonAzimut", &TLumivoData::MoonAz, 359.995, "0.00"},
        {"edSunEklLon", &TLumivoData::SunLon, 359.999, "0.00"},
        {"edMoonEklLon", &TLumivoData::MoonLon, 359.995, "0.00"},
        {"edMoonEklLon", &TLumivoData::MoonLon, 359.994, "359.99"},
        // Declinations are no directions: nothing to wrap.
        {"edSunElev", &TLumivoData::SunAlt, 359.999, "360.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        TLumivoData data{};
        data.*c.Field = c.Value;
        EXPECT_EQ(ShownText(c.Control, data), c.Text) << c.Control;
    }
}

TEST(DisplayTable, EveryControlAndFieldOnceAndNamesComplete) {
    // A set drops duplicates, so a set as large as the table proves that no name occurs twice.
    QSet<QString> controls;
    QSet<QString> fields;
    for (const TDisplayField& field : DisplayFields()) {
        controls.insert(field.ControlName);
        fields.insert(field.FieldName);
        EXPECT_NE(QString::fromUtf8(field.Caption), "") << field.ControlName;
    }
    EXPECT_EQ(controls.size(), static_cast<qsizetype>(DisplayFields().size()));
    EXPECT_EQ(fields.size(), static_cast<qsizetype>(DisplayFields().size()));
    EXPECT_EQ(FindDisplayField("edNothing"), nullptr);
    EXPECT_EQ(StarSignName(TStarSign::ssLeo), "Löwe");
    EXPECT_EQ(StarSignName(TStarSign::ssSagittarius), "Schütze");
    EXPECT_EQ(LunarPhaseName(TLunarPhase::lpFirstQuarterMoon), "Zunehmender Halbmond");
    EXPECT_EQ(DisplayBandName(TDisplayBand::dbMoon), "Mond");
}

} // namespace
