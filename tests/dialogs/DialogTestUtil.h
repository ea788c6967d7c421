#pragma once
// Helpers for driving the dialogs in tests.
#include "ModalHelper.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

