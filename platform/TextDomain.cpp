/*
 * Looks a text up through Qt's installed translators, using its domain as context.
 */
#include "platform/TextDomain.h"

#include <QCoreApplication>

QString TranslateText(const QString& ADomain, const QString& AText) {
    // Named arrays keep the bytes alive while translate uses their pointers.
    const QByteArray context = ADomain.toUtf8();
    const QByteArray source = AText.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData());
}
