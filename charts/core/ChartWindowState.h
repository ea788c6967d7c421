#pragma once
// What the settings file keeps of the «Verlauf» window.
#include <QRect>
#include <optional>

struct TChartWindowState {
    // The normal (not maximized) geometry without the frame; absent until known.
    std::optional<QRect> Geometry;
    int Page = 0; // 0 «Tag», 1 «Jahr»
};
