/*
 * Appends JSON strings, numbers and member keys to a std::string, adding to what it already holds.
 * A string is walked once: runs of characters from 0x80 up are converted to UTF-8 together, the
 * others are copied or escaped one by one. Keys take the same string path, so their names are
 * escaped too.
 */
#include "cli/JsonWriter.h"

#include "cli/ShortestNumber.h"

#include <QByteArray>

namespace {

constexpr char16_t FirstNonAscii = 0x80;

void AppendEscaped(std::string& AOut, char16_t AChar) {
    switch (AChar) {
    case u'"':
        AOut.append("\\\"", 2);
        return;
    case u'\\':
        AOut.append("\\\\", 2);
        return;
    case u'\n':
        AOut.append("\\n", 2);
        return;
    case u'\r':
        AOut.append("\\r", 2);
        return;
    case u'\t':
        AOut.append("\\t", 2);
        return;
    default: {
        constexpr char Hex[] = "0123456789abcdef";
        const char text[6] = {'\\', 'u', '0', '0', Hex[(AChar >> 4) & 0xF], Hex[AChar & 0xF]};
        AOut.append(text, 6);
    }
    }
}

} // namespace

void AppendJsonString(std::string& AOut, QStringView AText) {
    AOut.push_back('"');
    const char16_t* const begin = AText.utf16();
    const char16_t* const end = begin + AText.size();
    for (const char16_t* p = begin; p != end;) {
        const char16_t c = *p;
        if (c >= FirstNonAscii) {
            // A run of other characters (surrogate pairs stay whole) in UTF-8;
            // none of them needs an escape.
            const char16_t* run = p;
            while (run != end && *run >= FirstNonAscii)
                ++run;
            const QByteArray utf8 = QStringView(p, run).toUtf8();
            AOut.append(utf8.constData(), static_cast<size_t>(utf8.size()));
            p = run;
            continue;
        }
        if (c < 0x20 || c == u'"' || c == u'\\')
            AppendEscaped(AOut, c);
        else
            AOut.push_back(static_cast<char>(c));
        ++p;
    }
    AOut.push_back('"');
}

void AppendJsonNumber(std::string& AOut, double AValue) {
    // A non-finite value has appended nothing when false comes back, so null stands alone.
    if (!AppendShortestNumber(AOut, AValue))
        AOut.append("null", 4);
}

std::string JsonMemberKey(QStringView AKey) {
    std::string key;
    AppendJsonString(key, AKey);
    key.push_back(':');
    return key;
}
