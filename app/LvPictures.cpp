/*
 * Draws the program's small pictures in code, so they need no image files: zodiac signs, moon
 * phases and button glyphs. The public functions at the end hand Paint a drawing function; Paint
 * prepares a transparent pixmap for the screen scale and calls it with a painter and the logical
 * size. The drawing functions work in logical units, largely as fractions of that size, with y
 * growing downwards, and may leave the painter changed because each picture gets a new one.
 * Enumerators reach them as plain numbers, which choose symbol, colour and lit part, so the order
 * of the enumerations matters. QPixmap needs a running QGuiApplication, so no picture can be made
 * before it exists.
 */
#include "app/LvPictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <functional>

namespace {

using TDraw = std::function<void(QPainter&, qreal ASize)>;

QPixmap Paint(int ALogicalSize, qreal ADevicePixelRatio, const TDraw& ADraw) {
    // Device pixels, rounded to the nearest: a 15-unit picture at a ratio of 1.5 gives 22.5 and so
    // 23 pixels.
    const int side = static_cast<int>(std::lround(ALogicalSize * ADevicePixelRatio));
    QPixmap pixmap(side, side);
    // Set before the painter is opened, so that the painter scales by itself and ADraw can work in
    // logical units at every ratio.
    pixmap.setDevicePixelRatio(ADevicePixelRatio);
    // A new QPixmap has undefined contents; without this the area around the drawing would show
    // them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ADraw(painter, ALogicalSize);
    return pixmap;
}

// --- zodiac signs -----------------------------------------------------------

// Fire, earth, air and water signs follow each other in this order around the zodiac.
QColor ElementColor(int ASign) {
    static const std::array<QColor, 4> colors = {QColor(0xc6, 0x4b, 0x2b), QColor(0x4f, 0x7a, 0x2d),
                                                 QColor(0x3a, 0x6e, 0xa8),
                                                 QColor(0x2d, 0x5f, 0x73)};
    // ASign must not be negative, as the remainder is used as an index. Sign 5 gives 5 % 4 = 1,
    // the earth colour.
    return colors[static_cast<std::size_t>(ASign % 4)];
}

// The size is set in pixels, not points, so the symbol keeps its proportion to the disc whatever
// the screen's DPI. Qt takes whole pixels only, hence the rounding.
QFont SymbolFont(qreal APixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(APixelSize)));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void DrawStarSign(QPainter& APainter, qreal ASize, int ASign) {
    // Inset by 1, so that the outline, half of which falls outside the ellipse, is not cut off at
    // the picture's edge.
    const QRectF disc(1, 1, ASize - 2, ASize - 2);
    // The highlight sits up and to the left of the centre. At size 30 the centre is 15, the
    // highlight 10 and the radius 21, so the plain element colour is reached just about at the
    // lower right rim.
    QRadialGradient shade(disc.center() - QPointF(ASize / 6, ASize / 6), ASize * 0.7);
    shade.setColorAt(0, ElementColor(ASign).lighter(135));
    shade.setColorAt(1, ElementColor(ASign));
    APainter.setPen(QPen(ElementColor(ASign).darker(140), 1));
    APainter.setBrush(shade);
    APainter.drawEllipse(disc);

    // Unicode lists the twelve signs in zodiac order from Aries at U+2648, so sign 11 becomes
    // U+2653, Pisces.
    const char32_t symbol = U'\u2648' + static_cast<char32_t>(ASign);
    const QFont font = SymbolFont(ASize * 0.62);
    APainter.setFont(font);
    APainter.setPen(Qt::white);
    if (QFontMetricsF(font).inFontUcs4(symbol)) {
        // Variation selector 15 asks for the plain text form, not a coloured emoji.
        const QString text = QString::fromUcs4(&symbol, 1) + QChar(0xFE0E);
        APainter.drawText(disc, Qt::AlignCenter, text);
    } else {
        // Without a glyph for the symbol the disc shows the sign's number counted from 1, so sign
        // 0 reads "1", instead of an empty box.
        APainter.drawText(disc, Qt::AlignCenter, QString::number(ASign + 1));
    }
}

