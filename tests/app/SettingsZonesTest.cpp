// The zones in the settings file without the window: the named zone of
// "Config" beside the whole-hour one, and the saved places' zones in their
// own section beside the four-field place texts.
#include "SettingsTestSupport.h"
#include "app/LvTimeZones.h"
#include "app/SettingsFile.h"
#include "platform/FormatSettings.h"

namespace {

class SettingsZonesTest : public ::testing::Test {
protected:
    void WriteFile(const QByteArray& AContent) const { WriteTextFile(Folder.IniName(), AContent); }
    // Read over defaults that are neither the file's nor the whole-hour defaults.
    TLvSettings Read(const QByteArray& AContent) const {
        WriteFile(AContent);
        TLvSettings settings;
        settings.NamedZone = QStringLiteral("Asia/Tokyo");
        settings.TimeZone = 9;
        ReadLvSettings(TMemIniFile(Folder.IniName()), settings);
        return settings;
    }

    TSettingsFolder Folder;
    TFormatSettingsScope Point{u'.', u','};
};

TEST_F(SettingsZonesTest, NamedZoneKeyAndTheWholeHourKeys) {
    struct Case {
        const char* Name;
        const char* Config;
        const char* NamedZone;
        int TimeZone;
    };
    const Case cases[] = {
        {"named zone", "TimeZone=1\nDaylightSaving=1\nTimeZoneName=Asia/Kathmandu\n",
         "Asia/Kathmandu", 1},
        {"older file: whole hours", "TimeZone=3\nDaylightSaving=0\n", "", 3},
        {"whole-hour mode", "TimeZone=-5\nTimeZoneName=\n", "", -5},
        {"unknown zone: the whole hours", "TimeZone=2\nTimeZoneName=Europe/Berln\n", "", 2},
        {"no zone at all: the defaults", "Latitidue=52.5\n", "Asia/Tokyo", 9},
        {"unreadable hours, no name: the defaults", "TimeZone=x\n", "Asia/Tokyo", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLvSettings read = Read(QByteArray("[Config]\n") + c.Config);
        EXPECT_EQ(read.NamedZone, QString::fromLatin1(c.NamedZone));
        EXPECT_EQ(read.TimeZone, c.TimeZone);
    }
}

TEST_F(SettingsZonesTest, NearestWholeHourEntry) {
    struct Case {
        int OffsetSeconds;
        bool DaylightSaving;
        TWholeHourZone Expected;
    };
    const Case cases[] = {
        {7200, true, {1, true}},       // Berlin in summer: MEZ with the box ticked
        {3600, false, {1, false}},     // and in winter
        {19800, false, {6, false}},    // India +5:30, half hours away from zero
        {20700, false, {6, false}},    // Nepal +5:45
        {-12600, false, {-4, false}},  // Newfoundland -3:30
        {37800, true, {10, true}},     // Adelaide +10:30 in its summer
        {50400, false, {12, false}},   // Kiribati +14 is kept in the list
        {-43200, false, {-11, false}}, // -12 as well
        {46800, true, {12, true}},     // New Zealand summer +13
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.OffsetSeconds);
        const TWholeHourZone zone = NearestWholeHourZone(c.OffsetSeconds, c.DaylightSaving);
        EXPECT_EQ(zone.Offset, c.Expected.Offset);
        EXPECT_EQ(zone.DaylightSaving, c.Expected.DaylightSaving);
    }
}

TEST_F(SettingsZonesTest, PlaceZonesStandApartFromThePlaceTexts) {
    TLvSettings settings;
    settings.Top = 0;
    settings.Left = 0;
    const QString berlin = QStringLiteral("Berlin|52:30:00.0|13:24:00.0|35.0");
    const QString odd = QStringLiteral(";a=b|27:42:00.0|85:19:00.0|1400.0");
    const QString plain = QStringLiteral("Hütte|47:00:00.0|11:00:00.0|2000.0");
    settings.Places = {{berlin, {{SettingsKeys::LocationZones, "Europe/Berlin"}}},
                       {odd, {{SettingsKeys::LocationZones, "Asia/Kathmandu"}}},
                       {plain, {}}};
    TMemIniFile ini(Folder.IniName());
    WriteLvSettings(ini, settings);
    EXPECT_TRUE(ini.GetText().contains("[Locations]\nValue0=" + berlin + "\nValue1=" + odd +
                                       "\nValue2=" + plain + "\n\n"));
    EXPECT_TRUE(ini.GetText().contains(
        "[LocationZones]\nValue0=Berlin|Europe/Berlin\nValue1=;a=b|Asia/Kathmandu\n\n"))
        << ini.GetText().toStdString();
    ini.UpdateFile();

    TLvSettings read;
    ReadLvSettings(TMemIniFile(Folder.IniName()), read);
    EXPECT_EQ(read.Places, settings.Places);
}

// A zone this computer does not know stays with its place, and the zone of an
// entry that does not read stays with that entry.
TEST_F(SettingsZonesTest, NothingStoredIsLost) {
    WriteFile("[Config]\nLocCount=2\n[Locations]\n"
              "Value0=Atlantis|10:00:00.0|-30:00:00.0|0.0\nValue1=Kaputt|abc|def|0.0\n"
              "[LocationZones]\nValue0=Kaputt|Europe/Paris\nValue1=Atlantis|Mars/Olympus\n");
    TLvSettings read;
    ReadLvSettings(TMemIniFile(Folder.IniName()), read);
    ASSERT_EQ(read.Places.size(), 2);
    EXPECT_EQ(read.Places[0].Extras.value(SettingsKeys::LocationZones), "Mars/Olympus");
    EXPECT_EQ(read.Places[1].Extras.value(SettingsKeys::LocationZones), "Europe/Paris");

    read.Top = 0;
    read.Left = 0;
    TMemIniFile ini(Folder.IniName());
    WriteLvSettings(ini, read);
    TLvSettings again;
    ReadLvSettings(ini, again);
    EXPECT_EQ(again.Places, read.Places);
}

} // namespace
