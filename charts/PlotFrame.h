#pragma once
// The frame both chart pages draw their plot in: the plot with free margins
// for the axis labels, a row of labels below it and the legend under that;
// the grid lines with their labels, the lines across the plot, and the border
// with the axis title.
#include "charts/ChartStyle.h"

#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

class QColor;
class QFontMetricsF;
class QPainter;
class QPen;

inline constexpr qreal PlotGap = 6;

struct TPlotFrame {
    QRectF Plot;
    QRectF Legend;
};

// The room left free of the plot for labels and titles.
struct TPlotMargins {
    qreal Left;
    qreal Top;
    qreal Right;
};

// Lays out the plot in ASize within AMargins, with the label row below it
// and the legend of AItems flowing under that.
TPlotFrame LayOutPlot(const QFontMetricsF& AMetrics, const QSizeF& ASize,
                      const TPlotMargins& AMargins, const std::vector<TLegendItem>& AItems);

// A grid line across the plot at AY with ALabel right-aligned before the plot.
void DrawLevelLine(QPainter& APainter, const QRectF& APlot, qreal AY, const QString& ALabel,
                   const QPen& AGrid, const QColor& AText);
// A grid line down the plot at AX with its tick below the plot.
void DrawTimeLine(QPainter& APainter, const QRectF& APlot, qreal AX, const QPen& AGrid,
                  const QColor& AText);
// ALabel centred between AFromX and AToX in the row below the plot.
void DrawBelowPlot(QPainter& APainter, const QRectF& APlot, qreal AFromX, qreal AToX,
                   const QString& ALabel);
// A line down the plot at AX.
void DrawPlotLine(QPainter& APainter, const QRectF& APlot, qreal AX, const QPen& APen);
// A curve over its dark outline.
void DrawOutlinedCurve(QPainter& APainter, const QPolygonF& ALine, const QPen& APen);
// The plot's border, ATitle in ATitleArea (left, vertically centred) and the legend.
void DrawPlotFrame(QPainter& APainter, const TPlotFrame& AFrame, const QRectF& ATitleArea,
                   const QString& ATitle, const std::vector<TLegendItem>& AItems,
                   const QColor& AText);
