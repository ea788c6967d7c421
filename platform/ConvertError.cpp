#include "platform/ConvertError.h"

EConvertError::EConvertError(const QString& AMessage)
    : std::runtime_error(AMessage.toStdString()) {}

QString EConvertError::Message() const {
    return QString::fromUtf8(what());
}

QString InvalidFloatMessage(const QString& AText) {
    return QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(AText);
}

void RaiseInvalidFloat(const QString& AText) {
    throw EConvertError(InvalidFloatMessage(AText));
}
