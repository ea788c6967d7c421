#pragma once
// The time texts of the result fields ("hh:mm", "hh:mm:ss") without the
// library calls of the engine's general conversion: for the hours a record
// holds (zero up to far beyond a day) the milliseconds are split in whole
// numbers; the rest (negative, missing, huge) goes to HoursToTimeText.
#include "engine/Lumivo.h"

// HoursToTimeText(AShort, AHours), character for character.
TTimeText ClockText(bool AShort, double AHours);