// --- moon phases -------------------------------------------------------------

// Lit part of the disc for each phase class, as a fraction of its width.
constexpr std::array<qreal, 8> kLitFraction = {0.0, 0.25, 0.5, 0.75, 1.0, 0.75, 0.5, 0.25};

// Builds the lit area with the light on the right; DrawMoonPhase mirrors it where needed. The
// right half of the disc is the start: an ellipse as high as the disc, whose edge is the border
// between light and dark, is cut out of it for a crescent or added to it for a gibbous moon.
QPainterPath LitPart(const QRectF& ADisc, qreal AFraction) {
    QPainterPath disc;
    disc.addEllipse(ADisc);
    if (AFraction >= 1.0)
        return disc;
    QPainterPath rightHalf;
    rightHalf.addRect(ADisc.center().x(), ADisc.top(), ADisc.width() / 2, ADisc.height());
    const QPainterPath half = disc.intersected(rightHalf);
    // Half width of that ellipse. For a disc 40 wide, a fraction of 0.25 gives 10: cut from the
    // right half of 20 it leaves 10, a quarter of 40. A fraction of 0.75 also gives 10, but added
    // it makes 30. At 0.5 it is 0 and the half stays as it is; at 0 it covers the whole half and
    // nothing is lit.
    const qreal rx = std::abs(1.0 - 2.0 * AFraction) * ADisc.width() / 2;
    QPainterPath terminator;
    terminator.addEllipse(ADisc.center(), rx, ADisc.height() / 2);
    return AFraction < 0.5 ? half.subtracted(terminator) : half.united(terminator);
}

void DrawMoonPhase(QPainter& APainter, qreal ASize, int APhase, bool ASouthern) {
    // Waning phases are lit on the left; south of the equator the whole picture turns over.
    const bool mirrored = (APhase > 4) != ASouthern;
    // Maps x to ASize - x, and the translation has to come before the scaling for that. In the
    // north phase 6 is mirrored and lit on the left; in the south both conditions hold and cancel
    // out, so it is lit on the right. New and full moon look the same either way.
    if (mirrored) {
        APainter.translate(ASize, 0);
        APainter.scale(-1, 1);
    }
    const QRectF disc(1.5, 1.5, ASize - 3, ASize - 3);
    APainter.setPen(Qt::NoPen);
    // The whole disc is painted dark first and the lit part over it; the outline comes last so
    // that neither fill covers it.
    APainter.setBrush(QColor(0x3b, 0x41, 0x4f));
    APainter.drawEllipse(disc);
    APainter.setBrush(QColor(0xf6, 0xe9, 0xa6));
    // APhase is an unchecked index and must lie between 0 and 7.
    APainter.drawPath(LitPart(disc, kLitFraction[static_cast<std::size_t>(APhase)]));
    APainter.setPen(QPen(QColor(0x6b, 0x70, 0x7c), 1));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawEllipse(disc);
}

// --- button glyphs -------------------------------------------------------------

