// The program's string list: order, lookup ignoring letter case, and the
// ownership of the objects its entries carry.
#include "platform/StringObjList.h"

#include <gtest/gtest.h>

namespace {

// Counts the living objects in an int owned by the test. The counter is held by reference, so it
// must outlive each list and copy; the tests declare it before the lists for that reason.
struct TCounted : TListObject {
    explicit TCounted(int& ALive) : FLive(ALive) { ++FLive; }
    ~TCounted() override { --FLive; }
    int& FLive;
};

TEST(StringObjListTest, EditingACopyTouchesTheOriginalOnlyWhenItIsAssignedBack) {
    int live = 0;
    TStringObjList list;
    list.AddObject(QStringLiteral("Berlin"), std::make_shared<TCounted>(live));
    list.AddObject(QStringLiteral("Kiel"), std::make_shared<TCounted>(live));
    // A plain pointer kept for comparing identity; it does not keep the object alive.
    TListObject* kiel = list.Objects(1);

    // The copy has its own entries but shares the objects, so deleting from it leaves the count at
    // 2.
    TStringObjList cancelled = list;
    cancelled.Delete(0);
    // Index 0 again, because "Kiel" has moved up after the first deletion.
    cancelled.Delete(0);
    cancelled = TStringObjList();
    EXPECT_EQ(2, live); // an abandoned edit frees nothing
    EXPECT_EQ(QStringList({"Berlin", "Kiel"}), list.Texts());

    TStringObjList confirmed = list;
    confirmed.Delete(0);
    // Put replaces just the text. The entry keeps its object, as the pointer comparison after the
    // assignment shows.
    confirmed.Put(0, QStringLiteral("Kiel-Holtenau"));
    EXPECT_EQ(2, live);
    list = std::move(confirmed);
    EXPECT_EQ(1, live); // the deleted entry's object goes with the assignment
    EXPECT_EQ(QStringList({"Kiel-Holtenau"}), list.Texts());
    EXPECT_EQ(kiel, list.Objects(0));
    list.Clear();
    EXPECT_EQ(0, live);
}

TEST(StringObjListTest, EntriesKeepTheirObjectsWhenMovedAndReleaseThemWhenReplaced) {
    int live = 0;
    TStringObjList list(QStringList({"a", "b", "c"}));
    list.PutObject(0, std::make_shared<TCounted>(live));
    TListObject* first = list.Objects(0);
    // The target index counts after the removal: taking "a" out leaves b, c, and inserting it at 2
    // puts it last.
    list.Move(0, 2);
    EXPECT_EQ(QStringList({"b", "c", "a"}), list.Texts());
    EXPECT_EQ(first, list.Objects(2));
    list.Exchange(2, 0);
    EXPECT_EQ(QStringList({"a", "c", "b"}), list.Texts());
    EXPECT_EQ(first, list.Objects(0));
    list.Insert(1, QStringLiteral("new"));
    EXPECT_EQ(nullptr, list.Objects(1));
    // The old object is released here, so the count ends at 1 and first must not be used any more.
    list.PutObject(0, std::make_shared<TCounted>(live));
    EXPECT_EQ(1, live);
    struct TOther : TListObject {};
    EXPECT_NE(nullptr, list.ObjectAs<TCounted>(0));
    // The object is there but of another type, so the typed access gives null instead of a wrong
    // cast.
    EXPECT_EQ(nullptr, list.ObjectAs<TOther>(0));
}

TEST(StringObjListTest, IndexOfFindsTheFirstEntryIgnoringLetterCase) {
    const TStringObjList list(QStringList({"Ärger", "kiel", "KIEL", "Été"}));
    struct Case {
        const char* text;
        int expected;
    };
    // "Kiel" matches the entries at 1 and 2 and gives the lower index. "Kie" shows that the
    // beginning of an entry is not enough.
    const Case cases[] = {{"Kiel", 1}, {"ärger", 0}, {"ÉTÉ", 3}, {"Kie", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, list.IndexOf(QString::fromUtf8(c.text)));
    }
}

TEST(StringObjListTest, AnIndexOutsideTheListRaisesAGermanMessage) {
    TStringObjList list(QStringList({"a"}));
    try {
        list.Strings(1);
        ADD_FAILURE() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_STREQ("Listenindex überschreitet das Maximum (1)", e.what());
    }
    EXPECT_THROW(list.Delete(-1), EStringListError);
    EXPECT_THROW(list.Move(0, 1), EStringListError);
    // Insert accepts an index equal to the count, which appends. With one entry 2 is therefore too
    // high and 1 is valid, and this failing call has to come before the one that lengthens the
    // list.
    EXPECT_THROW(list.Insert(2, QString()), EStringListError);
    EXPECT_NO_THROW(list.Insert(1, QString()));
    // One entry plus the one successful Insert: the failed calls changed nothing.
    EXPECT_EQ(2, list.Count());
}

} // namespace
