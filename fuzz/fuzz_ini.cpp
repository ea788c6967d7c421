// Any bytes read as an INI file and written back read the same again: the
// written form is a fixed point of reading, in the same encoding.
#include "platform/IniEncoding.h"
#include "platform/IniSections.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct TReadBack {
    TIniSections Sections;
    TIniEncoding Encoding;
};

TReadBack Read(const QByteArray& ABytes) {
    const TIniDecoded decoded = DecodeIniBytes(ABytes);
    TReadBack result{TIniSections(), decoded.Encoding};
    result.Sections.Parse(decoded.Text);
    return result;
}

// Every key found by name gives the value found in the first reading.
void CheckLookups(const TIniSections& AFirst, const TIniSections& ASecond) {
    for (const QString& section : AFirst.SectionNames()) {
        if (!ASecond.HasSection(section))
            std::abort();
        for (const QString& key : AFirst.KeyNames(section)) {
            const QString* first = AFirst.FindValue(section, key);
            const QString* second = ASecond.FindValue(section, key);
            if (!first || !second || *first != *second)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
    const QByteArray bytes(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    const TReadBack first = Read(bytes);
    const QString text = first.Sections.ToText();
    const TReadBack second = Read(EncodeIniText(text, first.Encoding));
    if (second.Encoding != first.Encoding || second.Sections.ToText() != text)
        std::abort();
    CheckLookups(first.Sections, second.Sections);
    return 0;
}
