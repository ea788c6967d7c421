// Reading and writing the text form of the INI file.
#include "IniTestFiles.h"
#include "platform/MemIniFile.h"

namespace {

class MemIniFileSyntaxTest : public IniFileTest {
protected:
    // Each call writes the same name, test.ini, so objects opened within one test share a path.
    // Code that saves one with UpdateFile must not rely on the content of another.
    TMemIniFile Open(const QByteArray& AContent) {
        return TMemIniFile(WriteBytes(QStringLiteral("test.ini"), AContent));
    }
};

TEST_F(MemIniFileSyntaxTest, ReadsTheLineRulesIntoTheWrittenForm) {
    struct Case {
        const char* name;
        QByteArray content;
        QStringList written;
    };
    // A "" between two sections in the expected lines is the empty line GetText puts between them.
    // In the row with mixed line ends, CR and LF each end a line, the empty lines this makes are
    // dropped, and the last line needs no end at all. In the row with the repeated header, "[a]"
    // reopens "[A]", so l=3 lands behind k=1 and the first spelling and position stay.
    const Case cases[] = {
        {"empty file", "", {}},
        {"lines before the first section are dropped",
         "k=v\nloose\n[A]\nx=1\n",
         {"[A]", "x=1", ""}},
        {"blanks and tabs trimmed around line, key and value",
         "  [A]  \n\t key \t=  a value \t\n",
         {"[A]", "key=a value", ""}},
        {"only the first = splits", "[A]\nk = a=b = c\n", {"[A]", "k=a=b = c", ""}},
        {"comments and empty lines dropped",
         "[A]\n; comment\n\n   \n  ;indented\nk=v\n",
         {"[A]", "k=v", ""}},
        {"a line without = stays in its section",
         "[A]\n  just text  \nk=v\n[B]\nmore\n",
         {"[A]", "just text", "k=v", "", "[B]", "more", ""}},
        {"empty key and empty value", "[A]\n=v\nk=\n=\n", {"[A]", "=v", "k=", "=", ""}},
        {"header name trimmed, brackets inside kept",
         "[ Name ]\n[a]b]\n",
         {"[Name]", "", "[a]b]", ""}},
        {"an empty section is kept", "[Empty]\n[B]\nk=v\n", {"[Empty]", "", "[B]", "k=v", ""}},
        {"a half header is a line", "[A]\n[oops\nk]\n", {"[A]", "[oops", "k]", ""}},
        {"CR only", "[A]\rk=v\rl=w\r", {"[A]", "k=v", "l=w", ""}},
        {"mixed line ends",
         "[A]\r\nk=v\n\rl=w\r\r\n[B]\n\nm=x",
         {"[A]", "k=v", "l=w", "", "[B]", "m=x", ""}},
        {"a repeated header continues its section",
         "[A]\nk=1\n[B]\nm=2\n[a]\nl=3\n",
         {"[A]", "k=1", "l=3", "", "[B]", "m=2", ""}},
        {"a repeated key stays as a line", "[A]\nk=1\nK=2\n", {"[A]", "k=1", "K=2", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides become std::string so that a failed comparison prints readable text.
        EXPECT_EQ(IniLines(c.written).toStdString(), Open(c.content).GetText().toStdString());
    }
}

TEST_F(MemIniFileSyntaxTest, FindsSectionsAndKeysWhateverTheirLetterCase) {
    // The literal reaches the file as UTF-8, so the umlauts and accents test case folding beyond
    // ASCII. The ß is the same character in every lookup; a match with "SS" is not asked for.
    const TMemIniFile ini = Open("[Config]\nTop=1\ntop=2\n[Straße]\nÄrger=ja\n[ÉTÉ]\nÖl=x\n");
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"config", "TOP", "1"}, // the first of two equal keys is the one found
        {"CONFIG", "Top", "1"},    {"straße", "ärger", "ja"},
        {"STRAßE", "ÄRGER", "ja"}, {"été", "öl", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        // The expected pointer is compared with a std::string, so the texts are compared and not
        // the addresses. A failed lookup would give the empty default, which no row expects.
        EXPECT_EQ(c.value,
                  ini.ReadString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString())
                      .toStdString());
    }
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("ConFig")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Top")));
    // The listing gives both spellings in file order, although a lookup by name reaches just the
    // first.
    EXPECT_EQ(QStringList({"Top", "top"}), ini.ReadSection(QStringLiteral("CONFIG")));
    EXPECT_EQ(QStringList({"Config", "Straße", "ÉTÉ"}), ini.ReadSections());
}

TEST_F(MemIniFileSyntaxTest, LinesWithoutEqualsAreNoKeys) {
    const TMemIniFile ini = Open("[A]\nloose\nk=v\n");
    EXPECT_EQ(QStringList({"k"}), ini.ReadSection(QStringLiteral("A")));
    // The loose line stays part of the text, as the table of line rules shows, but has no key by
    // which it could be found or listed.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("loose")));
}

TEST_F(MemIniFileSyntaxTest, WritesInPlaceAppendsNewKeysAndSectionsAndMovesErasedOnes) {
    TMemIniFile ini = Open("[A]\nx=1\n; note\ny=2\n[B]\nz=3\n[C]\nw=4\n");
    // The lookup ignores letter case and changes just the value, so the output has x=10 under [A]
    // in the spelling of the file.
    ini.WriteString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10"));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("new"), QStringLiteral("n"));
    ini.WriteString(QStringLiteral("D"), QStringLiteral("d"), QStringLiteral("4"));
    // Erasing gives up the section's place. The write that follows creates B anew at the end,
    // behind D, which was itself appended a moment before.
    ini.EraseSection(QStringLiteral("b"));
    ini.WriteString(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("5"));
    // Erasing a name that is not there changes nothing and raises no error.
    ini.EraseSection(QStringLiteral("missing"));
    EXPECT_EQ(IniLines({"[A]", "x=10", "y=2", "new=n", "", "[C]", "w=4", "", "[D]", "d=4", "",
                        "[B]", "z=5", ""}),
              ini.GetText());
    EXPECT_EQ(QStringList({"A", "C", "D", "B"}), ini.ReadSections());
}

TEST_F(MemIniFileSyntaxTest, AValueCannotStartALineOfItsOwn) {
    TMemIniFile ini = Open("[Config]\nTop=1\n");
    ini.WriteString(QStringLiteral("Locations"), QStringLiteral("Value0"),
                    QStringLiteral("Kiel\r\n[Config]\nTop=999"));
    // CR and LF each become one blank, which is why two blanks follow "Kiel" and one precedes
    // "Top". Left as they are, the line breaks would make the rest of the value read back as a
    // header and a key.
    EXPECT_EQ(QStringLiteral("Kiel  [Config] Top=999"),
              ini.ReadString(QStringLiteral("Locations"), QStringLiteral("Value0"), QString()));
    ini.UpdateFile();
    const TMemIniFile reread(ini.FileName());
    EXPECT_EQ(1, reread.ReadInteger(QStringLiteral("Config"), QStringLiteral("Top"), 0));
    EXPECT_EQ(QStringList({"Config", "Locations"}), reread.ReadSections());
}

TEST_F(MemIniFileSyntaxTest, UnknownContentSurvivesAReadModifyWriteInPlace) {
    const QByteArray before = "[Config]\nTop=1\nSomething=kept\n; gone\nloose line\n"
                              "[Locations]\nValue0=Kiel|1|2|3\n[Other Program]\nA=b\n";
    TMemIniFile ini = Open(before);
    ini.WriteInteger(QStringLiteral("Config"), QStringLiteral("Top"), 7);
    // Erasing and rewriting Locations moves it behind [Other Program], while Top is changed where
    // it stands. The foreign key, the loose line and the foreign section keep their order; the
    // comment line is already lost on loading.
    ini.EraseSection(QStringLiteral("Locations"));
    ini.WriteString(QStringLiteral("Locations"), QStringLiteral("Value0"), QStringLiteral("Ulm"));
    ini.UpdateFile();
    // The bytes on disk are compared, so this also pins the UTF-8 encoding and the line ends,
    // which a reread through the class would hide.
    EXPECT_EQ(IniLines({"[Config]", "Top=7", "Something=kept", "loose line", "", "[Other Program]",
                        "A=b", "", "[Locations]", "Value0=Ulm", ""})
                  .toUtf8(),
              ReadBytes(ini.FileName()));
}

TEST_F(MemIniFileSyntaxTest, AMissingFileIsEmptyAndIsNotCreatedByReading) {
    const QString path = PathOf(QStringLiteral("absent.ini"));
    const TMemIniFile ini(path);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_EQ(QStringLiteral("def"),
              ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("def")));
    // This check comes after the reads, so it covers both the constructor and the lookups.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
