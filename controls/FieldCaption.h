#pragma once
// A numeric control's messages name the field they are about: the caption
// label that the form links to the control (its buddy).
#include <QString>

class QWidget;

// The caption over AControl without its mnemonic mark, or empty.
QString FieldCaption(const QWidget* AControl);

// "<caption>: <message>", or AMessage alone for a control without a caption.
QString FieldMessage(const QWidget* AControl, const QString& AMessage);