QPen RoundPen(const QColor& AColor, qreal AWidth) {
    return QPen(AColor, AWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Eight rays, 45 degrees apart, run from 1.35 to 1.8 radii and leave a gap around the disc. A
// caller must therefore allow for nearly twice ARadius around the centre, the round pen ends
// included.
void DrawSun(QPainter& APainter, const QPointF& ACenter, qreal ARadius, const QColor& AColor) {
    APainter.setPen(RoundPen(AColor.darker(115), ARadius * 0.22));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        const QPointF dir(std::cos(a), std::sin(a));
        APainter.drawLine(ACenter + dir * ARadius * 1.35, ACenter + dir * ARadius * 1.8);
    }
    APainter.setPen(QPen(AColor.darker(130), 1));
    APainter.setBrush(AColor);
    APainter.drawEllipse(ACenter, ARadius, ARadius);
}

// A full disc minus a slightly smaller one shifted up and to the right. The cut reaches beyond the
// rim on that side, so the crescent is open there and thickest at the lower left.
void DrawCrescent(QPainter& APainter, const QPointF& ACenter, qreal ARadius, const QColor& AColor) {
    QPainterPath moon;
    moon.addEllipse(ACenter, ARadius, ARadius);
    QPainterPath cut;
    cut.addEllipse(ACenter + QPointF(ARadius * 0.55, -ARadius * 0.35), ARadius * 0.85,
                   ARadius * 0.85);
    APainter.setPen(QPen(AColor.darker(150), 1));
    APainter.setBrush(AColor);
    APainter.drawPath(moon.subtracted(cut));
}

void DrawCalc(QPainter& APainter, qreal ASize, bool AEnabled) {
    const QColor sun = AEnabled ? QColor(0xf2, 0xa9, 0x1d) : QColor(0xa0, 0xa0, 0xa0);
    const QColor moon = AEnabled ? QColor(0x8a, 0x9b, 0xc4) : QColor(0x90, 0x90, 0x90);
    DrawSun(APainter, QPointF(ASize * 0.36, ASize * 0.36), ASize * 0.17, sun);
    // Drawn after the Sun, so it covers the tip of the ray that points towards it.
    DrawCrescent(APainter, QPointF(ASize * 0.68, ASize * 0.7), ASize * 0.24, moon);
}

// A small day chart: the Sun's arc over the horizon on a sky that darkens at its ends.
void DrawChart(QPainter& APainter, qreal ASize, bool AEnabled) {
    const qreal s = ASize;
    const QRectF sky(s * 0.08, s * 0.14, s * 0.84, s * 0.72);
    QLinearGradient gradient(sky.topLeft(), sky.topRight());
    gradient.setColorAt(0, AEnabled ? QColor(0x25, 0x3d, 0x6b) : QColor(0x80, 0x80, 0x80));
    gradient.setColorAt(0.5, AEnabled ? QColor(0xa9, 0xd6, 0xf5) : QColor(0xe0, 0xe0, 0xe0));
    gradient.setColorAt(1, AEnabled ? QColor(0x25, 0x3d, 0x6b) : QColor(0x80, 0x80, 0x80));
    APainter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    APainter.setBrush(gradient);
    APainter.drawRect(sky);
    const qreal horizon = sky.top() + sky.height() * 0.62;
    APainter.setPen(QPen(AEnabled ? QColor(0x3f, 0x8f, 0x3a) : QColor(0x90, 0x90, 0x90), s * 0.05));
    APainter.drawLine(QPointF(sky.left(), horizon), QPointF(sky.right(), horizon));
    // The arc rises from below the horizon at both ends; its top, three
    // quarters of the way to the control points, stays inside the sky.
    const qreal low = sky.bottom() - s * 0.04;
    const qreal control = sky.top() + s * 0.04;
    QPainterPath arc;
    arc.moveTo(sky.left(), low);
    arc.cubicTo(QPointF(sky.left() + sky.width() * 0.3, control),
                QPointF(sky.right() - sky.width() * 0.3, control), QPointF(sky.right(), low));
    const QColor sun = AEnabled ? QColor(0xf2, 0xa9, 0x1d) : QColor(0xa0, 0xa0, 0xa0);
    APainter.setBrush(Qt::NoBrush);
    APainter.setPen(RoundPen(sun, s * 0.08));
    APainter.drawPath(arc);
    // The highest point of the curve, at its middle: a cubic curve there weighs its two end points
    // with 1/8 each and its two control points with 3/8 each. At size 32, low is 26.24 and control
    // 5.76, which gives 10.88. Whoever changes the arc's symmetry must compute this anew, or the
    // Sun leaves its path.
    const QPointF top(sky.center().x(), 0.25 * low + 0.75 * control);
    APainter.setPen(QPen(sun.darker(130), 1));
    APainter.setBrush(sun);
    APainter.drawEllipse(top, s * 0.09, s * 0.09);
}

void DrawAbout(QPainter& APainter, qreal ASize, bool AEnabled) {
    const QColor blue = AEnabled ? QColor(0x2f, 0x6d, 0xb5) : QColor(0x9a, 0x9a, 0x9a);
    const QRectF disc(1, 1, ASize - 2, ASize - 2);
    APainter.setPen(QPen(blue.darker(130), 1));
    APainter.setBrush(blue);
    APainter.drawEllipse(disc);
    // The white letter i, a dot over a rounded bar, gets no outline, which would thicken it at
    // this small size.
    APainter.setPen(Qt::NoPen);
    APainter.setBrush(Qt::white);
    const qreal c = ASize / 2;
    APainter.drawEllipse(QPointF(c, ASize * 0.28), ASize * 0.08, ASize * 0.08);
    APainter.drawRoundedRect(QRectF(c - ASize * 0.07, ASize * 0.42, ASize * 0.14, ASize * 0.36),
                             ASize * 0.03, ASize * 0.03);
}

void DrawExit(QPainter& APainter, qreal ASize, bool AEnabled) {
    const QColor frame = AEnabled ? QColor(0x6b, 0x4a, 0x2b) : QColor(0xa0, 0xa0, 0xa0);
    const QColor arrow = AEnabled ? QColor(0xc0, 0x39, 0x2b) : QColor(0x90, 0x90, 0x90);
    const qreal s = ASize;
    APainter.setPen(RoundPen(frame, s * 0.08));
    APainter.setBrush(AEnabled ? QColor(0xe8, 0xd6, 0xb8) : QColor(0xe0, 0xe0, 0xe0));
    APainter.drawRect(QRectF(s * 0.14, s * 0.1, s * 0.44, s * 0.8));
    APainter.setPen(RoundPen(arrow, s * 0.1));
    // The shaft starts inside the door and ends to the right of it; both strokes of the arrow head
    // end at the same point as the shaft, and the round pen ends merge there into one tip.
    APainter.drawLine(QPointF(s * 0.4, s * 0.5), QPointF(s * 0.86, s * 0.5));
    APainter.drawLine(QPointF(s * 0.7, s * 0.34), QPointF(s * 0.86, s * 0.5));
    APainter.drawLine(QPointF(s * 0.7, s * 0.66), QPointF(s * 0.86, s * 0.5));
}

void DrawToday(QPainter& APainter, qreal ASize, bool AEnabled) {
    const qreal s = ASize;
    const QColor header = AEnabled ? QColor(0xc0, 0x39, 0x2b) : QColor(0x9a, 0x9a, 0x9a);
    const QRectF page(s * 0.1, s * 0.14, s * 0.8, s * 0.76);
    APainter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    APainter.setBrush(Qt::white);
    APainter.drawRoundedRect(page, s * 0.08, s * 0.08);
    APainter.setPen(Qt::NoPen);
    APainter.setBrush(header);
    // Inset by half the width of the page's outline, so the coloured header does not paint over
    // it.
    APainter.drawRect(QRectF(page.left() + 0.5, page.top() + 0.5, page.width() - 1, s * 0.2));
    APainter.setBrush(AEnabled ? QColor(0x33, 0x33, 0x33) : QColor(0x99, 0x99, 0x99));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col)
            APainter.drawRect(
                QRectF(s * (0.22 + col * 0.2), s * (0.46 + row * 0.2), s * 0.12, s * 0.1));
    }
}

