// Drawing the year chart, picking a day.
#include "charts/YearChart.h"

#include "charts/ChartStyle.h"
#include "charts/core/ChartAxes.h"
#include "charts/core/ChartTexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal Gap = 6;
constexpr qreal PhaseRadius = 5;
constexpr double SecondsPerHour = 3600;
constexpr int DaysPerWeek = 7;

struct TYearFrame {
    QRectF Plot;
    QRectF Phases; // the strip above the plot
    QRectF Legend;
    TLinearMap X; // column -> x of its left edge
    TLinearMap Y; // hours -> y
};

std::vector<TLegendItem> YearLegend() {
    std::vector<TLegendItem> items = SkyBandLegend();
    items.push_back({TLegendItem::TKind::lkLine,
                     QCoreApplication::translate("YearChart", "Tageslänge"),
                     {},
                     DayLengthPen()});
    items.push_back({TLegendItem::TKind::lkLine,
                     QCoreApplication::translate("YearChart", "Gewählter Tag"),
                     {},
                     ChosenTimePen()});
    items.push_back({TLegendItem::TKind::lkNewMoon,
                     QCoreApplication::translate("YearChart", "Neumond"),
                     {},
                     {}});
    items.push_back({TLegendItem::TKind::lkFullMoon,
                     QCoreApplication::translate("YearChart", "Vollmond"),
                     {},
                     {}});
    return items;
}

TYearFrame FrameOf(const TYearChartData& AData, const QFontMetricsF& AMetrics,
                   const QSizeF& ASize) {
    const qreal left =
        std::max(AMetrics.horizontalAdvance(QStringLiteral("24:00")),
                 AMetrics.horizontalAdvance(QCoreApplication::translate("YearChart", "Uhrzeit"))) +
        2 * Gap;
    const qreal right = Gap * 2;
    const qreal phases = 2 * PhaseRadius + 2 * Gap;
    const qreal legendWidth = ASize.width() - left - right;
    const qreal legend = LegendHeight(AMetrics, legendWidth, YearLegend());
    const qreal bottom = AMetrics.height() + 2 * Gap + legend + Gap;
    TYearFrame frame;
    frame.Phases = QRectF(left, Gap / 2, std::max<qreal>(ASize.width() - left - right, 10), phases);
    frame.Plot = QRectF(left, frame.Phases.bottom(), frame.Phases.width(),
                        std::max<qreal>(ASize.height() - frame.Phases.bottom() - bottom, 10));
    frame.Legend =
        QRectF(left, frame.Plot.bottom() + AMetrics.height() + 2 * Gap, legendWidth, legend);
    const double columns = std::max<double>(static_cast<double>(AData.Days.size()), 1);
    frame.X = {0, columns, frame.Plot.left(), frame.Plot.right()};
    frame.Y = {0, 24, frame.Plot.bottom(), frame.Plot.top()};
    return frame;
}

qreal ColumnCentre(const TYearFrame& AFrame, int AIndex) {
    return AFrame.X.Map(AIndex + 0.5);
}

void DrawColumns(QPainter& APainter, const TYearFrame& AFrame, const TYearChartData& AData) {
    for (std::size_t i = 0; i < AData.Days.size(); ++i) {
        const qreal x0 = AFrame.X.Map(static_cast<double>(i));
        const qreal x1 = AFrame.X.Map(static_cast<double>(i + 1));
        for (const TBandSpan& span : AData.Days[i].Bands) {
            const qreal yTop = AFrame.Y.Map(static_cast<double>(span.To) / SecondsPerHour);
            const qreal yBottom = AFrame.Y.Map(static_cast<double>(span.From) / SecondsPerHour);
            APainter.fillRect(QRectF(QPointF(x0, yTop), QPointF(x1, yBottom)),
                              SkyBandColor(span.Band));
        }
    }
}

void DrawGrid(QPainter& APainter, const TYearFrame& AFrame, const TYearChartData& AData,
              const QColor& AText) {
    const QFontMetricsF metrics(APainter.font(), APainter.device());
    const QRectF& plot = AFrame.Plot;
    for (int hour : HourTicks(plot.height(), metrics.height() * 1.6)) {
        const qreal y = AFrame.Y.Map(hour);
        APainter.setPen(QPen(QColor(255, 255, 255, 45), 1));
        APainter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        APainter.setPen(AText);
        APainter.drawText(QRectF(0, y - metrics.height() / 2, plot.left() - Gap, metrics.height()),
                          Qt::AlignRight | Qt::AlignVCenter,
                          QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
    }
    const std::vector<TMonthTick> months = MonthTicks(AData);
    for (std::size_t m = 0; m < months.size(); ++m) {
        const qreal x = AFrame.X.Map(months[m].DayIndex);
        const qreal next =
            m + 1 < months.size() ? AFrame.X.Map(months[m + 1].DayIndex) : plot.right();
        APainter.setPen(QPen(QColor(255, 255, 255, 45), 1));
        APainter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        APainter.setPen(QPen(AText, 1));
        APainter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + Gap / 2));
        APainter.drawText(QRectF(x, plot.bottom() + Gap, next - x, metrics.height()),
                          Qt::AlignCenter, months[m].Label);
    }
}

void DrawDayLength(QPainter& APainter, const TYearFrame& AFrame, const TYearChartData& AData) {
    QPolygonF line;
    for (std::size_t i = 0; i < AData.Days.size(); ++i) {
        const double hours = static_cast<double>(AData.Days[i].DayLength) / SecondsPerHour;
        line.append(QPointF(ColumnCentre(AFrame, static_cast<int>(i)), AFrame.Y.Map(hours)));
    }
    APainter.setPen(CurveOutlinePen(DayLengthPen()));
    APainter.drawPolyline(line);
    APainter.setPen(DayLengthPen());
    APainter.drawPolyline(line);
}

