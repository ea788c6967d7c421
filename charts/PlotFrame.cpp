// Laying out and drawing the frame around a chart's plot.
#include "charts/PlotFrame.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

// The least size of the plot, so a tiny window draws nothing inverted.
constexpr qreal MinPlotSize = 10;

} // namespace

// Works from the bottom up: the label row, the legend and a last gap are taken off the height, and
// the plot gets the rest. The legend's height depends on the width because its items wrap, so it
// is measured first.
TPlotFrame LayOutPlot(const QFontMetricsF& AMetrics, const QSizeF& ASize,
                      const TPlotMargins& AMargins, const std::vector<TLegendItem>& AItems) {
    const qreal width = ASize.width() - AMargins.Left - AMargins.Right;
    const qreal legend = LegendHeight(AMetrics, width, AItems);
    const qreal labels = AMetrics.height() + 2 * PlotGap;
    // With a line height of 16 and a legend of 20, labels is 28 and bottom 54. In a height of 400
    // with a top margin of 30 the plot is 316 high and ends at 346; the legend runs from 374 to
    // 394, leaving 6 free.
    const qreal bottom = labels + legend + PlotGap;
    TPlotFrame frame;
    frame.Plot = QRectF(AMargins.Left, AMargins.Top, std::max(width, MinPlotSize),
                        std::max(ASize.height() - AMargins.Top - bottom, MinPlotSize));
    frame.Legend = QRectF(AMargins.Left, frame.Plot.bottom() + labels, width, legend);
    return frame;
}

void DrawLevelLine(QPainter& APainter, const QRectF& APlot, qreal AY, const QString& ALabel,
                   const QPen& AGrid, const QColor& AText) {
    // Measured for the painter's device, so the label box also fits when the target has another
    // resolution than the screen.
    const QFontMetricsF metrics(APainter.font(), APainter.device());
    APainter.setPen(AGrid);
    APainter.drawLine(QPointF(APlot.left(), AY), QPointF(APlot.right(), AY));
    APainter.setPen(AText);
    APainter.drawText(
        QRectF(0, AY - metrics.height() / 2, APlot.left() - PlotGap, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, ALabel);
}

void DrawTimeLine(QPainter& APainter, const QRectF& APlot, qreal AX, const QPen& AGrid,
                  const QColor& AText) {
    APainter.setPen(AGrid);
    APainter.drawLine(QPointF(AX, APlot.top()), QPointF(AX, APlot.bottom()));
    APainter.setPen(QPen(AText, 1));
    // The tick takes half the gap, so it ends before the label row that DrawBelowPlot starts a
    // whole gap below the plot.
    APainter.drawLine(QPointF(AX, APlot.bottom()), QPointF(AX, APlot.bottom() + PlotGap / 2));
}

// Sets no pen: the text takes the colour the painter holds, which a preceding DrawTimeLine leaves
// at its text colour.
void DrawBelowPlot(QPainter& APainter, const QRectF& APlot, qreal AFromX, qreal AToX,
                   const QString& ALabel) {
    const QFontMetricsF metrics(APainter.font(), APainter.device());
    APainter.drawText(QRectF(AFromX, APlot.bottom() + PlotGap, AToX - AFromX, metrics.height()),
                      Qt::AlignCenter, ALabel);
}

void DrawPlotLine(QPainter& APainter, const QRectF& APlot, qreal AX, const QPen& APen) {
    APainter.setPen(APen);
    APainter.drawLine(QPointF(AX, APlot.top()), QPointF(AX, APlot.bottom()));
}

void DrawOutlinedCurve(QPainter& APainter, const QPolygonF& ALine, const QPen& APen) {
    // The outline goes first, so that the curve's own pen covers its middle and only the rim stays
    // visible.
    APainter.setPen(CurveOutlinePen(APen));
    APainter.drawPolyline(ALine);
    APainter.setPen(APen);
    APainter.drawPolyline(ALine);
}

void DrawPlotFrame(QPainter& APainter, const TPlotFrame& AFrame, const QRectF& ATitleArea,
                   const QString& ATitle, const std::vector<TLegendItem>& AItems,
                   const QColor& AText) {
    // Without antialiasing the one pixel border stays sharp. The setting is not restored, so
    // smooth drawing has to come before this call.
    APainter.setRenderHint(QPainter::Antialiasing, false);
    APainter.setPen(QPen(AText, 1));
    // A brush left over from earlier drawing would fill the rectangle and hide the finished plot.
    APainter.setBrush(Qt::NoBrush);
    APainter.drawRect(AFrame.Plot);
    APainter.drawText(ATitleArea, Qt::AlignLeft | Qt::AlignVCenter, ATitle);
    DrawLegend(APainter, AFrame.Legend, AItems, AText);
}