void DrawDeltaT(QPainter& APainter, qreal ASize, bool AEnabled) {
    const qreal s = ASize;
    const QColor ink = AEnabled ? QColor(0x1f, 0x4e, 0x8c) : QColor(0x9a, 0x9a, 0x9a);
    QPainterPath delta;
    // The corners keep a tenth of the size from the sides and more from the top and bottom, room
    // for the half of the thick pen that falls outside the path.
    delta.moveTo(s * 0.5, s * 0.12);
    delta.lineTo(s * 0.9, s * 0.86);
    delta.lineTo(s * 0.1, s * 0.86);
    delta.closeSubpath();
    APainter.setPen(RoundPen(ink, s * 0.1));
    APainter.setBrush(AEnabled ? QColor(0xd6, 0xe4, 0xf5) : QColor(0xe6, 0xe6, 0xe6));
    APainter.drawPath(delta);
}

// Draws both signs: the horizontal bar is common to them and APlus adds the vertical one. The
// disabled grey takes precedence over green and red.
void DrawPlusMinus(QPainter& APainter, qreal ASize, bool APlus, bool AEnabled) {
    const qreal s = ASize;
    const QColor ink = !AEnabled ? QColor(0x9a, 0x9a, 0x9a)
                       : APlus   ? QColor(0x2e, 0x8b, 0x3a)
                                 : QColor(0xc0, 0x39, 0x2b);
    APainter.setPen(RoundPen(ink, s * 0.18));
    APainter.drawLine(QPointF(s * 0.2, s * 0.5), QPointF(s * 0.8, s * 0.5));
    if (APlus)
        APainter.drawLine(QPointF(s * 0.5, s * 0.2), QPointF(s * 0.5, s * 0.8));
}