void DrawPhases(QPainter& APainter, const TYearFrame& AFrame, const TYearChartData& AData) {
    for (const TMoonPhaseMark& phase : AData.Phases) {
        const QPointF at(ColumnCentre(AFrame, phase.DayIndex), AFrame.Phases.center().y());
        DrawMoonPhaseSymbol(APainter, at, PhaseRadius, phase.Event == TMoonPhaseEvent::mpFullMoon);
    }
}

void DrawColumnLine(QPainter& APainter, const TYearFrame& AFrame, int AIndex, const QPen& APen) {
    const qreal x = ColumnCentre(AFrame, AIndex);
    APainter.setPen(APen);
    APainter.drawLine(QPointF(x, AFrame.Plot.top()), QPointF(x, AFrame.Plot.bottom()));
}

} // namespace

TYearChart::TYearChart(QWidget* AParent) : TChartView(AParent) {
    setObjectName(QStringLiteral("chYear"));
    setAccessibleName(
        QCoreApplication::translate("YearChart", "Jahresverlauf von Tag, Dämmerung und Nacht"));
}

void TYearChart::SetData(TYearChartData AData) {
    FData = std::move(AData);
    FCursor.reset();
    SummaryChanged();
    ChartChanged();
}

QString TYearChart::Summary() const {
    return YearSummary(FData);
}

void TYearChart::Render(QPainter& APainter, const QSizeF& ASize) const {
    const QColor text = palette().color(QPalette::WindowText);
    APainter.fillRect(QRectF(QPointF(0, 0), ASize), palette().color(QPalette::Window));
    if (FData.Days.empty())
        return;
    const TYearFrame frame =
        FrameOf(FData, QFontMetricsF(APainter.font(), APainter.device()), ASize);
    APainter.save();
    DrawColumns(APainter, frame, FData);
    DrawGrid(APainter, frame, FData, text);
    APainter.setRenderHint(QPainter::Antialiasing, true);
    APainter.setClipRect(frame.Plot);
    DrawDayLength(APainter, frame, FData);
    DrawColumnLine(APainter, frame, FData.ChosenIndex, ChosenTimePen());
    APainter.setClipping(false);
    DrawPhases(APainter, frame, FData);
    APainter.setRenderHint(QPainter::Antialiasing, false);
    APainter.setPen(QPen(text, 1));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawRect(frame.Plot);
    // The axis title beside the phases of the Moon, above the hours.
    APainter.drawText(QRectF(0, frame.Phases.top(), frame.Plot.left(), frame.Phases.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QCoreApplication::translate("YearChart", "Uhrzeit"));
    DrawLegend(APainter, frame.Legend, YearLegend(), text);
    APainter.restore();
}

void TYearChart::RenderCursor(QPainter& APainter, const QSizeF& ASize) const {
    if (!FCursor)
        return;
    const auto frame = FrameOf(FData, QFontMetricsF(APainter.font(), APainter.device()), ASize);
    APainter.setRenderHint(QPainter::Antialiasing, true);
    DrawColumnLine(APainter, frame, *FCursor, QPen(Qt::white, 1, Qt::DotLine));
}

QPointF TYearChart::PointAt(int AIndex) const {
    const TYearFrame frame = FrameOf(FData, QFontMetricsF(font(), this), QSizeF(size()));
    return {ColumnCentre(frame, AIndex), frame.Y.Map(YearRecordHour)};
}

std::optional<int> TYearChart::IndexAt(const QPointF& APoint) const {
    const TYearFrame frame = FrameOf(FData, QFontMetricsF(font(), this), QSizeF(size()));
    if (FData.Days.empty() || !frame.Plot.contains(APoint))
        return std::nullopt;
    const int index = static_cast<int>(std::floor(frame.X.Unmap(APoint.x())));
    return std::clamp(index, 0, static_cast<int>(FData.Days.size()) - 1);
}

void TYearChart::MoveCursor(int AIndex) {
    if (FData.Days.empty())
        return;
    FCursor = std::clamp(AIndex, 0, static_cast<int>(FData.Days.size()) - 1);
    update();
    ShowCursorTip(PointAt(*FCursor), YearToolTip(FData, *FCursor));
}

void TYearChart::mouseMoveEvent(QMouseEvent* AEvent) {
    if (const auto index = IndexAt(AEvent->position())) {
        MoveCursor(*index);
        return;
    }
    FCursor.reset();
    QToolTip::hideText();
    update();
}

void TYearChart::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    if (const auto index = IndexAt(AEvent->position()))
        emit DateActivated(FData.Days[static_cast<std::size_t>(*index)].Date);
}

void TYearChart::leaveEvent(QEvent* AEvent) {
    FCursor.reset();
    update();
    TChartView::leaveEvent(AEvent);
}

void TYearChart::keyPressEvent(QKeyEvent* AEvent) {
    const int now = FCursor.value_or(FData.ChosenIndex);
    switch (AEvent->key()) {
    case Qt::Key_Left:
        MoveCursor(now - 1);
        break;
    case Qt::Key_Right:
        MoveCursor(now + 1);
        break;
    case Qt::Key_PageUp:
        MoveCursor(now - DaysPerWeek);
        break;
    case Qt::Key_PageDown:
        MoveCursor(now + DaysPerWeek);
        break;
    case Qt::Key_Home:
        MoveCursor(0);
        break;
    case Qt::Key_End:
        MoveCursor(static_cast<int>(FData.Days.size()) - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FCursor)
            emit DateActivated(FData.Days[static_cast<std::size_t>(*FCursor)].Date);
        break;
    default:
        TChartView::keyPressEvent(AEvent);
    }
}
