#include "platform/TextDomain.h"

QString TranslateText(const QString& /*ADomain*/, const QString& AText) {
    return AText;
}
