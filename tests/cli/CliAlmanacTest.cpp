// Many dates: a year of CSV read back with a CSV reader, and the text forms.
#include "CliRun.h"
#include "format/DisplayTable.h"
#include "format/EventStates.h"
#include "format/RecordFields.h"
#include "platform/DateTimeUtils.h"
#include "platform/FormatSettings.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The same place stands as text in BerlinArguments. The engine's values and the program's output
// agree exactly only while both are equal.
constexpr double BerlinLat = 52.52;
constexpr double BerlinLon = 13.405;

// Calculates in the test's own process what the program should have printed. Height 34 and 69
// repeat --height and --deltat from BerlinArguments, so a change there has to be made here too.
// AZone is the whole offset in hours, with summer time included.
TLumivoData Berlin(const QDate& ADate, const QTime& ATime, int AZone) {
    TLumivoData data{};
    CalcLumivoData(BerlinLat, BerlinLon, 34, ComposeDateTime(ADate, ATime), AZone, 69, data);
    return data;
}

const QStringList BerlinArguments{"--lat",    "52.52", "--lon",    "13.405",
                                  "--height", "34",    "--deltat", "69"};

// RFC 4180 records: quoted fields may hold commas, doubled quotes and line breaks.
QList<QStringList> ReadCsv(const QString& AText) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    // Decides what a comma or a line break means: text while it is set, the end of a field or
    // record otherwise.
    bool quoted = false;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText[i];
        if (quoted) {
            // The doubled quote is tested before the single one, which would otherwise close the
            // field too early. For "a""b" the first inner quote is kept and the second skipped,
            // giving a"b.
            if (c == u'"' && i + 1 < AText.size() && AText[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                // The closing quote does not store the field; that is left to the comma or CRLF
                // after it.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            // An empty field is stored as well, so 1,,2 gives three fields and later columns keep
            // their places.
            record.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < AText.size() && AText[i + 1] == u'\n') {
            // Just the pair CR LF ends a record. A lone CR or LF goes into the field as text, so
            // output with plain line feeds does not split into records and fails the check at the
            // end.
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Records reach the list only at a CRLF, so anything left in field or record is text after the
    // last one.
    EXPECT_TRUE(field.isEmpty() && record.isEmpty()) << "the last record lacks its CRLF";
    return records;
}

// from_chars knows no locale and takes only "." as the decimal sign. With "1,5" it stops at the
// comma, and the check that the whole text was used fails.
double ReadNumber(const QString& AText) {
    // Kept in a variable because the returned pointer points into these bytes and is compared with
    // their end.
    const QByteArray text = AText.toLatin1();
    // from_chars leaves the value alone when it fails. NaN equals nothing, so the caller's
    // comparison fails too instead of meeting a chance match.
    double value = std::nan("");
    const auto result = std::from_chars(text.constData(), text.constData() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.constData() + text.size())
        << text.constData();
    return value;
}

// One cell against the engine's value, by the kind of the field.
void ExpectCell(const TRecordField& AField, const TLumivoData& AData, const QString& ACell) {
    const double value = AField.Get(AData);
    switch (AField.Kind) {
    case TRecordFieldKind::rkEventTime:
        // An event that does not take place is NaN in the record and an empty cell in the file.
        if (std::isnan(value)) {
            EXPECT_TRUE(ACell.isEmpty());
        } else {
            // The day search keeps every event inside its own date.
            EXPECT_GE(value, 0);
            EXPECT_LT(value, 24);
            EXPECT_EQ(QString::fromStdString(HoursToTimeStr(false, value)), ACell);
        }
        break;
    // The record holds the sign as a number, so it goes through int back to the enum before its
    // name is looked up.
    case TRecordFieldKind::rkStarSign:
        EXPECT_EQ(StarSignName(static_cast<TStarSign>(static_cast<int>(value))), ACell);
        break;
    case TRecordFieldKind::rkLunarPhase:
        EXPECT_EQ(LunarPhaseName(static_cast<TLunarPhase>(static_cast<int>(value))), ACell);
        break;
    default:
        // Compared without a tolerance: the cell has to carry enough digits to read back to the
        // very same double.
        EXPECT_EQ(value, ReadNumber(ACell));
    }
}

TEST(CliAlmanac, AYearOfCsvReadsBackToTheEngineDateByDate) {
    // Under a "," locale: the file's numbers keep "." whatever the locale.
    const TCliRun run = RunCliProcess(
        BerlinArguments + QStringList{"--date", "2024-01-01", "--time", "12:00", "--zone", "1",
                                      "--days", "366", "--format", "csv"},
        "de_DE.UTF-8");
    ASSERT_EQ(0, run.ExitCode) << run.Err.toStdString();
    const QList<QStringList> records = ReadCsv(QString::fromUtf8(run.Out));
    // 2024 is a leap year, so there are 366 dates and one header. The check is fatal because the
    // loop below indexes records without looking at the size.
    ASSERT_EQ(367, records.size());
    // Date and Time come before the record fields and Offset after them. That is why field i is
    // read from column i + 2 below.
    QStringList header{"Date", "Time"};
    for (const TRecordField& field : RecordFields())
        header.append(QString::fromLatin1(field.Name));
    header.append("Offset");
    ASSERT_EQ(header, records[0]);
    for (int day = 0; day < 366; ++day) {
        const QDate date = QDate(2024, 1, 1).addDays(day);
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        const QStringList& record = records[day + 1];
        ASSERT_EQ(header.size(), record.size());
        EXPECT_EQ(date.toString("yyyy-MM-dd"), record[0]);
        EXPECT_EQ("12:00", record[1]);
        // --zone 1 is a fixed offset, so the summer dates are calculated with 1 hour as well, and
        // each row ends in +01:00.
        const TLumivoData engine = Berlin(date, QTime(12, 0), 1);
        for (qsizetype i = 0; i < qsizetype(RecordFields().size()); ++i) {
            SCOPED_TRACE(RecordFields()[i].Name);
            ExpectCell(RecordFields()[i], engine, record[i + 2]);
        }
        EXPECT_EQ("+01:00", record.constLast());
    }
}

TEST(CliAlmanac, OneDateShowsEveryFieldOfTheWindowInItsOrder) {
    // DisplayText below formats in this process, while the locale passed to RunCliProcess is for
    // the program. Without the scope the expected numbers would follow the settings of the test
    // run.
    const TFormatSettingsScope scope(LocaleFormatSettings(QLocale(QStringLiteral("de_DE"))));
    const TCliRun run = RunCliProcess(
        BerlinArguments + QStringList{"--date", "2024-06-21", "--time", "12:00", "--dst"},
        "de_DE.UTF-8");
    ASSERT_EQ(0, run.ExitCode) << run.Err.toStdString();
    const QStringList lines = OutputLines(run.Out);
    // 52.52° in sexagesimal form: 0.52 * 60 is 31.2 minutes, and 0.2 * 60 is 12.0 seconds.
    EXPECT_TRUE(lines.contains(QString::fromUtf8("  Geografische Breite: 52:31:12,0 °")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  Datum: 2024-06-21")));
    const TLumivoData engine = Berlin(QDate(2024, 6, 21), QTime(12, 0), 2);
    // Runs through the lines together with the fields and is never set back. A field printed
    // before its predecessor is therefore not found, and the search runs to the end.
    qsizetype at = 0;
    for (const TDisplayField& field : DisplayFields()) {
        SCOPED_TRACE(field.ControlName);
        QString expected = QString::fromUtf8(field.Caption) + ": " + DisplayText(field, engine);
        // Fields that are no day event give a null pointer, which ends the condition before it is
        // dereferenced. An event with a state text has it in brackets after the value, before any
        // unit.
        if (const TDayEvent* event = FindDayEvent(QString::fromUtf8(field.FieldName));
            event && !EventStateText(*event, engine).isEmpty())
            expected += " (" + EventStateText(*event, engine) + ')';
        // The unit is a C string; an empty one starts with its terminator, and then no space is
        // added either.
        if (*field.Unit)
            expected += ' ' + QString::fromUtf8(field.Unit);
        while (at < lines.size() && lines[at].trimmed() != expected)
            ++at;
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << expected.toStdString();
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("Sonne")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Mond")));
    // Berlin's midsummer night never gets astronomically dark.
    EXPECT_TRUE(lines.contains(
        QString::fromUtf8("      morgens: --:-- (ganztägig höher als 18° unter dem Horizont)")));
}

TEST(CliAlmanac, SeveralDatesAreAnAlignedTable) {
    const TCliRun run =
        RunCliProcess(BerlinArguments + QStringList{"--date", "2024-06-01", "--time", "00:00",
                                                    "--days", "30", "--dst"});
    ASSERT_EQ(0, run.ExitCode) << run.Err.toStdString();
    const QStringList lines = OutputLines(run.Out);
    // Two heading lines and 30 dates.
    ASSERT_EQ(32, lines.size());
    // The expected columns from left to right. The search below depends on this order.
    const char* const columns[] = {"edSunrise",
                                   "edSunTransit",
                                   "edSunset",
                                   "edCivilTwilightMorning",
                                   "edCivilTwilightEvening",
                                   "edNauticalTwilightMorning",
                                   "edNauticalTwilightEvening",
                                   "edAstronomicalTwilightMorning",
                                   "edAstronomicalTwilightEvening",
                                   "edMoonrise",
                                   "edMoonTransit",
                                   "edMoonset",
                                   "edMoonPhase"};
    // Where each column starts, found from its caption in the second heading line.
    QList<qsizetype> starts;
    qsizetype from = QStringLiteral("Datum").size();
    ASSERT_TRUE(lines[1].startsWith("Datum"));
    for (const char* control : columns) {
        const TDisplayField* field = FindDisplayField(control);
        ASSERT_NE(nullptr, field) << control;
        const qsizetype start = lines[1].indexOf(QString::fromUtf8(field->Caption), from);
        // indexOf gives -1 for a missing caption, so this one comparison also catches that.
        ASSERT_GT(start, from) << control;
        starts.append(start);
        // One place further, so that a column with the same caption as the one before finds its
        // own heading and not that one again.
        from = start + 1;
    }
    for (const char* head : {"Sonne", "Bürgerlich", "Nautisch", "Astronomisch", "Mond"})
        EXPECT_TRUE(lines[0].contains(QString::fromUtf8(head))) << head;
    for (int day = 0; day < 30; ++day) {
        const QDate date = QDate(2024, 6, 1).addDays(day);
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        const QString& row = lines[day + 2];
        EXPECT_TRUE(row.startsWith(date.toString("yyyy-MM-dd") + "  "));
        const TLumivoData engine = Berlin(date, QTime(0, 0), 2);
        for (qsizetype i = 0; i < starts.size(); ++i) {
            // A cell reaches to the start of the next column, the last one to the end of the row.
            // Trimming removes the padding; a value out of line with its caption is cut and does
            // not match.
            const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : row.size();
            const TDisplayField* field = FindDisplayField(columns[i]);
            EXPECT_EQ(DisplayText(*field, engine), row.mid(starts[i], end - starts[i]).trimmed())
                << columns[i];
        }
    }
}

} // namespace
