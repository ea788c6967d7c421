#pragma once
// The numeric input controls: the one header the forms include.
//
// TFloatEdit holds a floating-point value in a line edit, TCustomFloatComboBox
// in an editable combo box with a list of earlier values, TDegreeComboBox an
// angle in degrees. Each shows its stored value formatted, refuses typed
// characters that cannot form its kind of number (with the error sound) and
// reads the value back from the text. CommitText() on the edit and the combo
// boxes takes typed text into the stored value as leaving the control does;
// call it before reading the stored value on a command that does not move the
// focus (a button, closing the window).
#include "controls/CustomFloatComboBox.h" // IWYU pragma: export
#include "controls/CustomNumEdit.h"       // IWYU pragma: export
#include "controls/DegreeComboBox.h"      // IWYU pragma: export
#include "controls/FloatEdit.h"           // IWYU pragma: export
