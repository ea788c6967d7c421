// Saved places as records of the settings file: one window's saves and
// removals laid onto what another window wrote meanwhile, and the per-place
// sections bound to their places by name.
#include "app/PlaceRecords.h"
#include "SettingsTestSupport.h"

namespace {

using enum TPlaceChangeKind;

// Checks how changes to places are merged into the records found on disk, and how a per-place note
// travels between a record and a section of its own. The merge test passes hand-built records
// through MergePlaceChanges and compares whole lists. The section test runs one ini object through
// read, merge and write, so each step works on what the step before it left. The helpers give
// places one fixed text form, in which they differ by name, degrees and an optional note.
TPlaceRecord Place(const char* AName, int ADegrees, const char* ANote = nullptr) {
    TPlaceRecord record{
        QStringLiteral("%1|%2:00:00.0|1:00:00.0|0.0").arg(QString::fromUtf8(AName)).arg(ADegrees),
        {}};
    if (ANote)
        record.Extras.insert("Notes", QString::fromUtf8(ANote));
    return record;
}

// Leaves the extras out, so a mismatch shows as plain place strings; the record comparison in the
// loop covers the rest.
QStringList Texts(const QList<TPlaceRecord>& ARecords) {
    QStringList texts;
    for (const TPlaceRecord& record : ARecords)
        texts << record.Text;
    return texts;
}

TEST(PlaceRecordsTest, OnlyThisWindowsChangesAreLaidOntoTheFile) {
    // "viel" is no latitude, so this entry has a name but is no place, and saving a real Kiel must
    // not replace it.
    const TPlaceRecord unreadable{"Kiel|viel|1:00:00.0|0.0", {}};
    struct Case {
        const char* Name;
        QList<TPlaceRecord> OnDisk;
        QList<TPlaceChange> Changes;
        QList<TPlaceRecord> Expected;
    };
    const Case cases[] = {
        {"another window's places stay",
         {Place("A", 1), Place("B", 2)},
         {{pcSaved, Place("C", 3)}},
         {Place("A", 1), Place("B", 2), Place("C", 3)}},
        {"an overwrite replaces the place in any letter case and moves it last",
         {Place("Berlin", 1), Place("B", 2)},
         {{pcSaved, Place("berlin", 5)}},
         {Place("B", 2), Place("berlin", 5)}},
        {"an entry that does not read stays beside a saved place of its name",
         {unreadable},
         {{pcSaved, Place("Kiel", 4)}},
         {unreadable, Place("Kiel", 4)}},
        {"a removed place goes",
         {Place("A", 1), Place("B", 2)},
         {{pcRemoved, Place("A", 1)}},
         {Place("B", 2)}},
        {"a place another window saved anew after the removal's read stays",
         {Place("A", 7), Place("B", 2)},
         {{pcRemoved, Place("A", 1)}},
         {Place("A", 7), Place("B", 2)}},
        {"a new note from another window counts as saving anew",
         {Place("A", 1, "neu")},
         {{pcRemoved, Place("A", 1)}},
         {Place("A", 1, "neu")}},
        {"a place another window removed already stays removed",
         {Place("B", 2)},
         {{pcRemoved, Place("A", 1)}, {pcSaved, Place("C", 3)}},
         {Place("B", 2), Place("C", 3)}},
        {"saved, then removed in the same window",
         {Place("B", 2)},
         {{pcSaved, Place("A", 1)}, {pcRemoved, Place("A", 1)}},
         {Place("B", 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A save finds its old entry by name alone. A removal carries the record as the window
        // knew it and takes effect only if the disk still holds the same: A at 1 degree leaves A
        // at 7 alone.
        const QList<TPlaceRecord> merged = MergePlaceChanges(c.OnDisk, c.Changes);
        EXPECT_EQ(Texts(merged), Texts(c.Expected));
        EXPECT_TRUE(merged == c.Expected);
    }
}

TEST(PlaceRecordsTest, PerPlaceSectionsFollowTheirPlacesByName) {
    const TSettingsFolder folder;
    // The index in Notes is not the index in Locations: the note at Value0 belongs to the place at
    // Value1, matched as bÄ to Bä, so case folding has to cover umlauts too.
    WriteTextFile(
        folder.IniName(),
        "[Locations]\nValue0=A|1:00:00.0|1:00:00.0|0.0\nValue1=Bä|2:00:00.0|2:00:00.0|0.0\n"
        "[Notes]\nFremd=bleibt\nValue0=bÄ|Notiz=mit;Zeichen\nValue1=Weg|verwaist\n"
        "Value2=ohne Trennzeichen\n");
    TMemIniFile ini(folder.IniName());
    QList<TPlaceRecord> records = ReadPlaceRecords(ini, {"Notes"});
    ASSERT_EQ(records.size(), 2);
    EXPECT_TRUE(records[0].Extras.isEmpty());
    // Everything after the bar is the note, including its own equals sign and semicolon.
    EXPECT_EQ(records[1].Extras.value("Notes"), "Notiz=mit;Zeichen");

    // Saving A again moves it behind Bä, which decides the indexes expected below.
    records = MergePlaceChanges(records, {{pcSaved, Place("A", 3, "neu")}});
    WritePlaceRecords(ini, records, {"Notes"});
    // The orphaned note of Weg and the line without a bar are gone; the notes are numbered anew
    // from 0.
    EXPECT_EQ(ini.ReadSection("Notes"), (QStringList{"Fremd", "Value0", "Value1"}));
    // The name is written as Locations spells it, not as the old note did.
    EXPECT_EQ(ini.ReadString("Notes", "Value0", ""), "Bä|Notiz=mit;Zeichen");
    EXPECT_EQ(ini.ReadString("Notes", "Value1", ""), "A|neu");
    EXPECT_EQ(ini.ReadString("Locations", "Value1", ""), Place("A", 3).Text);

    // Without a place that has a value there, only the section's foreign keys remain.
    WritePlaceRecords(ini, {Place("A", 3)}, {"Notes"});
    EXPECT_EQ(ini.ReadSection("Notes"), QStringList{"Fremd"});
    WritePlaceRecords(ini, {}, {"Notes"});
    EXPECT_FALSE(ini.SectionExists("Locations"));
}

} // namespace
