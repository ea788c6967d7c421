#pragma once
// The window font: 8 pt Tahoma where it is installed, else the system's
// sans-serif face at the same size.
#include <QFont>

QFont WindowFont();
