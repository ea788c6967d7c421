/*
 * Checks the small text helpers: grouping digits, taking items off a separated list, and removing
 * or replacing characters. Grouping depends on the decimal separator in the format settings, so it
 * runs once per separator run; the others work on the text and characters they are given.
 */
#include "format/StringUtils.h"

#include "tests/platform/SeparatorRuns.h"

#include <gtest/gtest.h>

namespace {

TEST(StringUtils, InsertThousandSeparators) {
    struct Case {
        const char* Text;
        QChar Separator;
        const char* Expected;
    };
    // Groups of three are counted from the decimal separator in both directions, so 2460401.5000
    // becomes 2 460 401.500 0. Sign and exponent stay outside the groups. Blanks around the text
    // are trimmed even when a null separator turns grouping off.
    const Case cases[] = {
        {"2460401.5000", u' ', "2 460 401.500 0"},
        {"149597870.7", u' ', "149 597 870.7"},
        {"-1234.5", u' ', "-1 234.5"},
        {"0.1234567890", u' ', "0.123 456 789 0"},
        {" 42 ", u' ', "42"},
        {"\t1234\n", u' ', "1 234"},
        {"0.123", u' ', "0.123"},
        {"1234", QChar(), "1234"},
        {" 1234 ", QChar(), "1234"},
        {"1.500 k", u' ', "1.500 k"},
        {"1.234567E+15", u' ', "1.234 567E+15"},
        {"12345E+05", u' ', "12 345E+05"},
        {"1234567", u'\'', "1'234'567"},
        {"123", u' ', "123"},
        {"-", u' ', "-"},
        {"", u' ', ""},
        {"5000.", u' ', "5 000."},
    };
    for (const auto& run : SeparatorRuns) {
        const TFormatSettingsScope scope(RunSettings(run));
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << run.Name << " «" << c.Text << "»");
            EXPECT_EQ(InsertThousandSeparators(InRun(c.Text, run), c.Separator),
                      InRun(c.Expected, run));
        }
    }
}

TEST(StringUtils, ReadNextItem) {
    struct Case {
        const char* List;
        std::vector<const char*> Items;
    };
    const Case cases[] = {
        {"Home|50:00:00.0|10:00:00.0|50.0", {"Home", "50:00:00.0", "10:00:00.0", "50.0"}},
        {"a||b", {"a", "", "b"}},
        {"|a|", {"", "a", ""}},
        {"single", {"single"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.List);
        // ReadNextItem cuts the item and its separator off the list it is given, hence the
        // modifiable copy.
        QString list = QString::fromUtf8(c.List);
        for (const char* item : c.Items) {
            EXPECT_EQ(ReadNextItem(list, u'|'), QString::fromUtf8(item));
        }
        EXPECT_TRUE(list.isEmpty());
        // An exhausted list also yields an empty item, so the result alone cannot tell the end
        // from an empty last item, as in "|a|".
        EXPECT_EQ(ReadNextItem(list, u'|'), "");
        EXPECT_TRUE(list.isEmpty());
    }
}

TEST(StringUtils, RemoveSpacesAndReplaceChars) {
    EXPECT_EQ(RemoveSpaces("1 234,5 "), "1234,5");
    // Only the plain blank is removed; tab and no-break space stay.
    EXPECT_EQ(RemoveSpaces("1\t2\u00A03"), "1\t2\u00A03");
    EXPECT_EQ(ReplaceChars("a\"b\"c", u'"', u'#'), "a#b#c");
    EXPECT_EQ(ReplaceChars("a#b", u'#', u'#'), "a#b");
    EXPECT_EQ(ReplaceChars(QString::fromUtf8("µ°µ"), QChar(0x00B5), u'u'),
              QString::fromUtf8("u°u"));
}

} // namespace
