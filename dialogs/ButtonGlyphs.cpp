/*
 * Draws the button pictures as vector shapes on a 16 x 16 logical grid with y growing downwards.
 * For each pixel density a transparent pixmap is made, the glyph's drawing function is chosen by
 * its enum value, and the results are collected in one icon. The drawing functions set their own
 * pen and, for filled shapes, brush, so they do not depend on each other.
 */
#include "dialogs/ButtonGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

constexpr int GlyphSize = 16;

// Round caps reach half the width past the end points, so a 2.4 stroke ending at 12 extends to
// 13.2; coordinates need that margin to stay inside 16.
QPen Stroke(const QColor& AColor, qreal AWidth) {
    return QPen(AColor, AWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawCheck(QPainter& p) {
    p.setPen(Stroke(QColor(0x1e, 0x8c, 0x2d), 2.4));
    // One polyline instead of two lines gives the low corner a round join.
    p.drawPolyline(QPolygonF({{3.0, 8.5}, {6.5, 12.0}, {13.0, 4.0}}));
}

void DrawCross(QPainter& p) {
    p.setPen(Stroke(QColor(0xc6, 0x28, 0x28), 2.4));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

void DrawPlus(QPainter& p) {
    p.setPen(Stroke(QColor(0x1e, 0x8c, 0x2d), 2.6));
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
}

void DrawPencil(QPainter& p) {
    p.setPen(Stroke(QColor(0x50, 0x50, 0x50), 1.0));
    p.setBrush(QColor(0xf0, 0xb4, 0x28));
    p.drawPolygon(QPolygonF({{11.0, 2.5}, {13.5, 5.0}, {6.0, 12.5}, {3.5, 10.0}}));
    p.setBrush(QColor(0x50, 0x50, 0x50));
    // The tip shares the edge from (3.5, 10) to (6, 12.5) with the body and is drawn after it,
    // with the same pen.
    p.drawPolygon(QPolygonF({{3.5, 10.0}, {6.0, 12.5}, {2.5, 13.5}}));
}

void DrawMinus(QPainter& p) {
    p.setPen(Stroke(QColor(0xc6, 0x28, 0x28), 2.8));
    p.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
}

void DrawArrow(QPainter& p, bool AUp) {
    p.setPen(Stroke(QColor(0x1d, 0x5a, 0xb4), 1.0));
    p.setBrush(QColor(0x2f, 0x78, 0xdc));
    // The down arrow mirrors the up arrow at y = 8, so each pair adds up to 16: 2.5 and 13.5, 9
    // and 7.
    const qreal tip = AUp ? 2.5 : 13.5;
    const qreal base = AUp ? 9.0 : 7.0;
    const qreal tail = AUp ? 13.5 : 2.5;
    QPainterPath path;
    path.moveTo(8, tip);
    path.lineTo(14, base);
    path.lineTo(10.5, base);
    path.lineTo(10.5, tail);
    path.lineTo(5.5, tail);
    path.lineTo(5.5, base);
    path.lineTo(2, base);
    // Draws the last edge, from (2, base) back to the tip.
    path.closeSubpath();
    p.drawPath(path);
}

void DrawTable(QPainter& p) {
    p.setPen(Stroke(QColor(0x1d, 0x5a, 0xb4), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    // The inner lines divide the 13 wide square into thirds: 1.5 + 13 / 3 = 5.833 and 1.5 + 26 / 3
    // = 10.167. The filled square below covers the middle cell.
    for (qreal v : {5.833, 10.167}) {
        p.drawLine(QPointF(v, 1.5), QPointF(v, 14.5));
        p.drawLine(QPointF(1.5, v), QPointF(14.5, v));
    }
    p.setBrush(QColor(0x2f, 0x78, 0xdc));
    p.drawRect(QRectF(5.833, 5.833, 4.333, 4.333));
}

void DrawGlyph(QPainter& p, TButtonGlyph AGlyph) {
    // Without a default, a compiler can warn about an enumerator that has no case.
    switch (AGlyph) {
    case TButtonGlyph::bgOk:
        DrawCheck(p);
        break;
    case TButtonGlyph::bgCancel:
        DrawCross(p);
        break;
    case TButtonGlyph::bgAdd:
        DrawPlus(p);
        break;
    case TButtonGlyph::bgEdit:
        DrawPencil(p);
        break;
    case TButtonGlyph::bgDelete:
        DrawMinus(p);
        break;
    case TButtonGlyph::bgUp:
        DrawArrow(p, true);
        break;
    case TButtonGlyph::bgDown:
        DrawArrow(p, false);
        break;
    case TButtonGlyph::bgCharTable:
        DrawTable(p);
        break;
    }
}

QPixmap GlyphPixmap(TButtonGlyph AGlyph, qreal ARatio) {
    // The size is in device pixels: ratio 2 gives 32 x 32. With the ratio set before the painter
    // starts, drawing still uses coordinates from 0 to 16.
    QPixmap pixmap(qRound(GlyphSize * ARatio), qRound(GlyphSize * ARatio));
    pixmap.setDevicePixelRatio(ARatio);
    // A new pixmap has undefined content, so it must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGlyph(p, AGlyph);
    return pixmap;
}

} // namespace

QIcon ButtonGlyphIcon(TButtonGlyph AGlyph) {
    QIcon icon;
    // QIcon chooses between the two by the pixel density it is painted at.
    for (qreal ratio : {1.0, 2.0})
        icon.addPixmap(GlyphPixmap(AGlyph, ratio));
    return icon;
}