// Two sheets of text, the front one over the back one.
void DrawCopy(QPainter& APainter, qreal ASize, bool AEnabled) {
    const qreal s = ASize;
    const QColor ink = AEnabled ? QColor(0x1f, 0x4e, 0x8c) : QColor(0x9a, 0x9a, 0x9a);
    APainter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    // The back sheet has to come first: the white fill of the front one then hides the lines
    // beneath it.
    for (const QPointF corner : {QPointF(s * 0.12, s * 0.08), QPointF(s * 0.38, s * 0.3)}) {
        const QRectF sheet(corner, QSizeF(s * 0.5, s * 0.62));
        APainter.setBrush(Qt::white);
        APainter.drawRect(sheet);
        // The pen for the text lines is dropped again by restore(); otherwise the second sheet
        // would be outlined in ink instead of grey.
        APainter.save();
        APainter.setPen(QPen(ink, s * 0.05));
        for (int line = 0; line < 3; ++line) {
            // Lines at 25, 47 and 69 percent of the sheet's height: at size 22 the back sheet
            // starts at 1.76 and is 13.64 high, so they lie at about 5.17, 8.17 and 11.17.
            const qreal y = sheet.top() + sheet.height() * (0.25 + 0.22 * line);
            APainter.drawLine(QPointF(sheet.left() + s * 0.08, y),
                              QPointF(sheet.right() - s * 0.08, y));
        }
        APainter.restore();
    }
}

// A magnifying glass: find a place by its name.
void DrawCitySearch(QPainter& APainter, qreal ASize, bool AEnabled) {
    const qreal s = ASize;
    const QColor rim = AEnabled ? QColor(0x1f, 0x4e, 0x8c) : QColor(0x9a, 0x9a, 0x9a);
    APainter.setPen(RoundPen(rim, s * 0.12));
    // The handle starts just inside the lens, 0.25 of the size from its centre against a radius of
    // 0.28; the lens is drawn afterwards and covers that end, so no gap shows.
    APainter.drawLine(QPointF(s * 0.6, s * 0.6), QPointF(s * 0.88, s * 0.88));
    APainter.setPen(RoundPen(rim, s * 0.1));
    APainter.setBrush(AEnabled ? QColor(0xd6, 0xe4, 0xf5) : QColor(0xe6, 0xe6, 0xe6));
    APainter.drawEllipse(QPointF(s * 0.42, s * 0.42), s * 0.28, s * 0.28);
}

