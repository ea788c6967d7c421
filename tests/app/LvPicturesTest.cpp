// The drawn pictures: one distinct picture per sign and phase, the Moon lit
// on the side its phase names and mirrored south of the equator.
#include "app/LvPictures.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Lit pixels in the left and in the right half.
std::pair<double, double> HalfBrightness(const QImage& AImage) {
    double left = 0;
    double right = 0;
    // Pixels count, not brightness: one is lit when it is more than half opaque and its lightness
    // is above 0.6, so a transparent background and dark parts are left out. In a picture 22
    // pixels wide, columns 0 to 10 are left and 11 to 21 right.
    for (int y = 0; y < AImage.height(); ++y) {
        for (int x = 0; x < AImage.width(); ++x) {
            const QColor c = AImage.pixelColor(x, y);
            if (c.alphaF() > 0.5 && c.lightnessF() > 0.6)
                (x < AImage.width() / 2 ? left : right) += 1;
        }
    }
    return {left, right};
}

TEST(LvPictures, EverySignAndPhaseHasItsOwnPicture) {
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const QList<QPixmap> signs = StarSignPictures(dpr);
        const QList<QPixmap> phases = MoonPhasePictures(false, dpr);
        ASSERT_EQ(signs.size(), 12);
        ASSERT_EQ(phases.size(), 8);
        // Signs and phases share one set, so the 12 + 8 pictures must give 20 different entries.
        // It is new for each pixel ratio, because only pictures of the same ratio are to be
        // compared.
        QSet<QByteArray> seen;
        for (const QPixmap& p : signs) {
            EXPECT_EQ(p.deviceIndependentSize().toSize(), QSize(32, 32));
            // The size in device-independent units stays 32 while the real width grows with the
            // ratio, to 64 pixels at 2.0.
            EXPECT_EQ(p.width(), qRound(32 * dpr));
            const QImage image = p.toImage();
            seen.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        for (const QPixmap& p : phases) {
            EXPECT_EQ(p.deviceIndependentSize().toSize(), QSize(22, 22));
            const QImage image = p.toImage();
            seen.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        EXPECT_EQ(seen.size(), 20);
    }
}

TEST(LvPictures, WaxingMoonIsLitOnTheRightInTheNorth) {
    struct Case {
        TLunarPhase Phase;
        bool Southern;
        bool LitRight;
    };
    // The southern flag swaps the sides: a waxing crescent is lit on the right in the north and on
    // the left in the south. A waning gibbous Moon, lit on the left in the north, is therefore
    // expected on the right in the last row.
    const Case cases[] = {
        {TLunarPhase::lpWaxingCrescentMoon, false, true},
        {TLunarPhase::lpFirstQuarterMoon, false, true},
        {TLunarPhase::lpWaningCrescentMoon, false, false},
        {TLunarPhase::lpLastQuarterMoon, false, false},
        {TLunarPhase::lpWaxingCrescentMoon, true, false},
        {TLunarPhase::lpWaningGibbousMoon, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Phase) * 10 + c.Southern);
        const auto [left, right] =
            HalfBrightness(MoonPhasePicture(c.Phase, c.Southern, 1).toImage());
        // One side must have more than one and a half times the lit pixels of the other. With 100
        // against 80 neither comparison holds and the row fails, so an evenly lit picture cannot
        // pass for either side.
        EXPECT_EQ(right > left * 1.5, c.LitRight) << left << " " << right;
        EXPECT_EQ(left > right * 1.5, !c.LitRight) << left << " " << right;
    }
}

TEST(LvPictures, GlyphsAreDrawnAtOneAndTwoTimes) {
    for (const TGlyph glyph : {TGlyph::glCalc, TGlyph::glAbout, TGlyph::glExit, TGlyph::glToday,
                               TGlyph::glDeltaT, TGlyph::glSavePos, TGlyph::glRemPos}) {
        SCOPED_TRACE(static_cast<int>(glyph));
        const QIcon icon = GlyphIcon(glyph, 16);
        // The requested size is 16 units at ratio 2.0, so a sharp icon has to deliver 32 real
        // pixels.
        EXPECT_EQ(icon.pixmap(QSize(16, 16), 2.0).width(), 32);
        const QImage normal = icon.pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
        // A disabled button must be recognisable by its glyph, so both states may not give the
        // same image.
        EXPECT_NE(normal, disabled);
    }
}

} // namespace
