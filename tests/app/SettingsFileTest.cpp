// The settings file's layout without the window: which key holds what, how
// values written under another decimal separator read, and that nothing
// stored is ever dropped.
#include "app/SettingsFile.h"
#include "SettingsTestSupport.h"
#include "app/LocationText.h"
#include "platform/FormatSettings.h"

#include <QElapsedTimer>

namespace {

// Tests the translation between settings and ini text directly, with no window involved. One
// helper puts content on disk and reads it into fresh settings; another lays settings onto
// whatever the file already holds and returns the resulting text. A test about foreign keys must
// therefore write its file before it writes settings. Places stay raw records inside the settings,
// and the listing helpers pick out those that read, so the number of records and the number of
// names can differ.
class SettingsFileTest : public ::testing::Test {
protected:
    // Starts from default settings, so a key missing from the content shows up as the default.
    TLvSettings Read(const QByteArray& AContent) const {
        WriteTextFile(Folder.IniName(), AContent);
        TLvSettings settings;
        ReadLvSettings(TMemIniFile(Folder.IniName()), settings);
        return settings;
    }
    // Returns the text from memory; without UpdateFile the file on disk stays as it was.
    QString WrittenText(const TLvSettings& ASettings) const {
        TMemIniFile ini(Folder.IniName());
        WriteLvSettings(ini, ASettings);
        return ini.GetText();
    }
    // The places that read, as the window lists them.
    static QList<TStoredLocation> Listed(const TLvSettings& ASettings) {
        QList<TStoredLocation> listed;
        for (const TPlaceRecord& record : ASettings.Places) {
            TStoredLocation place;
            // A record that does not read is passed over here but stays in Places, from where it
            // is written back.
            if (TryReadLocation(record.Text, place))
                listed << place;
        }
        return listed;
    }
    static QStringList Names(const TLvSettings& ASettings) {
        QStringList names;
        for (const TStoredLocation& place : Listed(ASettings))
            names << place.Name;
        return names;
    }

    TSettingsFolder Folder;
    TFormatSettingsScope Point{u'.', u','};
};

TEST_F(SettingsFileTest, AFileWrittenUnderCommaReadsUnderPoint) {
    // The key is spelled Latitidue in the file, here and in the expected output. Another spelling
    // would no longer find the values already stored.
    const TLvSettings read =
        Read("[Config]\nTop=40\nLeft=30\nLatitidue=52,5\nLongitude=13,4\n"
             "Height=35,5\nDeltaT=69,2\nTimeZone=2\nDaylightSaving=1\n"
             "LocCount=1\n[Locations]\nValue0=Berlin|52:30:00,0|13:24:00,0|35,0\n"
             "[Latitudes]\nValue0=52:30:00,0\nValue1=50:00:00.0\n");
    EXPECT_EQ(read.Top, 40);
    EXPECT_EQ(read.Left, 30);
    EXPECT_DOUBLE_EQ(read.Lat, 52.5);
    EXPECT_DOUBLE_EQ(read.Lon, 13.4);
    EXPECT_DOUBLE_EQ(read.Height, 35.5);
    EXPECT_DOUBLE_EQ(read.DeltaT, 69.2);
    EXPECT_EQ(read.TimeZone, 2);
    EXPECT_TRUE(read.DaylightSaving);
    ASSERT_EQ(read.Places.size(), 1);
    const QList<TStoredLocation> listed = Listed(read);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].Name, "Berlin");
    EXPECT_DOUBLE_EQ(listed[0].Lat, 52.5);
    // 13:24 is 13 + 24/60, which binary fractions cannot hold exactly, hence the tolerance; 52:30
    // gives exactly 52.5.
    EXPECT_NEAR(listed[0].Lon, 13.4, 1e-12);
    EXPECT_DOUBLE_EQ(listed[0].Hgt, 35);
    // History entries are rewritten in today's form, so choosing one reads.
    EXPECT_EQ(read.Latitudes, (QStringList{"52:30:00.0", "50:00:00.0"}));
}

