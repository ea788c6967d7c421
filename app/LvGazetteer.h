#pragma once
// The gazetteer the window's city search asks: the cities of the system's
// city list unless another was set (tests put a fixed list in).
#include "places/Gazetteer.h"

#include <memory>

std::shared_ptr<const TGazetteer> LvGazetteer();
// Installs AGazetteer; nullptr brings back the system's city list.
void SetLvGazetteer(std::shared_ptr<const TGazetteer> AGazetteer);
