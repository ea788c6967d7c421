#include "dialogs/GgtDummy.h"

void TranslateForm(QWidget* /*AForm*/, const QString& /*ADomain*/) {}
