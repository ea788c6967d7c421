#pragma once
// The date loop: AOptions.Days consecutive dates from AOptions.Date, each at
// the same zone time and offset, as one almanac: each date reuses the UT days
// its neighbour searched.
#include "cli/CliOptions.h"
#include "cli/CliReport.h"

void RunAlmanac(const TCliOptions& AOptions, TCliReport& AReport);
