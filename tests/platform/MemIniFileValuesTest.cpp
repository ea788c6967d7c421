// The value formats: integers, floats under the user's separators, booleans, strings.
#include "IniTestFiles.h"
#include "platform/FormatSettings.h"
#include "platform/MemIniFile.h"

#include <cmath>

namespace {

// These two must match the section and key spelled out in WithValue, or each read there would give
// the default.
const QString Sec = QStringLiteral("S");
const QString Key = QStringLiteral("k");

class MemIniFileValuesTest : public IniFileTest {
protected:
    // A file holding the one line k=<AValue> in section S.
    TMemIniFile WithValue(const QByteArray& AValue) {
        // The value goes in as raw bytes, so blanks around it reach the parser. A line break in it
        // would start a second line.
        return TMemIniFile(WriteBytes(QStringLiteral("v.ini"), "[S]\nk=" + AValue + "\n"));
    }
    // No file is written first, so the object starts without sections. The tests here do not call
    // UpdateFile, which lets them use the one name again and again.
    TMemIniFile Empty() { return TMemIniFile(PathOf(QStringLiteral("new.ini"))); }
};

TEST_F(MemIniFileValuesTest, IntegersAreDecimalTextOrTheDefault) {
    struct Case {
        QByteArray text;
        int expected;
    };
    constexpr int def = -99;
    // The limits of a 32-bit int are taken from both sides: 2147483647 is read, while 2147483648
    // gives the default instead of wrapping round. The lowest value is written as a subtraction
    // because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {"  12  ", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", def},
        {"-2147483649", def},
        {"99999999999999999999", def},
        {"", def},
        {"-", def},
        {"1.5", def},
        {"1,5", def},
        {"0x10", def},
        {"$10", def},
        {"12abc", def},
        {"1 2", def},
        {"\xd9\xa3", def}, // an Arabic-Indic digit is no decimal digit here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.expected, WithValue(c.text).ReadInteger(Sec, Key, def));
    }
    // A missing key gives the same default as unreadable text.
    EXPECT_EQ(def, Empty().ReadInteger(Sec, Key, def));
}

TEST_F(MemIniFileValuesTest, BooleansAreIntegersNonZeroTrue) {
    struct Case {
        QByteArray text;
        bool defaultValue;
        bool expected;
    };
    // For the integer texts the default is the opposite of the expected result, so falling back to
    // it would show. "true" is no integer and gives whatever default is passed, hence its two
    // rows.
    const Case cases[] = {
        {"0", true, false},     {"1", false, true},   {"2", false, true},    {"-1", false, true},
        {"true", false, false}, {"true", true, true}, {"yes", false, false}, {"", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.expected, WithValue(c.text).ReadBool(Sec, Key, c.defaultValue));
    }
    TMemIniFile ini = Empty();
    ini.WriteBool(Sec, QStringLiteral("t"), true);
    ini.WriteBool(Sec, QStringLiteral("f"), false);
    ini.WriteInteger(Sec, QStringLiteral("i"), -5);
    EXPECT_EQ(IniLines({"[S]", "t=1", "f=0", "i=-5", ""}), ini.GetText());
}

TEST_F(MemIniFileValuesTest, FloatsUseTheSeparatorOfTheFormatSettings) {
    struct Case {
        QChar decimal;
        QChar thousands;
        double value;
        const char* written;
    };
    // Numbers are written with up to 15 significant digits and without group separators: 1/3 gives
    // 15 threes, and -1234567.25 just gets its decimal comma. Very large and very small values
    // take the exponent form, as in 1E20.
    const Case cases[] = {
        {u',', u'.', 50.5, "50,5"},
        {u'.', u',', 50.5, "50.5"},
        {u',', u'.', -1234567.25, "-1234567,25"},
        {u'.', u',', 0.1, "0.1"},
        {u'.', u',', 1.0 / 3.0, "0.333333333333333"},
        {u',', u'.', 10.0, "10"},
        {u'.', u',', 1e20, "1E20"},
        {u',', u'.', 1.5e-7, "1,5E-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // The scope lasts through the read below, so the text is written and parsed under the same
        // separators.
        TFormatSettingsScope settings(c.decimal, c.thousands);
        TMemIniFile ini = Empty();
        ini.WriteFloat(Sec, Key, c.value);
        EXPECT_EQ(QString::fromUtf8(c.written), ini.ReadString(Sec, Key, QString()));
        // With NAN as the default, a failed parse cannot pass for a number and stops at the next
        // check.
        const double back = ini.ReadFloat(Sec, Key, NAN);
        ASSERT_TRUE(std::isfinite(back));
        // The tolerance is relative because the 15 digits lose some precision: for 1/3 the error
        // is about 3.3e-16 and the limit about 3.3e-15.
        EXPECT_NEAR(c.value, back, std::abs(c.value) * 1e-14);
    }
}

TEST_F(MemIniFileValuesTest, AFloatInAnotherLocaleOrNoFloatGivesTheDefault) {
    struct Case {
        QChar decimal;
        QByteArray text;
        double expected;
    };
    constexpr double def = -1.0;
    // Group separators are refused even where they fit the settings, so "1.000,5" under a decimal
    // comma gives the default. So does 1e400, which is beyond the range of a double.
    const Case cases[] = {
        {u'.', "50,5", def},    {u',', "50.5", def},    {u',', "50,5", 50.5},
        {u'.', " 2.5 ", 2.5},   {u'.', "1.234.5", def}, {u'.', "abc", def},
        {u'.', "", def},        {u'.', "1e400", def},   {u'.', "NAN", def},
        {u',', "1.000,5", def}, {u'.', "1,000.5", def},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TFormatSettingsScope settings(c.decimal, c.decimal == u'.' ? u',' : u'.');
        // Exact comparison works here because 50.5, 2.5 and -1 have exact binary forms.
        EXPECT_EQ(c.expected, WithValue(c.text).ReadFloat(Sec, Key, def));
    }
}

TEST_F(MemIniFileValuesTest, StringsAreWrittenUnchangedAndReadTrimmed) {
    TMemIniFile ini = Empty();
    ini.WriteString(Sec, Key, QStringLiteral("  Bad Tölz | \"1\" #2  "));
    ini.WriteString(Sec, QStringLiteral("empty"), QString());
    // The outer blanks are still in the text at this point; it is ReadString that trims them. The
    // null string is written as an empty value.
    EXPECT_EQ(IniLines({"[S]", "k=  Bad Tölz | \"1\" #2  ", "empty=", ""}), ini.GetText());
    EXPECT_EQ(QStringLiteral("Bad Tölz | \"1\" #2"), ini.ReadString(Sec, Key, QString()));
    // A key that is there but empty is not missing.
    EXPECT_EQ(QString(), ini.ReadString(Sec, QStringLiteral("empty"), QStringLiteral("def")));
    EXPECT_EQ(QStringLiteral("def"),
              ini.ReadString(Sec, QStringLiteral("gone"), QStringLiteral("def")));
}

} // namespace
