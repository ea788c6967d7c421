/*
 * Carries a conversion error's text as UTF-8 in the std::runtime_error base and decodes it from
 * there on request, so umlauts survive the round trip.
 */
#include "platform/ConvertError.h"

#include <QCoreApplication>

EConvertError::EConvertError(const QString& AMessage)
    : std::runtime_error(AMessage.toStdString()) {}

QString EConvertError::Message() const {
    return QString::fromUtf8(what());
}

QString InvalidFloatMessage(const QString& AText) {
    return QCoreApplication::translate("ConvertError", "'%1' ist kein gültiger Gleitkommawert")
        .arg(AText);
}

void RaiseInvalidFloat(const QString& AText) {
    throw EConvertError(InvalidFloatMessage(AText));
}
