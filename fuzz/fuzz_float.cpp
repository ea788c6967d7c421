// The number syntax on arbitrary text, and every float format on what it reads.
#include "platform/FloatToText.h"
#include "platform/TextToFloat.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        Extended value = 0;
        // Text that is no number ends this round only; the other separator may still read it.
        if (!TryStrToFloat(text, value, separator)) {
            continue;
        }
        double narrow = 0;
        TryStrToFloat(text, narrow, separator);
        // The loop casts every ordinal up to ffCurrency, so it relies on that being the last
        // format; one added behind it would not be exercised.
        for (int format = 0; format <= static_cast<int>(TFloatFormat::ffCurrency); ++format) {
            FloatToStrF(value, static_cast<TFloatFormat>(format), 18, 4);
        }
    }
    return 0;
}
