// Input history on string lists: loading, saving and adding entries.
#include "platform/History.h"
#include "platform/MemIniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

const QString Sec = QStringLiteral("Latitudes");
const QString Ident = QStringLiteral("Value");

// GoogleTest builds a new fixture object for each test, so each one starts with an empty folder of
// its own, which QTemporaryDir removes at the end.
class HistoryTest : public ::testing::Test {
protected:
    QString IniPath() const { return FDir.filePath(QStringLiteral("lumivo.ini")); }

    // An INI file with the given lines in section Latitudes.
    TMemIniFile IniWith(const QByteArray& ALines) {
        QFile file(IniPath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Latitudes]\n" + ALines);
        // Closing flushes the bytes; the TMemIniFile below opens the same path and could otherwise
        // find the file still empty.
        file.close();
        return TMemIniFile(IniPath());
    }

    // A file that cannot be opened gives an empty array, which fails any comparison with expected
    // content.
    static QByteArray FileBytes(const QString& APath) {
        QFile file(APath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir FDir;
};

TEST_F(HistoryTest, LoadingClosesGapsSkipsEmptyValuesAndStopsAtTheMaximum) {
    struct Case {
        const char* name;
        QByteArray lines;
        QString ident;
        int maxCount;
        QStringList expected;
    };
    // The maximum limits the indexes tried, not the entries found. With a maximum of 2 and the
    // keys Value1 and Value2, the indexes 0 and 1 are tried, so the result is just "b". A value of
    // blanks counts as empty.
    const Case cases[] = {
        {"gaps close up", "Value0=a\nValue2=c\nValue3=d\n", Ident, 20, {"a", "c", "d"}},
        {"empty values are skipped",
         "Value0=a\nValue1=\nValue2=  \nValue3=d\n",
         Ident,
         20,
         {"a", "d"}},
        {"only the first AMaxCount indexes",
         "Value0=a\nValue1=b\nValue2=c\n",
         Ident,
         2,
         {"a", "b"}},
        {"a gap counts against the maximum", "Value1=b\nValue2=c\n", Ident, 2, {"b"}},
        {"AMaxCount 0 reads nothing but clears", "Value0=a\n", Ident, 0, {}},
        {"keys ignore letter case", "VALUE0=a\nvalue1=b\n", Ident, 20, {"a", "b"}},
        {"no leading zeros", "Value00=x\nValue01=y\nValue1=b\n", Ident, 20, {"b"}},
        {"an empty ident means History", "History0=h\nValue0=v\n", QString(), 20, {"h"}},
        {"file order does not matter",
         "Value2=c\nValue0=a\nValue1=b\n",
         Ident,
         20,
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list starts with an entry of its own, so each case also proves that loading replaces
        // the old content, even where nothing is read.
        TStringObjList list(QStringList({"old"}));
        LoadHistory(IniWith(c.lines), Sec, c.ident, list, c.maxCount, false);
        EXPECT_EQ(c.expected, list.Texts());
    }
}

TEST_F(HistoryTest, AMissingSectionLeavesTheListAsItWas) {
    TStringObjList list(QStringList({"a", "b"}));
    // The section asked for differs from the one in the file. This is not the same as a present
    // section without usable entries, which clears the list.
    LoadHistory(IniWith("Value0=x\n"), QStringLiteral("Longitudes"), Ident, list, 20, false);
    EXPECT_EQ(QStringList({"a", "b"}), list.Texts());
    // The overload taking a path behaves alike when there is no file at all.
    LoadHistory(IniPath() + QStringLiteral(".absent"), Sec, Ident, list, 20, false);
    EXPECT_EQ(QStringList({"a", "b"}), list.Texts());
}

TEST_F(HistoryTest, SavingWritesTheFirstEntriesAndErasesOnlyWhenAsked) {
    QStringList texts;
    // More entries than the limit of 20, so e19 under Value19 must be the last one written.
    for (int i = 0; i < 25; ++i)
        texts.append(QStringLiteral("e%1").arg(i));
    const TStringObjList list(texts);
    {
        TMemIniFile ini = IniWith("");
        SaveHistory(ini, Sec, Ident, true, list, 20, false);
        QStringList keys;
        for (int i = 0; i < 20; ++i)
            keys.append(QStringLiteral("Value%1").arg(i));
        EXPECT_EQ(keys, ini.ReadSection(Sec));
        EXPECT_EQ(QStringLiteral("e19"), ini.ReadString(Sec, QStringLiteral("Value19"), {}));
    }
    const QByteArray earlier = "Value0=x\nValue1=y\nValue2=z\nOther=o\n";
    {
        SCOPED_TRACE("without erase, keys beyond those written stay");
        TMemIniFile ini = IniWith(earlier);
        // One entry over three stored ones: Value0 is overwritten in its place, and Value1 and
        // Value2 survive. A later load would therefore mix new and old entries.
        SaveHistory(ini, Sec, Ident, false, TStringObjList(QStringList({"a"})), 20, false);
        EXPECT_EQ(QStringList({"Value0", "Value1", "Value2", "Other"}), ini.ReadSection(Sec));
        EXPECT_EQ(QStringLiteral("a"), ini.ReadString(Sec, QStringLiteral("Value0"), {}));
        EXPECT_EQ(QStringLiteral("z"), ini.ReadString(Sec, QStringLiteral("Value2"), {}));
    }
    {
        SCOPED_TRACE("with erase, the section holds only the new entries");
        TMemIniFile ini = IniWith(earlier);
        // Erasing empties the whole section, including the unrelated key Other and the keys of
        // another ident. The null ident writes under History.
        SaveHistory(ini, Sec, QString(), true, TStringObjList(QStringList({"a"})), 20, false);
        EXPECT_EQ(QStringList({"History0"}), ini.ReadSection(Sec));
    }
}

// The conversion loses information. Saving turns a quote into a number sign, and loading turns
// number signs into quotes, so a text that held its own number sign comes back changed: "Nr. #5"
// returns as "Nr. \"5".
TEST_F(HistoryTest, QuoteConversionStoresNumberSignsAndReadsQuotes) {
    const TStringObjList list(QStringList({"12\" Zoll", "Nr. #5", "plain"}));
    TMemIniFile ini = IniWith("");
    SaveHistory(ini, Sec, Ident, true, list, 20, true);
    // Read directly from the INI object, without conversion, to see the stored form.
    EXPECT_EQ(QStringLiteral("12# Zoll"), ini.ReadString(Sec, QStringLiteral("Value0"), {}));
    EXPECT_EQ(QStringLiteral("Nr. #5"), ini.ReadString(Sec, QStringLiteral("Value1"), {}));
    TStringObjList back;
    LoadHistory(ini, Sec, Ident, back, 20, true);
    EXPECT_EQ(QStringList({"12\" Zoll", "Nr. \"5", "plain"}), back.Texts());
    LoadHistory(ini, Sec, Ident, back, 20, false);
    EXPECT_EQ(QStringList({"12# Zoll", "Nr. #5", "plain"}), back.Texts());
}

TEST_F(HistoryTest, TheFileFormsWriteOnlyWhenSaving) {
    const QByteArray before = "[Config]\nTop=5\n";
    {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    TStringObjList list(QStringList({"50:07:22,8", "52:30:00,0"}));
    // The file has no Latitudes section, so the list must keep its two entries; the save below
    // depends on them.
    LoadHistory(IniPath(), Sec, Ident, list, 20, false);
    EXPECT_EQ(before, FileBytes(IniPath()));

    SaveHistory(IniPath(), Sec, Ident, true, list, 20, false);
    // Read anew from disk, to show that saving one section through the path form keeps the others.
    const TMemIniFile ini(IniPath());
    EXPECT_EQ(5, ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("Top"), 0));
    TStringObjList back;
    LoadHistory(IniPath(), Sec, Ident, back, 20, false);
    EXPECT_EQ(list.Texts(), back.Texts());
}

TEST_F(HistoryTest, AFailedWriteReachesTheCaller) {
    const QString blocked = IniPath() + QStringLiteral(".d");
    // A folder sits where the file should go, so the write must fail, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_THROW(
        SaveHistory(blocked, Sec, Ident, true, TStringObjList(QStringList({"a"})), 20, false),
        EIniWriteError);
}

TEST_F(HistoryTest, AFileThatCannotBeReadIsNotOverwritten) {
    // The returned object is dropped; what counts is the file it leaves on disk.
    IniWith("Value0=12:30\n");
    // The first number is the error for reading, the second the one for writing, with 0 for none.
    // Saving by path has to read the other sections first; if it went on after a failed read, it
    // would replace the file with the new entries alone.
    SetIniFaults({EIO, 0});
    EXPECT_THROW(
        SaveHistory(IniPath(), Sec, Ident, true, TStringObjList(QStringList({"a"})), 20, false),
        EIniWriteError);
    // The faults are global state and would reach later tests. EXPECT_THROW lets the test run on
    // to this line even when the expectation fails.
    SetIniFaults({});
    EXPECT_EQ("[Latitudes]\nValue0=12:30\n", FileBytes(IniPath()));
}

TEST_F(HistoryTest, AddingPutsTheTextOnTop) {
    struct Case {
        const char* name;
        QStringList before;
        QString text;
        int maxCount;
        QStringList after;
    };
    QStringList fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen.append(QStringLiteral("t%1").arg(i));
    // Keeps t0 to t13; with "new" in front the list is back at fifteen entries.
    QStringList fifteenAfter = fifteen.mid(0, 14);
    fifteenAfter.prepend(QStringLiteral("new"));
    // Two above the limit of 15. Adding removes just t16, so the list still has seventeen entries
    // afterwards: trimming takes off one entry at most, not down to the limit.
    QStringList seventeen = fifteen + QStringList({"t15", "t16"});
    QStringList seventeenAfter = seventeen.mid(0, 16);
    seventeenAfter.prepend(QStringLiteral("new"));
    // Texts are matched without regard to letter case, and the new spelling is the one kept. A
    // match moves its entry, so the count stays the same and nothing is dropped. An empty text
    // returns the list untouched even when it is above its limit, and a limit of 0 still lets the
    // first entry in.
    const Case cases[] = {
        {"a known text moves up and takes the new letter case",
         {"Hamburg", "kiel", "Bremen"},
         "Kiel",
         15,
         {"Kiel", "Hamburg", "Bremen"}},
        {"letter case of non-ASCII letters", {"a", "übersee"}, "ÜBERSEE", 15, {"ÜBERSEE", "a"}},
        {"the top entry takes the new letter case", {"kiel", "Ulm"}, "KIEL", 15, {"KIEL", "Ulm"}},
        {"a new text goes on top", {"Ulm"}, "Kiel", 15, {"Kiel", "Ulm"}},
        {"a full list drops its last entry", fifteen, "new", 15, fifteenAfter},
        {"an over-full list drops only one", seventeen, "new", 15, seventeenAfter},
        {"a known text in a full list drops nothing", fifteen, "T14", 15,
         QStringList({"T14"}) + fifteen.mid(0, 14)},
        {"the empty text changes nothing", {"a", "b"}, "", 1, {"a", "b"}},
        {"into an empty list", {}, "a", 15, {"a"}},
        {"a limit of 0 on an empty list", {}, "a", 0, {"a"}},
        {"a limit of 1", {"a"}, "b", 1, {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStringObjList list(c.before);
        AddToHistory(list, c.text, c.maxCount);
        EXPECT_EQ(c.after, list.Texts());
    }
}

// A known text has to be moved together with its object; removing it and inserting a bare string
// would lose the object.
TEST_F(HistoryTest, AddingKeepsTheObjectWithItsEntry) {
    struct TTag : TListObject {
        explicit TTag(int AId) : Id(AId) {}
        int Id;
    };
    TStringObjList list;
    list.AddObject(QStringLiteral("Ulm"), std::make_shared<TTag>(1));
    list.AddObject(QStringLiteral("Kiel"), std::make_shared<TTag>(2));
    AddToHistory(list, QStringLiteral("KIEL"), 15);
    // An assertion that ends the test, since the next line dereferences the pointer.
    ASSERT_NE(nullptr, list.ObjectAs<TTag>(0));
    EXPECT_EQ(2, list.ObjectAs<TTag>(0)->Id);
    EXPECT_EQ(1, list.ObjectAs<TTag>(1)->Id);
}

TEST_F(HistoryTest, FreeingListObjectsKeepsTextsAndCount) {
    // Counts living objects through a reference, so destruction shows from outside the list.
    struct TCounted : TListObject {
        explicit TCounted(int& ALive) : FLive(ALive) { ++FLive; }
        ~TCounted() override { --FLive; }
        int& FLive;
    };
    // Declared before the list, and so destroyed after it; the objects' destructors still write to
    // it.
    int live = 0;
    TStringObjList list;
    // The shared pointer is a temporary, which leaves the list as the owner. Freeing the list's
    // objects must then destroy them at once.
    list.AddObject(QStringLiteral("a"), std::make_shared<TCounted>(live));
    list.Add(QStringLiteral("b"));
    list.AddObject(QStringLiteral("c"), std::make_shared<TCounted>(live));
    ASSERT_EQ(2, live);
    FreeListObjects(list);
    EXPECT_EQ(0, live);
    EXPECT_EQ(QStringList({"a", "b", "c"}), list.Texts());
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(nullptr, list.Objects(i));
}

} // namespace
