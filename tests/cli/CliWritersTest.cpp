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
    std::string text;
    TJsonObject object(text);
    object.AddString(u"text", awkward);
    object.AddNumber(u"number", -2.01);
    object.AddNumber(u"missing", std::numeric_limits<double>::quiet_NaN());
    TJsonObject inner = object.AddObject(u"inner");
    inner.AddNumber(u"infinite", std::numeric_limits<double>::infinity());
    inner.Close();
    object.AddString(u"after", u"x");
    object.Close();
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

} // namespace
