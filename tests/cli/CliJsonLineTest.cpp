// The JSON Lines report writes UTF-8 bytes straight into one line buffer; it
// must give the very bytes of a line composed the plain way, from Qt strings
// member by member, on many records and through both kinds of stream.
#include "cli/JsonReport.h"
#include "cli/ShortestNumber.h"
#include "format/DisplayTable.h"
#include "format/RecordFields.h"
#include "places/ZoneOffsetText.h"
#include "platform/DateTimeUtils.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

QString Quoted(QStringView AText) {
    QString out = QStringLiteral("\"");
    for (const QChar c : AText) {
        if (c == u'"' || c == u'\\')
            out += QLatin1Char('\\') + c;
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else if (c == u'\t')
            out += QLatin1String("\\t");
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// JSON has no word for NaN, so a value without a number text is written as null, without quotes.
QString Number(double AValue) {
    const QString text = ShortestNumberText(AValue);
    return text.isEmpty() ? QStringLiteral("null") : text;
}

// The line as QString pieces, member by member.
QString PlainLine(const TCliDay& ADay, const QString& AZone) {
    QString line = QStringLiteral("{\"Date\":") + Quoted(ADay.Date.toString(u"yyyy-MM-dd")) +
                   QStringLiteral(",\"Time\":") + Quoted(ADay.Time.toString(u"HH:mm")) +
                   QStringLiteral(",\"record\":{");
    // The pieces are joined, so commas stand between members and none follows the last. The list
    // is cleared before each of the later groups.
    QStringList members;
    for (const TRecordField& field : RecordFields())
        members << Quoted(QString::fromLatin1(field.Name)) + u':' + Number(field.Get(ADay.Data));
    line += members.join(u',') + QStringLiteral("},\"display\":{");
    members.clear();
    for (const TDisplayField& field : DisplayFields())
        members << Quoted(QString::fromLatin1(field.FieldName)) + u':' +
                       Quoted(DisplayText(field, ADay.Data));
    line += members.join(u',') + QStringLiteral("},\"times\":{");
    members.clear();
    // Counted by index because ZonedEventFields and EventOffsetSeconds run in parallel: entry i of
    // one belongs to entry i of the other.
    for (size_t i = 0; i < ZonedEventFields().size(); ++i) {
        const TZonedEventField& event = ZonedEventFields()[i];
        // The event's member pointer picks its hours from the data. They are combined with the
        // event's own offset, not with the day's, because the two may differ on one date. An empty
        // text becomes null.
        const QString iso =
            LocalIsoText(ADay.Date, ADay.Data.*event.Field, ADay.EventOffsetSeconds[i]);
        members << Quoted(QString::fromLatin1(event.Name)) + u':' +
                       (iso.isEmpty() ? QStringLiteral("null") : Quoted(iso));
    }
    line += members.join(u',') + QStringLiteral("},\"zone\":") + Quoted(AZone) +
            QStringLiteral(",\"offset\":") + Quoted(ZoneOffsetText(ADay.OffsetSeconds)) +
            QStringLiteral("}\n");
    return line;
}

TEST(CliJsonLine, BytesEqualThePlainLineOnManyRecords) {
    struct Place {
        double Lat, Lon;
    };
    // Mid latitudes, both polar regions (missing events), the date line.
    const Place places[] = {{52.52, 13.405},  {-33.87, 151.21}, {78.22, 15.65},
                            {-77.85, 166.67}, {0, -179.9},      {64.1, -21.9}};
    // Awkward zone texts: quotes, a backslash, a control character, letters beyond ASCII.
    const QString zones[] = {QStringLiteral("Europe/Berlin"), QStringLiteral("+05:45"),
                             QString::fromUtf8("Zürich \"alt\" \\ \x01 ° 𝄞")};
    // The fixed seed gives the same times and offsets on each run with the same standard library,
    // so a failure can be repeated.
    std::mt19937 random(7);
    // Whole seconds from -50400 to 50400, so offsets that are no full minute occur too.
    std::uniform_int_distribution<int> offsetSeconds(-14 * 3600, 14 * 3600);
    std::uniform_int_distribution<int> minutes(0, 24 * 60 - 1);
    for (const Place& place : places) {
        for (const QString& zone : zones) {
            SCOPED_TRACE(zone.toStdString() + " at " + std::to_string(place.Lat));
            // The same days go through a text stream on a string and one on a byte device. Each
            // target is declared before its stream and so outlives it.
            QString viaString;
            QTextStream stringStream(&viaString);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QTextStream deviceStream(&buffer);
            TJsonReport toString(zone, stringStream);
            TJsonReport toDevice(zone, deviceStream);
            QString expected;
            // Kept for all days of one place and zone and passed to each calculation, so it sees
            // following days as well as the jumps between the start dates.
            TLumivoAlmanac almanac{};
            TLumivoData data{};
            // Far years too: their dates are written by Qt, not digit by digit.
            const QDate starts[] = {QDate(2024, 1, 1), QDate(1, 1, 1), QDate(9999, 11, 1),
                                    QDate(-44, 3, 1)};
            for (const QDate& start : starts) {
                // Four starts of 70 days give 280 lines for each place and zone, 5040 in all. From
                // 1 November 9999 the last days pass into the year 10000, so a date with five year
                // digits is covered.
                for (int day = 0; day < 70; ++day) {
                    const QDate date = start.addDays(day);
                    const QTime time = QTime(0, 0).addSecs(60 * minutes(random));
                    const int offset = offsetSeconds(random);
                    std::array<int, ZonedEventCount> eventOffsets;
                    for (int& eventOffset : eventOffsets)
                        eventOffset = offset + (day % 3 == 0 ? 3600 : 0);
                    CalcLumivoAlmanacDay(almanac, place.Lat, place.Lon, 34,
                                         ComposeDateTime(date, time), offset, 69, data);
                    const TCliDay cliDay{date, time, data, offset, false, eventOffsets};
                    toString.WriteDay(cliDay);
                    toDevice.WriteDay(cliDay);
                    expected += PlainLine(cliDay, zone);
                }
            }
            // Both reports are ended and both streams flushed before the comparison, because a
            // text stream may still hold text that its target has not received.
            toString.End();
            toDevice.End();
            stringStream.flush();
            deviceStream.flush();
            EXPECT_EQ(expected.toStdString(), viaString.toStdString());
            // Here the bytes in the buffer themselves are compared with the expected UTF-8, so a
            // wrong encoding of the device stream shows up.
            EXPECT_EQ(expected.toUtf8().toStdString(), buffer.data().toStdString());
            // A stream reports a failed write through its status and not by an exception.
            EXPECT_EQ(QTextStream::Ok, deviceStream.status());
        }
    }
}

} // namespace
