// Where the window opens on a desktop of two monitors: at its stored frame
// position while some of its title bar is on a monitor, else in the nearest
// monitor's work area.
#include "app/WindowPlacement.h"
#include "dialogs/WinUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsPlacementTest, OnlyAWindowOutOfSightIsMoved) {
    // A second monitor left of the primary one; task bars 40 pixels high.
    const QList<QRect> monitors = {QRect(-1920, 0, 1920, 1080), QRect(0, 0, 1920, 1080)};
    SetWorkAreaLookup([](const QPoint& APoint) {
        return APoint.x() < 0 ? QRect(-1920, 0, 1920, 1040) : QRect(0, 0, 1920, 1040);
    });
    const QSize frame(530, 640);
    constexpr int titleHeight = 25;
    struct Case {
        const char* Name;
        QPoint Stored;
        QPoint Expected;
    };
    const Case cases[] = {
        {"on the primary monitor", {100, 80}, {100, 80}},
        {"on the left monitor", {-1000, 300}, {-1000, 300}},
        {"across both", {-200, 10}, {-200, 10}},
        {"only the title bar's last pixels show", {-529, -24}, {-529, -24}},
        {"just above the top", {100, -25}, {100, 20}},
        {"left of the left monitor", {-3000, 300}, {-1900, 300}},
        {"below the primary monitor", {300, 1100}, {300, 370}},
        {"right of the primary monitor", {2500, 100}, {1370, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(VisibleFramePos(c.Stored, frame, titleHeight, monitors), c.Expected);
    }
    SetWorkAreaLookup({});
}

} // namespace
