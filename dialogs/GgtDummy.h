#pragma once
// Translation hook for forms: where a message catalogue would translate the
// texts of a form and its controls. Nothing supplies one, so the form stays as
// it is. Single texts go through TranslateText (platform/TextDomain.h).
#include "platform/TextDomain.h"

#include <QString>

class QWidget;

// Translates the texts of AForm and its controls (unchanged without a catalogue).
void TranslateForm(QWidget* AForm, const QString& ADomain);
