// The program's language from the desktop's languages and LUMIVO_LANG.
#include "platform/Language.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace {

TEST(Language, FollowsTheDesktopsLanguages) {
    struct Case {
        QStringList UiLanguages;
        TLvLanguage Expected;
    };
    // An empty list, "C" and "POSIX" name no real language and give German. A real language that
    // is neither German nor English gives English. Region, script and encoding suffixes do not
    // matter, with either hyphen or underscore.
    const Case cases[] = {
        {{}, TLvLanguage::llGerman},
        {{"C"}, TLvLanguage::llGerman},
        {{"POSIX"}, TLvLanguage::llGerman},
        {{"de-DE", "de-Latn-DE", "de"}, TLvLanguage::llGerman},
        {{"de-AT", "de-Latn-AT"}, TLvLanguage::llGerman},
        {{"de_CH.UTF-8"}, TLvLanguage::llGerman},
        {{"en-US", "en-Latn-US", "en"}, TLvLanguage::llEnglish},
        {{"en-GB"}, TLvLanguage::llEnglish},
        {{"fr-FR", "fr-Latn-FR", "fr"}, TLvLanguage::llEnglish},
        // A desktop that wants French, then German, reads German.
        {{"fr-FR", "de-DE"}, TLvLanguage::llGerman},
        {{"ja", "en"}, TLvLanguage::llEnglish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.UiLanguages.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(c.Expected, LanguageOfUiLanguages(c.UiLanguages));
    }
}

TEST(Language, CodesAndTheOverride) {
    EXPECT_EQ(TLvLanguage::llGerman, LanguageFromCode(u"DE"));
    EXPECT_EQ(TLvLanguage::llEnglish, LanguageFromCode(u"en"));
    // No value for an unknown or empty code, instead of a default, so the caller can go on to
    // another source.
    EXPECT_FALSE(LanguageFromCode(u"fr").has_value());
    EXPECT_FALSE(LanguageFromCode(u"").has_value());
    EXPECT_EQ("en", LanguageCode(TLvLanguage::llEnglish));
    EXPECT_EQ("de", LanguageCode(TLvLanguage::llGerman));

    // The tests run under locale C: German unless LUMIVO_LANG names another.
    qputenv("LUMIVO_LANG", "en");
    EXPECT_EQ(TLvLanguage::llEnglish, DesktopLanguage());
    // An unknown code is ignored and the desktop's languages decide, just as with the variable
    // unset.
    qputenv("LUMIVO_LANG", "xx");
    EXPECT_EQ(TLvLanguage::llGerman, DesktopLanguage());
    // The environment belongs to the whole process; left set, the variable would reach later
    // tests.
    qunsetenv("LUMIVO_LANG");
    EXPECT_EQ(TLvLanguage::llGerman, DesktopLanguage());
}

} // namespace
