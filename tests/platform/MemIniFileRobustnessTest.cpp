// Any file content reads without a crash or a hang, and keeps what can be read.
#include "IniTestFiles.h"
#include "platform/MemIniFile.h"

#include <random>

namespace {

// The bytes of a literal that holds NUL bytes, without the closing one.
template <std::size_t N> QByteArray Bytes(const char (&AText)[N]) {
    return QByteArray(AText, N - 1);
}

class MemIniFileRobustnessTest : public IniFileTest {};

TEST_F(MemIniFileRobustnessTest, ReadsWhatItCanFromDamagedContent) {
    QByteArray garbage(4096, '\0');
    std::mt19937 random(7);
    for (char& byte : garbage)
        byte = static_cast<char>(random() & 0xFF);
    struct Case {
        const char* name;
        QByteArray content;
        const char* value;
    };
    const Case cases[] = {
        {"NUL bytes around the lines", Bytes("\0\0[S]\0\nk=v\0\n\0"), "v"},
        {"a NUL inside a value", Bytes("[S]\nk=a\0b\n"), nullptr},
        {"binary garbage before the section", garbage + "\n[S]\nk=v\n", "v"},
        {"binary garbage after the section", "[S]\nk=v\n" + garbage, "v"},
        {"a lone UTF-16 mark", "\xFF\xFE", ""},
        {"UTF-16 with an odd last byte", Bytes("\xFF\xFE[\0S\0]\0\n\0k\0=\0v\0!"), "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TMemIniFile ini(WriteBytes(QStringLiteral("bad.ini"), c.content));
        const QString value = ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString());
        EXPECT_EQ(c.value ? QString::fromUtf8(c.value) : QStringLiteral("a") + QChar(u'\0') + u'b',
                  value);
    }
}

TEST_F(MemIniFileRobustnessTest, AMillionCharacterLineReadsAndWritesBackWhole) {
    const QByteArray longValue(1'000'000, 'x');
    const QString path = WriteBytes(QStringLiteral("long.ini"), "[S]\nk=" + longValue + "\nm=1\n");
    TMemIniFile ini(path);
    EXPECT_EQ(longValue.size(),
              ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), {}).size());
    EXPECT_EQ(1, ini.ReadInteger(QStringLiteral("S"), QStringLiteral("m"), 0));
    ini.UpdateFile();
    EXPECT_EQ(longValue.size(),
              TMemIniFile(path).ReadString(QStringLiteral("S"), QStringLiteral("k"), {}).size());
}

// A file of a hundred sections of a thousand keys each loads whole: every
// section is there and the last key of the last one reads. How the load time
// grows with the size is measured by bench/bench_ini.cpp.
TEST_F(MemIniFileRobustnessTest, AFileOfManySectionsAndKeysLoadsWhole) {
    QByteArray content;
    int sections = 0;
    int keys = 0;
    while (sections < 100) {
        content += "[Section" + QByteArray::number(sections++) + "]\r\n";
        for (int i = 0; i < 1000; ++i)
            content += "Key" + QByteArray::number(keys++) + "=some value of a key\r\n";
    }
    const QString path = WriteBytes(QStringLiteral("big.ini"), content);
    content.clear();
    const TMemIniFile ini(path);
    EXPECT_EQ(sections, ini.ReadSections().size());
    const QString last = QStringLiteral("section%1").arg(sections - 1);
    EXPECT_EQ(QStringLiteral("some value of a key"),
              ini.ReadString(last, QStringLiteral("key%1").arg(keys - 1), QString()));
}

} // namespace
