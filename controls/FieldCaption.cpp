/*
 * Finds a control's caption by looking for the label whose buddy it is, and puts it before a
 * message.
 */
#include "controls/FieldCaption.h"

#include <QLabel>
#include <QWidget>

QString FieldCaption(const QWidget* AControl) {
    const QWidget* parent = AControl->parentWidget();
    if (!parent)
        return {};
    // Only labels with the same direct parent as the control are searched; the first match wins.
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == AControl)
            return QString(label->text()).remove(u'&');
    }
    return {};
}

QString FieldMessage(const QWidget* AControl, const QString& AMessage) {
    const QString caption = FieldCaption(AControl);
    return caption.isEmpty() ? AMessage : caption + QStringLiteral(": ") + AMessage;
}
