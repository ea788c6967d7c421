#pragma once
// For the tests of several running programs that share one settings file:
// with LUMIVO_TEST_SAVE_PLACES=<name>:<count> in the environment, the window
// saves <count> places named <name>1 … <name><count> one after the other, as
// its save button does (each written at once), then prints "saved <count>"
// on standard output and goes on as usual. Without the variable nothing
// happens.
class TfrmLvMain;

void RunScriptedSaves(TfrmLvMain& AWindow);