// A new TGlyph needs its case here. There is no default, so compilers that check enumerations can
// warn of a forgotten one; at run time it would give a fully transparent picture.
void DrawGlyph(QPainter& APainter, qreal ASize, TGlyph AGlyph, bool AEnabled) {
    switch (AGlyph) {
    case TGlyph::glCalc:
        return DrawCalc(APainter, ASize, AEnabled);
    case TGlyph::glChart:
        return DrawChart(APainter, ASize, AEnabled);
    case TGlyph::glCopy:
        return DrawCopy(APainter, ASize, AEnabled);
    case TGlyph::glAbout:
        return DrawAbout(APainter, ASize, AEnabled);
    case TGlyph::glExit:
        return DrawExit(APainter, ASize, AEnabled);
    case TGlyph::glToday:
        return DrawToday(APainter, ASize, AEnabled);
    case TGlyph::glDeltaT:
        return DrawDeltaT(APainter, ASize, AEnabled);
    case TGlyph::glSavePos:
        return DrawPlusMinus(APainter, ASize, true, AEnabled);
    case TGlyph::glRemPos:
        return DrawPlusMinus(APainter, ASize, false, AEnabled);
    case TGlyph::glCitySearch:
        return DrawCitySearch(APainter, ASize, AEnabled);
    }
}

} // namespace

// The number of ASign selects both symbol and colour, so TStarSign has to count from Aries as 0 in
// zodiac order.
QPixmap StarSignPicture(TStarSign ASign, qreal ADevicePixelRatio) {
    return Paint(StarSignPictureSize, ADevicePixelRatio, [ASign](QPainter& p, qreal size) {
        DrawStarSign(p, size, static_cast<int>(ASign));
    });
}

// The number of APhase selects the lit fraction and the side, so TLunarPhase has to run from new
// moon as 0 through full moon as 4 to the last crescent as 7.
QPixmap MoonPhasePicture(TLunarPhase APhase, bool ASouthern, qreal ADevicePixelRatio) {
    return Paint(MoonPhasePictureSize, ADevicePixelRatio,
                 [APhase, ASouthern](QPainter& p, qreal size) {
                     DrawMoonPhase(p, size, static_cast<int>(APhase), ASouthern);
                 });
}

// The position in the list equals the sign's number, so a caller can index it with a TStarSign.
QList<QPixmap> StarSignPictures(qreal ADevicePixelRatio) {
    QList<QPixmap> pictures;
    for (int sign = 0; sign < 12; ++sign)
        pictures.append(StarSignPicture(static_cast<TStarSign>(sign), ADevicePixelRatio));
    return pictures;
}

// One picture for each entry of kLitFraction, in the same order; the two have to stay equally
// long.
QList<QPixmap> MoonPhasePictures(bool ASouthern, qreal ADevicePixelRatio) {
    QList<QPixmap> pictures;
    for (int phase = 0; phase < 8; ++phase)
        pictures.append(
            MoonPhasePicture(static_cast<TLunarPhase>(phase), ASouthern, ADevicePixelRatio));
    return pictures;
}

// Puts four pixmaps into the icon, normal and disabled at single and double density; a 15-unit
// glyph is drawn 15 and 30 pixels wide. QIcon chooses among them by the button's state and the
// screen. The disabled ones are drawn in greys of their own, so Qt need not derive them from the
// coloured ones.
QIcon GlyphIcon(TGlyph AGlyph, int ALogicalSize) {
    QIcon icon;
    for (const qreal dpr : {1.0, 2.0}) {
        for (const bool enabled : {true, false}) {
            icon.addPixmap(Paint(ALogicalSize, dpr,
                                 [AGlyph, enabled](QPainter& p, qreal size) {
                                     DrawGlyph(p, size, AGlyph, enabled);
                                 }),
                           enabled ? QIcon::Normal : QIcon::Disabled);
        }
    }
    return icon;
}
