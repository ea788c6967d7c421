#pragma once
// Fields that hold numbers and names are at least as wide as the widest text
// they can be given, in the font they are shown in; the layouts then make the
// bands as wide as that needs.
#include <QString>
#include <QStringList>

class QWidget;

// The widest texts a field of the main window can show or be given, by
// control name; empty for a control that sizes itself to its list.
QStringList WidestTexts(const QString& AControlName);

// Raises every listed field's minimum width to its widest text in its current
// font (never narrower than its designed width) and lays the form out anew.
void FitFieldsToWidestTexts(QWidget* AForm);
