// Which encoding a file is read in and written back in, with real byte files.
#include "IniTestFiles.h"
#include "platform/MemIniFile.h"

namespace {

const QString Sec = QStringLiteral("Orte");
const QString Key = QStringLiteral("Name");

// Writes the byte order mark and then each UTF-16 code unit. The euro sign, U+20AC, becomes AC 20
// in little endian and 20 AC in big endian. An empty text gives the mark alone.
QByteArray Utf16Bytes(const QString& AText, bool ABigEndian) {
    QByteArray bytes = ABigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : AText) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(ABigEndian ? high : low).append(ABigEndian ? low : high);
    }
    return bytes;
}

class MemIniFileEncodingTest : public IniFileTest {};

TEST_F(MemIniFileEncodingTest, TheMarkOrTheBytesChooseTheEncodingAndTheWriteKeepsIt) {
    // The file as a user wrote it, and as it is written back.
    const QString text = IniLines({"[Orte]", "Name=Köln €"});
    // The additional empty line is the one the writer puts after a section.
    const QString rewritten = IniLines({"[Orte]", "Name=Köln €", ""});
    const QByteArray utf8 = rewritten.toUtf8();
    struct Case {
        const char* name;
        QByteArray content;
        TIniEncoding encoding;
        const char* value; // UTF-8
        QByteArray written;
    };
    // Without a mark, one malformed sequence makes the whole file count as Windows-1252, so F6
    // reads as ö and 80 as the euro sign; it is then written back as UTF-8. Overlong forms and
    // encoded surrogates count as malformed. With a UTF-8 mark the encoding is settled, and a bad
    // byte becomes U+FFFD instead, which loses the original byte.
    const Case cases[] = {
        {"UTF-8 without a mark", text.toUtf8(), TIniEncoding::ieUtf8, "Köln €", utf8},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + text.toUtf8(), TIniEncoding::ieUtf8Bom, "Köln €",
         "\xEF\xBB\xBF" + utf8},
        {"UTF-16 LE", Utf16Bytes(text, false), TIniEncoding::ieUtf16LE, "Köln €",
         Utf16Bytes(rewritten, false)},
        {"UTF-16 BE", Utf16Bytes(text, true), TIniEncoding::ieUtf16BE, "Köln €",
         Utf16Bytes(rewritten, true)},
        {"Windows-1252", "[Orte]\nName=K\xF6ln \x80\n", TIniEncoding::ieUtf8, "Köln €", utf8},
        {"cut-off UTF-8 sequence at the end", "[Orte]\nName=\xC3", TIniEncoding::ieUtf8, "Ã",
         IniLines({"[Orte]", "Name=Ã", ""}).toUtf8()},
        {"overlong UTF-8 form", "[Orte]\nName=\xC0\xAF", TIniEncoding::ieUtf8, "À¯",
         IniLines({"[Orte]", "Name=À¯", ""}).toUtf8()},
        {"UTF-8 encoded surrogate", "[Orte]\nName=\xED\xA0\x80", TIniEncoding::ieUtf8, "í\xC2\xA0€",
         IniLines({"[Orte]", "Name=í\xC2\xA0€", ""}).toUtf8()},
        {"bytes unassigned in Windows-1252", "[Orte]\nName=\x81\x9D", TIniEncoding::ieUtf8,
         "\xC2\x81\xC2\x9D", IniLines({"[Orte]", "Name=\xC2\x81\xC2\x9D", ""}).toUtf8()},
        {"malformed byte after a UTF-8 mark", "\xEF\xBB\xBF[Orte]\nName=K\xF6ln",
         TIniEncoding::ieUtf8Bom, "K\xEF\xBF\xBDln",
         "\xEF\xBB\xBF" + IniLines({"[Orte]", "Name=K\xEF\xBF\xBDln", ""}).toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same name serves each case; opening for writing truncates it, so nothing of the
        // previous case remains.
        TMemIniFile ini(WriteBytes(QStringLiteral("enc.ini"), c.content));
        EXPECT_EQ(c.encoding, ini.Encoding());
        EXPECT_EQ(QString::fromUtf8(c.value), ini.ReadString(Sec, Key, QString()));
        // Nothing was changed, yet the file must be written: the expected bytes differ from the
        // input at least by the closing blank line.
        ini.UpdateFile();
        EXPECT_EQ(c.written, ReadBytes(ini.FileName()));
    }
}

TEST_F(MemIniFileEncodingTest, EveryTextWrittenReadsBackIdentical) {
    // Characters with a meaning in INI syntax, a mark character at the start of a value and an
    // embedded NUL must come back as data. Several of these texts do not fit Windows-1252, so a
    // file read that way has to change its encoding on writing.
    const QString texts[] = {
        QStringLiteral("Zürich"),
        QString::fromUtf8("Łódź ☀ \xF0\x9D\x84\x9E \xE2\x80\xAE"), // astral and bidi control
        QStringLiteral("\"Anführung\" #Raute# |Strich| ;; [x] = y"),
        QChar(0xFEFF) + QStringLiteral("mark first"),
        QStringLiteral("nul") + QChar(u'\0') + QStringLiteral("inside"),
    };
    struct Case {
        const char* name;
        QByteArray content;
    };
    // The first case has a null array, which means no file at all; the UTF-16 cases hold nothing
    // but their mark.
    const Case files[] = {
        {"new file", {}},
        {"UTF-8 with a mark", "\xEF\xBB\xBF"},
        {"UTF-16 LE", Utf16Bytes(QString(), false)},
        {"UTF-16 BE", Utf16Bytes(QString(), true)},
        {"Windows-1252", "[Alt]\nName=M\xFCnchen\n"},
    };
    for (const Case& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = PathOf(QStringLiteral("rt.ini"));
        // Takes away the file of the case before, so a case with null content starts without one.
        QFile::remove(path);
        if (!file.content.isNull())
            WriteBytes(QStringLiteral("rt.ini"), file.content);
        TMemIniFile ini(path);
        for (int i = 0; i < static_cast<int>(std::size(texts)); ++i)
            ini.WriteString(Sec, Key + QString::number(i), texts[i]);
        ini.UpdateFile();
        const TMemIniFile reread(path);
        // Holds for the Windows-1252 file too: Encoding already names UTF-8 after the first read,
        // the form it is written in.
        EXPECT_EQ(ini.Encoding(), reread.Encoding());
        for (int i = 0; i < static_cast<int>(std::size(texts)); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(texts[i], reread.ReadString(Sec, Key + QString::number(i), QString()));
        }
    }
}

TEST_F(MemIniFileEncodingTest, ANewFileIsUtf8WithoutAMark) {
    TMemIniFile ini(PathOf(QStringLiteral("new.ini")));
    ini.WriteString(Sec, Key, QStringLiteral("Köln"));
    ini.UpdateFile();
    EXPECT_EQ(IniLines({"[Orte]", "Name=Köln", ""}).toUtf8(), ReadBytes(ini.FileName()));
}

} // namespace
