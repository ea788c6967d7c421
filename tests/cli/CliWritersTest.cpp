// CSV fields, JSON strings and the shortest round-trip numbers.
#include "cli/CsvWriter.h"
#include "cli/JsonWriter.h"
#include "cli/ShortestNumber.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

TEST(CliWriters, CsvQuotesOnlyWhatNeedsIt) {
    struct Case {
        const char* Text;
        const char* Field;
    };
    const Case cases[] = {
        {"Vollmond", "Vollmond"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"Löwe", "Löwe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(QString::fromUtf8(c.Field), CsvField(QString::fromUtf8(c.Text)));
    }
    EXPECT_EQ(QStringLiteral("a,\"b,c\",\r\n"), CsvRecord({"a", "b,c", ""}));
}

TEST(CliWriters, JsonStringsAndObjectsParseBack) {
    const QString awkward = QString::fromUtf8("Zunehmende \"Sichel\" \\ \n\t\x01 ° ±");
    // An object as the JSON report writes its lines: prepared member names,
    // the values appended after them.
    std::string text;
    const auto member = [&text](const char* AOpen, const char16_t* AName) {
        text += AOpen;
        text += JsonMemberKey(AName);
    };
    member("{", u"text");
    AppendJsonString(text, awkward);
    member(",", u"number");
    AppendJsonNumber(text, -2.01);
    member(",", u"missing");
    AppendJsonNumber(text, std::numeric_limits<double>::quiet_NaN());
    member(",", u"inner");
    member("{", u"infinite");
    AppendJsonNumber(text, std::numeric_limits<double>::infinity());
    member("},", u"after");
    AppendJsonString(text, u"x");
    text += '}';
    QJsonParseError error{};
    const QJsonObject doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(text), &error).object();
    ASSERT_EQ(QJsonParseError::NoError, error.error) << text;
    EXPECT_EQ(awkward, doc.value("text").toString());
    EXPECT_EQ(-2.01, doc.value("number").toDouble());
    EXPECT_TRUE(doc.value("missing").isNull());
    EXPECT_TRUE(doc.value("inner").toObject().value("infinite").isNull());
    EXPECT_EQ("x", doc.value("after").toString());
    // Members keep the order they were added in.
    EXPECT_TRUE(text.starts_with("{\"text\":"));
}

TEST(CliWriters, ShortestNumbersReadBackToTheSameDouble) {
    struct Case {
        double Value;
        const char* Text;
    };
    const Case cases[] = {{2460482.91667, "2460482.91667"},
                          {0.1, "0.1"},
                          {-2.01, "-2.01"},
                          {0, "0"},
                          {69, "69"},
                          {1e21, "1e+21"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(QString::fromLatin1(c.Text), ShortestNumberText(c.Value));
    }
    EXPECT_TRUE(ShortestNumberText(std::numeric_limits<double>::quiet_NaN()).isEmpty());
    EXPECT_TRUE(ShortestNumberText(std::numeric_limits<double>::infinity()).isEmpty());

    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        const double value = std::ldexp(mantissa(random), exponent(random));
        const QByteArray text = ShortestNumberText(value).toLatin1();
        double back = 0;
        std::from_chars(text.constData(), text.constData() + text.size(), back);
        ASSERT_EQ(value, back) << text.constData();
    }
}

// The digits are found from the double's bits for the magnitudes records
// hold; they must be std::to_chars's text exactly, notation included.
TEST(CliWriters, ShortestNumbersAreStdToCharsTextCharacterForCharacter) {
    const auto expectSame = [](double AValue) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, AValue).ptr;
        ASSERT_EQ(std::string(buffer, end), ShortestNumberText(AValue).toStdString())
            << std::hexfloat << AValue;
    };
    std::mt19937_64 random(20);
    // Any bits in and around the fast range (1e-3 to 2^50) and their neighbours.
    std::uniform_real_distribution<double> mantissa(0.5, 1);
    std::uniform_int_distribution<int> exponent(-14, 54);
    for (int i = 0; i < 300000; ++i) {
        const double value = std::ldexp(mantissa(random), exponent(random));
        for (const double v : {value, -value, std::nextafter(value, 0.0)})
            expectSame(v);
    }
    // Numbers of few decimals, as the engine rounds its fields, and whole
    // numbers with trailing zeros (some shorter in scientific notation).
    std::uniform_int_distribution<std::int64_t> digits(0, 99999999999);
    std::uniform_int_distribution<int> decimals(0, 17);
    for (int i = 0; i < 300000; ++i) {
        const double value =
            static_cast<double>(digits(random) % (std::int64_t(1) << (i % 37 + 1))) /
            std::pow(10.0, decimals(random));
        for (const double v : {value, -value, std::nextafter(value, 1e300), value * 1000})
            expectSame(v);
    }
    // Hours and minutes of whole milliseconds, and doubles with few mantissa
    // bits, whose scaled value can lie half-way between two whole numbers.
    std::uniform_int_distribution<std::int64_t> milliseconds(0, 86400000);
    std::uniform_int_distribution<int> bitsKept(1, 52);
    for (int i = 0; i < 200000; ++i) {
        const double hours = static_cast<double>(milliseconds(random)) / 3600000;
        const auto kept = static_cast<std::uint64_t>(random()) >> bitsKept(random);
        const double sparse =
            std::ldexp(1 + std::ldexp(static_cast<double>(kept), -52), exponent(random));
        for (const double v : {hours, hours - 24, hours * 60, sparse, -sparse})
            expectSame(v);
    }
    // Powers of two (the neighbour below is nearer) and powers of ten.
    for (int e = -12; e <= 52; ++e) {
        const double power = std::ldexp(1.0, e);
        for (const double v : {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300)})
            expectSame(v);
    }
    for (int e = -4; e <= 16; ++e)
        expectSame(std::pow(10.0, e));
}

} // namespace
