/*
 * Checks how windows are fitted into a work area, placed at a point or centred, and where the
 * corner points of a control lie. The fixture replaces the work area lookup with two made-up
 * monitors, so the expected coordinates are fixed numbers whatever screen the tests run on.
 * Centring is the exception: it is compared with the real primary screen. The corner points are
 * tested without the fixture.
 */
#include "dialogs/WinUtils.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Two monitors: the primary one and one to its left, both less a task bar of 40 pixels.
const QRect PrimaryWorkArea(0, 0, 1920, 1040);
// Ends where the primary area begins, so its right edge is at x = 0.
const QRect LeftWorkArea(-1280, 0, 1280, 984);

// Decides by x alone; x = 0 already belongs to the primary monitor.
QRect FakeWorkAreaAt(const QPoint& APoint) {
    return APoint.x() < 0 ? LeftWorkArea : PrimaryWorkArea;
}

// The lookup outlives a test, so it is cleared afterwards; windows of later tests would otherwise
// be placed on the made-up monitors.
class Placement : public ::testing::Test {
protected:
    void SetUp() override { SetWorkAreaLookup(FakeWorkAreaAt); }
    void TearDown() override { SetWorkAreaLookup({}); }
};

TEST_F(Placement, FitToWorkAreaKeepsWindowsInsideWithTheirMargins) {
    struct Case {
        const char* name;
        QPoint pos;
        QSize size;
        QPoint expected;
    };
    // A window that sticks out is moved to 20 pixels from the side, 30 from the bottom: 1920 - 200
    // - 20 = 1700 and 1040 - 100 - 30 = 910. One ending exactly on the edge stays, as 1720 + 200 =
    // 1920. If it is too large, left and top win with a margin of 20, and the far side overhangs.
    const Case cases[] = {
        {"inside stays", {300, 200}, {200, 100}, {300, 200}},
        {"past the right edge", {1900, 500}, {200, 100}, {1700, 500}},
        {"past the bottom edge (30 px margin)", {100, 1000}, {200, 100}, {100, 910}},
        {"ending exactly on the right edge", {1720, 500}, {200, 100}, {1720, 500}},
        {"ending exactly on the bottom edge", {100, 940}, {200, 100}, {100, 940}},
        {"one pixel past the right edge", {1721, 500}, {200, 100}, {1700, 500}},
        {"above the top", {100, -50}, {200, 100}, {100, 20}},
        {"wider than the work area", {100, 100}, {2500, 100}, {20, 100}},
        {"taller than the work area", {100, 100}, {200, 1200}, {100, 20}},
        {"on the left monitor, past its right edge", {-100, 300}, {200, 100}, {-220, 300}},
        {"on the left monitor, past its bottom", {-600, 950}, {200, 100}, {-600, 854}},
        {"wider than the left monitor", {-1000, 300}, {1500, 100}, {-1260, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int x = c.pos.x();
        int y = c.pos.y();
        // Changes x and y in place.
        FitToWorkArea(x, y, c.size.width(), c.size.height());
        EXPECT_EQ(c.expected, QPoint(x, y));
    }
}

TEST_F(Placement, PlaceFormAtTakesOnlyMinusOneAsNotGiven) {
    struct Case {
        const char* name;
        QPoint start;
        QPoint pos;
        bool above;
        QPoint expected;
    };
    // A kept coordinate is fitted as well: 1800 + 200 passes 1920, so x becomes 1700. Placing
    // above subtracts the height, 300 - 100 = 200.
    const Case cases[] = {
        {"a point", {50, 60}, {400, 300}, false, {400, 300}},
        {"X not given keeps Left", {50, 60}, {-1, 300}, false, {50, 300}},
        {"Y not given keeps Top", {50, 60}, {400, -1}, false, {400, 60}},
        {"X not given, then fitted", {1800, 60}, {-1, 300}, false, {1700, 300}},
        {"a point on the monitor left of the primary one",
         {50, 60},
         {-500, 300},
         false,
         {-500, 300}},
        {"above: the bottom edge at the point", {50, 60}, {400, 300}, true, {400, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a frame, pos() and the size describe the same rectangle, so the numbers hold
        // under any window style.
        QWidget form(nullptr, Qt::Window | Qt::FramelessWindowHint);
        form.resize(200, 100);
        form.move(c.start);
        PlaceFormAt(&form, c.pos, c.above);
        EXPECT_EQ(c.expected, form.pos());
    }
}

TEST_F(Placement, CenterPosCentresTheFormWhenShownWithItsFinalSize) {
    QDialog form(nullptr, Qt::FramelessWindowHint);
    form.resize(200, 100);
    form.move(7, 9);
    PlaceFormAt(&form, CenterPos);
    EXPECT_EQ(QPoint(7, 9), form.pos()) << "Left and Top are not touched before showing";
    // Centring with the old width of 200 would put the form 50 pixels too far right.
    form.resize(300, 120); // grows before it is shown, as the text input dialog does
    form.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(area.x() + (area.width() - 300) / 2, form.x());
    EXPECT_EQ(area.y() + (area.height() - 120) / 2, form.y());
    // Placing the same form at a point again ends the centring.
    form.hide();
    // If the centring were still pending, the next show would move the form away from this point.
    PlaceFormAt(&form, QPoint(30, 40));
    form.show();
    EXPECT_EQ(QPoint(30, 40), form.pos());
}

TEST(PlacementCorners, CornerPointsLieJustOutsideTheControl) {
    QWidget form(nullptr, Qt::Window | Qt::FramelessWindowHint);
    form.setGeometry(400, 300, 400, 200);
    QPushButton button(&form);
    button.setGeometry(212, 55, 113, 31);
    form.show();
    // All numbers below rest on this origin, so the test stops if the platform moved the window.
    ASSERT_EQ(QPoint(400, 300), form.mapToGlobal(QPoint(0, 0)));
    // x is 400 + 212 + 113 = 725 and y is 300 + 55 + 31 = 386, the first pixel beyond the button;
    // QRect::right() would give 724.
    EXPECT_EQ(QPoint(725, 386), BottomRightPos(&button));
    EXPECT_EQ(QPoint(725, 355), TopRightPos(&button));
    EXPECT_EQ(QPoint(730, 376), BottomRightPos(&button, QPoint(5, -10)));
    // A window has no parent to convert from: its own outer corner counts.
    EXPECT_EQ(QPoint(800, 500), BottomRightPos(&form));
}

} // namespace