TEST_F(SettingsFileTest, MissingOrUnreadableValuesKeepTheDefaults) {
    // Set apart from the built-in values where it matters: a zone of 3 instead of 1 shows that a
    // bad value leaves the field alone and does not reset it. Lon keeps its built-in 10.
    TLvSettings defaults;
    defaults.Lat = 48;
    defaults.DeltaT = 69;
    defaults.TimeZone = 3;
    defaults.Latitudes = {"48:00:00.0"};
    struct Case {
        const char* Name;
        QByteArray File;
    };
    // A latitude ends at 90 and a longitude at -180, so 95 and -181 are refused. The zone is
    // refused on both sides, at 13 and at -12.
    const Case cases[] = {
        {"no file", ""},
        {"text", "[Config]\nTop=oben\nLatitidue=abc\nDeltaT=\nTimeZone=x\nDaylightSaving=ja\n"},
        {"out of range", "[Config]\nLatitidue=95\nLongitude=-181\nTimeZone=13\n"},
        {"zone below the list", "[Config]\nTimeZone=-12\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteTextFile(Folder.IniName(), c.File);
        TLvSettings read = defaults;
        ReadLvSettings(TMemIniFile(Folder.IniName()), read);
        // The position is optional, so "never stored" stays distinct from a stored 0.
        EXPECT_FALSE(read.Top.has_value());
        EXPECT_FALSE(read.Left.has_value());
        EXPECT_EQ(read.Lat, 48);
        EXPECT_EQ(read.Lon, 10);
        EXPECT_EQ(read.DeltaT, 69);
        EXPECT_EQ(read.TimeZone, 3);
        EXPECT_FALSE(read.DaylightSaving);
        // A file without the history section leaves the list as it was and does not empty it.
        EXPECT_EQ(read.Latitudes, defaults.Latitudes);
    }
}

TEST_F(SettingsFileTest, NamesIgnoreLetterCase) {
    const TLvSettings read =
        Read("[CONFIG]\nlatitidue=12.5\nTIMEZONE=-3\n[locations]\n"
             "VALUE0=Kiel|54:19:00.0|10:08:00.0|5.0\n[latitudes]\nvalue0=12:30\n");
    EXPECT_EQ(read.Lat, 12.5);
    EXPECT_EQ(read.TimeZone, -3);
    EXPECT_EQ(Names(read), QStringList{"Kiel"});
    // The short form stays: the entry is not filled up to 12:30:00.0.
    EXPECT_EQ(read.Latitudes, QStringList{"12:30"});
}

TEST_F(SettingsFileTest, LocCountNeitherLimitsNorHangsTheReading) {
    const QByteArray places =
        "[Locations]\nValue0=A|1:00:00.0|1:00:00.0|0.0\n"
        "Value1=B|2:00:00.0|2:00:00.0|0.0\nValue3=D|4:00:00.0|4:00:00.0|0.0\n"
        "Value2=C|3:00:00.0|3:00:00.0|0.0\nValue4=E|5:00:00.0|5:00:00.0|0.0\n";
    // Negative, zero, too small, not a number, and the largest int. A loop that ran up to the last
    // of these would take over two billion steps, which the time check would catch.
    for (const char* count : {"-1", "0", "2", "zwei", "2147483647"}) {
        SCOPED_TRACE(count);
        QElapsedTimer timer;
        timer.start();
        const TLvSettings read = Read("[Config]\nLocCount=" + QByteArray(count) + "\n" + places);
        EXPECT_LT(timer.elapsed(), 1000);
        // Read in index order, whatever the file order.
        EXPECT_EQ(Names(read), (QStringList{"A", "B", "C", "D", "E"}));
    }
}

TEST_F(SettingsFileTest, UnreadablePlacesAndForeignKeysOfLocationsAreKept) {
    // Each entry fails in a different field: no name, latitude over 90, longitude not a number,
    // height not a number, fields missing.
    const QStringList bad = {"|1:00:00.0|1:00:00.0|0.0", "Nord|95:00:00.0|1:00:00.0|0.0",
                             "Ost|1:00:00.0|abc|0.0", "Hoch|1:00:00.0|1:00:00.0|viel",
                             "Kurz|1:00:00.0"};
    QByteArray file = "[Locations]\nValue-1=\nNote=von Hand\nValue0=" + bad[0].toUtf8() +
                      "\nValue1=A|1:00:00.0|2:00:00.0|3.0\nohne Gleichheitszeichen\n";
    // The good place A holds Value1, so the bad entry i goes to Value(i + 1), from Value2 up to
    // Value5.
    for (int i = 1; i < bad.size(); ++i)
        file += "Value" + QByteArray::number(i + 1) + "=" + bad[i].toUtf8() + "\n";
    file += "Value9=\n";
    TLvSettings read = Read(file);
    EXPECT_EQ(Names(read), QStringList{"A"});
    // The five bad entries and A; the empty Value9 is not counted.
    EXPECT_EQ(read.Places.size(), 6);

    read.Top = 0;
    read.Left = 0;
    TMemIniFile ini(Folder.IniName());
    WriteLvSettings(ini, read);
    EXPECT_EQ(ini.ReadInteger("Config", "LocCount", -1), 6);
    // Every entry where it stood, the empty one dropped.
    QStringList values;
    for (int i = 0; i < 6; ++i)
        values << ini.ReadString("Locations", "Value" + QString::number(i), "");
    EXPECT_EQ(values,
              (QStringList{bad[0], "A|1:00:00.0|2:00:00.0|3.0", bad[1], bad[2], bad[3], bad[4]}));
    // Six records fill Value0 to Value5, so nothing may be left above them.
    EXPECT_FALSE(ini.ValueExists("Locations", "Value6"));
    EXPECT_FALSE(ini.ValueExists("Locations", "Value9"));
    // Keys and lines the program does not know stay, before the places.
    EXPECT_TRUE(ini.GetText().startsWith(
        "[Locations]\nValue-1=\nNote=von Hand\nohne Gleichheitszeichen\nValue0="));
}

TEST_F(SettingsFileTest, WritesEveryKeyInItsOrderAndKeepsForeignOnes) {
    // Both the foreign section and the foreign key inside Config come first, and the expected text
    // keeps them there, with the program's keys added behind.
    WriteTextFile(Folder.IniName(), "[Fremd]\nSchluessel=Wert\n[Config]\nEigenes=1\n");
    TLvSettings settings;
    settings.Top = 12;
    // A window on a monitor left of the primary one has a negative position.
    settings.Left = -3;
    settings.Lat = 52.5;
    settings.Height = 12345.5;
    settings.DeltaT = 69.25;
    settings.Places = {{"Berlin|52:30:00.0|13:24:00.0|35.0", {}}};
    settings.Latitudes = {"52:30:00.0"};
    settings.Longitudes = {"13:24:00.0"};
    // Fields not set above appear with their defaults, such as Longitude=10 and TimeZone=1, and
    // LocCount follows from the number of places. Numbers carry no thousands separator: 12345.5,
    // not 12,345.5.
    EXPECT_EQ(WrittenText(settings),
              "[Fremd]\nSchluessel=Wert\n\n"
              "[Config]\nEigenes=1\nTop=12\nLeft=-3\nLatitidue=52.5\nLongitude=10\nHeight=12345.5\n"
              "DeltaT=69.25\nTimeZone=1\nDaylightSaving=0\nTimeZoneName=\nLocCount=1\n\n"
              "[Locations]\nValue0=Berlin|52:30:00.0|13:24:00.0|35.0\n\n"
              "[Latitudes]\nValue0=52:30:00.0\n\n[Longitudes]\nValue0=13:24:00.0\n\n");
}

TEST_F(SettingsFileTest, HistoryKeepsTheNewestTwentyEntries) {
    TLvSettings settings;
    settings.Top = 0;
    settings.Left = 0;
    // The newest entry is the last. With 25 entries and room for 20, the first five go, so 6
    // becomes the front and 25 stays at the back.
    for (int i = 1; i <= 25; ++i)
        settings.Latitudes << QString::number(i) + ":00:00.0";
    TMemIniFile ini(Folder.IniName());
    WriteLvSettings(ini, settings);
    // WriteLvSettings changes only the object in memory; without this call the reading below would
    // find nothing of it on disk.
    ini.UpdateFile();

    TLvSettings read;
    ReadLvSettings(TMemIniFile(Folder.IniName()), read);
    ASSERT_EQ(read.Latitudes.size(), 20);
    EXPECT_EQ(read.Latitudes.front(), "6:00:00.0");
    EXPECT_EQ(read.Latitudes.back(), "25:00:00.0");
}

} // namespace
