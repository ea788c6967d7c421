// The prefix notation's parse on arbitrary text; what it reads is written back.
#include "format/NumberUtils.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        Extended value = 0;
        if (TryPrefixStrToFloat(text, value, separator)) {
            // The range reaches each digit rule: 0 for the trimmed default of FloatToNormStr, 1
            // for whole numbers, 2 to 8 as given, and 9 to be clamped to 8.
            for (int digits = 0; digits <= 9; ++digits) {
                FloatToPrefixStr(value, digits, QStringLiteral(" "), separator);
                FloatToNormStr(value, digits, separator);
            }
        }
    }
    return 0;
}
