#pragma once
// The window's clock: today's date and the time of day for the start values,
// the today button and the Delta T estimate. Tests put a fixed clock in.
#include <QDateTime>
#include <functional>

using TLvClock = std::function<QDateTime()>;

// The clock in use; the computer's clock unless another was set.
QDateTime LvNow();
// Installs AClock; an empty function brings back the computer's clock.
void SetLvClock(TLvClock AClock);
