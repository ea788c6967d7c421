#pragma once
// The look the charts share: colours that read on light and dark desktops
// (the plot brings its own sky; text and axes take the palette's), pens,
// labels on a dark plate, and the legend that names every band and line.
#include "charts/core/SkyBands.h"

#include <QColor>
#include <QPen>
#include <QRectF>
#include <QString>
#include <vector>

class QFontMetricsF;
class QPainter;
class QPalette;

QColor SkyBandColor(TSkyBand ABand);

QPen SunCurvePen();
QPen MoonCurvePen();
QPen HorizonPen();
QPen ChosenTimePen();
QPen DayLengthPen();
// The dotted line of the mouse or key cursor.
QPen CursorPen();
// A faint light grid line, AAlpha of 255 opaque.
QPen GridPen(int AAlpha);
// The dark edge drawn under a curve so it stands out on every band.
QPen CurveOutlinePen(const QPen& ACurve);

// Text on a small dark plate, readable on every band.
void DrawPlateText(QPainter& APainter, const QRectF& ARect, const QString& AText);
// The plate's size for AText with the painter's font.
QSizeF PlateTextSize(const QPainter& APainter, const QString& AText);

// One entry of the legend: a band's swatch, a line's sample or a symbol.
struct TLegendItem {
    enum class TKind : std::uint8_t { lkSwatch, lkLine, lkNewMoon, lkFullMoon };
    TKind Kind;
    QString Text;
    QColor Colour; // swatch
    QPen Pen;      // line
};

// The five bands, brightest first.
std::vector<TLegendItem> SkyBandLegend();

// The legend's height when its items flow in rows across AWidth.
qreal LegendHeight(const QFontMetricsF& AMetrics, qreal AWidth,
                   const std::vector<TLegendItem>& AItems);
void DrawLegend(QPainter& APainter, const QRectF& AArea, const std::vector<TLegendItem>& AItems,
                const QColor& ATextColour);

// The symbols of the new and the full moon, centred on ACentre.
void DrawMoonPhaseSymbol(QPainter& APainter, const QPointF& ACentre, qreal ARadius, bool AFull);
