// One saved place as text: how it is written, which texts read, which names
// can be saved.
#include "app/LocationText.h"
#include "app/PosData.h"
#include "platform/FormatSettings.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Each test runs a table of cases through one step in a place's life as a line of text: writing
// name, latitude, longitude and height joined by bars, reading such a line back, and checking a
// typed name before it may go into one. The first two tests set the number separators afresh for
// each case, because the separator shapes the written text but must not decide whether a stored
// one reads.
TEST(LocationsTextTest, WritesAnglesAndHeightUnderTheUsersSeparator) {
    struct Case {
        char16_t Separator;
        TPosData Place;
        const char* Expected;
    };
    // -151.2094° is 151° and 0.2094 * 60 = 12.564 minutes, so 12 minutes and 33.84 seconds,
    // written 33.8; a height of 0.04 rounds to 0.0.
    const Case cases[] = {
        {u',', {52.5, 13.4, 35}, "Berlin|52:30:00,0|13:24:00,0|35,0"},
        {u'.', {52.5, 13.4, 35}, "Berlin|52:30:00.0|13:24:00.0|35.0"},
        {u'.', {-33.865, -151.2094, 0.04}, "Berlin|-33:51:54.0|-151:12:33.8|0.0"},
        // Heights from 10 000 m on keep every digit.
        {u'.', {0, 0, 12345.6}, "Berlin|0:00:00.0|0:00:00.0|12345.6"},
        {u'.', {0, 0, 8848.86}, "Berlin|0:00:00.0|0:00:00.0|8848.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        const TFormatSettingsScope settings(QChar(c.Separator), QChar(u' '));
        EXPECT_EQ(LocationText(QStringLiteral("Berlin"), c.Place), c.Expected);
    }
}

TEST(LocationsTextTest, ReadsUnderEitherSeparator) {
    struct Case {
        char16_t Separator;
        const char* Text;
        bool Reads;
        double Lat, Lon, Hgt;
    };
    // Missing minutes and seconds count as zero, the minus of -0:30 survives its zero degrees, and
    // fields after the fourth do not matter. An empty name or angle, 75 minutes, a space inside a
    // number or a tenth of a second past 90° or 180° refuses the whole text.
    const Case cases[] = {
        {u'.', "Berlin|52:30:00,0|13:24:00,0|35,0", true, 52.5, 13.4, 35},
        {u',', "Berlin|52:30:00.0|13:24:00.0|35.5", true, 52.5, 13.4, 35.5},
        {u'.', "Ort|-0:30:00.0|10|1e3|Rest|mehr", true, -0.5, 10, 1000},
        {u'.', "|52:30:00.0|13:24:00.0|35.0", false, 0, 0, 0},
        {u'.', "Ort|52:75:00.0|13:24:00.0|35.0", false, 0, 0, 0},
        {u'.', "Ort|52:30:00.0||35.0", false, 0, 0, 0},
        {u'.', "Ort|52:30:00.0|13:24:00.0", false, 0, 0, 0},
        {u'.', "Ort|52:30:00.0|13:24:00.0|1 000.0", false, 0, 0, 0},
        {u'.', "Ort|90:00:00.1|0|0", false, 0, 0, 0},
        {u'.', "Ort|0|180:00:00.1|0", false, 0, 0, 0},
        {u'.', "Ort|-90|-180|0", true, -90, -180, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const TFormatSettingsScope settings(QChar(c.Separator), QChar(u' '));
        TStoredLocation place;
        ASSERT_EQ(TryReadLocation(QString::fromUtf8(c.Text), place), c.Reads);
        if (!c.Reads)
            continue;
        EXPECT_NEAR(place.Lat, c.Lat, 1e-9);
        EXPECT_NEAR(place.Lon, c.Lon, 1e-9);
        EXPECT_NEAR(place.Hgt, c.Hgt, 1e-9);
        // Raw keeps the text as it came, "|Rest|mehr" included.
        EXPECT_EQ(place.Raw, QString::fromUtf8(c.Text));
    }
}

TEST(LocationsTextTest, RefusesNamesTheFileCannotHold) {
    struct Case {
        const char* Typed;
        const char* Trimmed;
        const char* Error;
    };
    const Case cases[] = {
        {"  Berlin Mitte ", "Berlin Mitte", ""},
        {"Köln", "Köln", ""},
        {"", "", "Bitte einen Ortsnamen eingeben."},
        {"   ", "", "Bitte einen Ortsnamen eingeben."},
        {"Ort|1", "Ort|1", "Der Ortsname darf das Zeichen | nicht enthalten."},
        {"Zeile\nzwei", "Zeile\nzwei", "Der Ortsname darf keine Steuerzeichen enthalten."},
        {"Ort\t", "Ort\t", "Der Ortsname darf keine Steuerzeichen enthalten."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // The check sees the trimmed name, so blanks alone count as empty; a tab at the end is not
        // trimmed and is refused.
        const QString trimmed = TrimLocationName(QString::fromUtf8(c.Typed));
        EXPECT_EQ(trimmed, QString::fromUtf8(c.Trimmed));
        EXPECT_EQ(LocationNameError(trimmed), QString::fromUtf8(c.Error));
    }
}

} // namespace
