// The angle parse on arbitrary text; what it reads is written back in every form.
#include "format/NumberUtils.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        Extended value = 0;
        if (TryStrToDeg(text, value, separator)) {
            for (const auto format :
                 {TAngleFormat::afDecDegree, TAngleFormat::afDecMinutes, TAngleFormat::afSeconds}) {
                DegToStr(value, format, 8, 5, separator);
            }
        }
    }
    return 0;
}
