#pragma once
// Translation hook for forms: each dialog hands itself over when it is created.
// The texts of a designed form are translated by the form's own setup from the
// program's message catalogue, so the hook leaves the form as it is. Single
// texts go through TranslateText (platform/TextDomain.h).
#include "platform/TextDomain.h"

#include <QString>

class QWidget;

// Translates the texts of AForm and its controls (already done by the form's setup).
void TranslateForm(QWidget* AForm, const QString& ADomain);
