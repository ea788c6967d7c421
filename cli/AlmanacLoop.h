#pragma once
// The date loop: AOptions.Days consecutive dates from AOptions.Date, each at
// the same wall-clock time, as one almanac: each date reuses the UT days its
// neighbour searched; a named zone gives each date its own offset.
#include "cli/CliOptions.h"
#include "cli/CliReport.h"

void RunAlmanac(const TCliOptions& AOptions, TCliReport& AReport);
