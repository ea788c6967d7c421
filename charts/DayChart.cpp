// Drawing the day chart and moving its cursor.
#include "charts/DayChart.h"

#include "charts/ChartStyle.h"
#include "charts/core/ChartAxes.h"
#include "charts/core/ChartTexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 SecondsPerMinute = 60;
constexpr qint64 SecondsPerHour = 3600;
constexpr qreal Gap = 6;
constexpr qreal MarkRadius = 4;

// Where everything goes at one size: the plot, its two maps, the legend.
struct TDayFrame {
    QRectF Plot;
    QRectF Legend;
    TLinearMap X; // seconds -> x
    TLinearMap Y; // degrees -> y
    TAxisRange Range;
};

std::vector<TLegendItem> DayLegend() {
    std::vector<TLegendItem> items = SkyBandLegend();
    items.push_back({TLegendItem::TKind::lkLine,
                     QCoreApplication::translate("DayChart", "Sonne"),
                     {},
                     SunCurvePen()});
    items.push_back({TLegendItem::TKind::lkLine,
                     QCoreApplication::translate("DayChart", "Mond"),
                     {},
                     MoonCurvePen()});
    items.push_back({TLegendItem::TKind::lkLine,
                     QCoreApplication::translate("DayChart", "Horizont"),
                     {},
                     HorizonPen()});
    items.push_back({TLegendItem::TKind::lkLine,
                     QCoreApplication::translate("DayChart", "Gewählte Zeit"),
                     {},
                     ChosenTimePen()});
    return items;
}

TDayFrame FrameOf(const TDayChartData& AData, const QFontMetricsF& metrics, const QSizeF& ASize) {
    const qreal left = metrics.horizontalAdvance(QStringLiteral("−90°")) + 2 * Gap;
    const qreal right = metrics.horizontalAdvance(QStringLiteral("24:00")) / 2 + Gap;
    // Room for the axis title above the highest altitude label.
    const qreal top = metrics.height() * 1.5 + Gap;
    const qreal legendWidth = ASize.width() - left - right;
    const qreal legend = LegendHeight(metrics, legendWidth, DayLegend());
    const qreal bottom = metrics.height() + 2 * Gap + legend + Gap;
    TDayFrame frame;
    frame.Plot = QRectF(left, top, std::max<qreal>(ASize.width() - left - right, 10),
                        std::max<qreal>(ASize.height() - top - bottom, 10));
    frame.Legend =
        QRectF(left, frame.Plot.bottom() + metrics.height() + 2 * Gap, legendWidth, legend);
    frame.Range = AltitudeRange(AData);
    frame.X = {0, static_cast<double>(std::max<qint64>(AData.Day().Seconds(), 1)),
               frame.Plot.left(), frame.Plot.right()};
    frame.Y = {frame.Range.Min, frame.Range.Max, frame.Plot.bottom(), frame.Plot.top()};
    return frame;
}

void DrawBands(QPainter& APainter, const TDayFrame& AFrame, const TDayChartData& AData) {
    for (const TBandSpan& span : AData.Bands) {
        const qreal x0 = AFrame.X.Map(static_cast<double>(span.From));
        const qreal x1 = AFrame.X.Map(static_cast<double>(span.To));
        APainter.fillRect(QRectF(x0, AFrame.Plot.top(), x1 - x0, AFrame.Plot.height()),
                          SkyBandColor(span.Band));
    }
}

void DrawGrid(QPainter& APainter, const TDayFrame& AFrame, const TDayChartData& AData,
              const QColor& AText) {
    const QFontMetricsF metrics(APainter.font(), APainter.device());
    const QRectF& plot = AFrame.Plot;
    APainter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    const std::vector<double> altitudes =
        AltitudeTicks(AFrame.Range, plot.height(), metrics.height() * 1.6);
    for (double alt : altitudes) {
        const qreal y = AFrame.Y.Map(alt);
        APainter.setPen(QPen(QColor(255, 255, 255, alt == 0 ? 0 : 40), 1));
        APainter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        APainter.setPen(AText);
        const QString label = QStringLiteral("%1°")
                                  .arg(static_cast<int>(alt))
                                  .replace(QLatin1Char('-'), QChar(0x2212));
        APainter.drawText(QRectF(0, y - metrics.height() / 2, plot.left() - Gap, metrics.height()),
                          Qt::AlignRight | Qt::AlignVCenter, label);
    }
    const std::vector<TTimeTick> ticks =
        DayTimeTicks(AData.Day(), plot.width(), metrics.horizontalAdvance(QStringLiteral("00:00")));
    for (const TTimeTick& tick : ticks) {
        const qreal x = AFrame.X.Map(static_cast<double>(tick.Seconds));
        APainter.setPen(QPen(QColor(255, 255, 255, tick.Label.isEmpty() ? 20 : 45), 1));
        APainter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        APainter.setPen(QPen(AText, 1));
        APainter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + Gap / 2));
        if (!tick.Label.isEmpty()) {
            const qreal w = metrics.horizontalAdvance(tick.Label);
            APainter.drawText(QRectF(x - w / 2 - 2, plot.bottom() + Gap, w + 4, metrics.height()),
                              Qt::AlignCenter, tick.Label);
        }
    }
}

QPolygonF CurveOf(const TDayFrame& AFrame, const TDayChartData& AData, double TDaySample::*AValue) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(AData.Samples.size()));
    for (const TDaySample& s : AData.Samples)
        line.append(QPointF(AFrame.X.Map(static_cast<double>(s.Seconds)), AFrame.Y.Map(s.*AValue)));
    return line;
}

void DrawCurve(QPainter& APainter, const QPolygonF& ALine, const QPen& APen) {
    APainter.setPen(CurveOutlinePen(APen));
    APainter.drawPolyline(ALine);
    APainter.setPen(APen);
    APainter.drawPolyline(ALine);
}

bool IsTwilight(TChartEvent AEvent) {
    return !IsMoonEvent(AEvent) && AEvent != TChartEvent::ceSunRise &&
           AEvent != TChartEvent::ceSunSet && AEvent != TChartEvent::ceSunTransit;
}

void DrawMark(QPainter& APainter, const QPointF& AAt, TChartEvent AEvent) {
    APainter.setPen(QPen(QColor(0, 0, 0, 200), 1.2));
    if (IsMoonEvent(AEvent)) {
        APainter.setBrush(MoonCurvePen().color());
        APainter.drawEllipse(AAt, MarkRadius, MarkRadius);
    } else if (IsTwilight(AEvent)) {
        const qreal r = MarkRadius - 0.5;
        APainter.setBrush(SunCurvePen().color());
        APainter.drawPolygon(QPolygonF({AAt + QPointF(0, -r), AAt + QPointF(r, 0),
                                        AAt + QPointF(0, r), AAt + QPointF(-r, 0)}));
    } else {
        APainter.setBrush(SunCurvePen().color());
        APainter.drawEllipse(AAt, MarkRadius + 0.5, MarkRadius + 0.5);
    }
}

QString MarkLabel(const TDayMark& AMark) {
    const QString time = ShortTimeText(AMark.Hours);
    switch (AMark.Event) {
    case TChartEvent::ceSunRise:
    case TChartEvent::ceMoonRise:
        return QStringLiteral("↑ ") + time;
    case TChartEvent::ceSunSet:
    case TChartEvent::ceMoonSet:
        return QStringLiteral("↓ ") + time;
    default:
        return time;
    }
}

// Rise and set first, then transits, then the twilights from the brightest.
int LabelRank(TChartEvent AEvent) {
    switch (AEvent) {
    case TChartEvent::ceSunRise:
    case TChartEvent::ceSunSet:
        return 0;
    case TChartEvent::ceMoonRise:
    case TChartEvent::ceMoonSet:
        return 1;
    case TChartEvent::ceSunTransit:
    case TChartEvent::ceMoonTransit:
        return 2;
    case TChartEvent::ceCivilMorning:
    case TChartEvent::ceCivilEvening:
        return 3;
    case TChartEvent::ceNauticalMorning:
    case TChartEvent::ceNauticalEvening:
        return 4;
    case TChartEvent::ceAstronomicalMorning:
    case TChartEvent::ceAstronomicalEvening:
        return 5;
    }
    return 6;
}

void DrawMarks(QPainter& APainter, const TDayFrame& AFrame, const TDayChartData& AData) {
    std::vector<TDayMark> marks = AData.Marks;
    std::stable_sort(marks.begin(), marks.end(), [](const TDayMark& a, const TDayMark& b) {
        return LabelRank(a.Event) < LabelRank(b.Event);
    });
    std::vector<TLabelRequest> requests;
    for (const TDayMark& mark : marks) {
        const QPointF at(AFrame.X.Map(static_cast<double>(mark.Seconds)), AFrame.Y.Map(mark.Alt));
        DrawMark(APainter, at, mark.Event);
        requests.push_back({at, PlateTextSize(APainter, MarkLabel(mark))});
    }
    const std::vector<QRectF> places = PlaceLabels(requests, AFrame.Plot);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (!places[i].isEmpty())
            DrawPlateText(APainter, places[i], MarkLabel(marks[i]));
    }
}

void DrawStateTexts(QPainter& APainter, const TDayFrame& AFrame, const QStringList& ATexts) {
    qreal y = AFrame.Plot.top() + Gap;
    for (const QString& text : ATexts) {
        const QSizeF size = PlateTextSize(APainter, text);
        DrawPlateText(APainter, QRectF(QPointF(AFrame.Plot.left() + Gap, y), size), text);
        y += size.height() + 2;
    }
}

void DrawVerticalLine(QPainter& APainter, const TDayFrame& AFrame, qint64 ASeconds,
                      const QPen& APen) {
    const qreal x = AFrame.X.Map(static_cast<double>(ASeconds));
    APainter.setPen(APen);
    APainter.drawLine(QPointF(x, AFrame.Plot.top()), QPointF(x, AFrame.Plot.bottom()));
}

} // namespace

TDayChart::TDayChart(QWidget* AParent) : TChartView(AParent) {
    setObjectName(QStringLiteral("chDay"));
    setAccessibleName(QCoreApplication::translate("DayChart", "Tagesverlauf von Sonne und Mond"));
}

void TDayChart::SetData(TDayChartData AData) {
    FData = std::move(AData);
    FCursor.reset();
    SummaryChanged();
    ChartChanged();
}

QString TDayChart::Summary() const {
    if (FData.Samples.empty())
        return {};
    return DaySummary(FData);
}

void TDayChart::Render(QPainter& APainter, const QSizeF& ASize) const {
    const QColor text = palette().color(QPalette::WindowText);
    APainter.fillRect(QRectF(QPointF(0, 0), ASize), palette().color(QPalette::Window));
    if (FData.Samples.empty())
        return;
    const QFontMetricsF metrics(APainter.font(), APainter.device());
    const TDayFrame frame = FrameOf(FData, metrics, ASize);
    APainter.save();
    DrawBands(APainter, frame, FData);
    DrawGrid(APainter, frame, FData, text);
    APainter.setRenderHint(QPainter::Antialiasing, true);
    APainter.setClipRect(frame.Plot);
    const qreal horizon = frame.Y.Map(FData.SunHorizon);
    APainter.setPen(HorizonPen());
    APainter.drawLine(QPointF(frame.Plot.left(), horizon), QPointF(frame.Plot.right(), horizon));
    DrawVerticalLine(APainter, frame, FData.ChosenSeconds, ChosenTimePen());
    DrawCurve(APainter, CurveOf(frame, FData, &TDaySample::MoonAlt), MoonCurvePen());
    DrawCurve(APainter, CurveOf(frame, FData, &TDaySample::SunAlt), SunCurvePen());
    DrawMarks(APainter, frame, FData);
    DrawStateTexts(APainter, frame, DayStateTexts(FData.Record()));
    APainter.setClipping(false);
    APainter.setPen(QPen(text, 1));
    APainter.setBrush(Qt::NoBrush);
    APainter.setRenderHint(QPainter::Antialiasing, false);
    APainter.drawRect(frame.Plot);
    APainter.drawText(QRectF(0, 0, ASize.width(), frame.Plot.top() - metrics.height() / 2),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QCoreApplication::translate("DayChart", "Höhe"));
    DrawLegend(APainter, frame.Legend, DayLegend(), text);
    APainter.restore();
}

void TDayChart::RenderCursor(QPainter& APainter, const QSizeF& ASize) const {
    if (!FCursor)
        return;
    const auto frame = FrameOf(FData, QFontMetricsF(APainter.font(), APainter.device()), ASize);
    APainter.setRenderHint(QPainter::Antialiasing, true);
    DrawVerticalLine(APainter, frame, *FCursor, QPen(Qt::white, 1, Qt::DotLine));
}

QPointF TDayChart::PointAt(qint64 ASeconds) const {
    const TDayFrame frame = FrameOf(FData, QFontMetricsF(font(), this), QSizeF(size()));
    const double alt =
        SampleValueAt(FData.Samples, &TDaySample::SunAlt, static_cast<double>(ASeconds));
    return {frame.X.Map(static_cast<double>(ASeconds)),
            frame.Y.Map(std::clamp(alt, frame.Range.Min, frame.Range.Max))};
}

void TDayChart::MoveCursor(qint64 ASeconds) {
    if (FData.Samples.empty())
        return;
    FCursor = std::clamp(ASeconds, qint64(0), FData.Day().Seconds());
    update();
    ShowCursorTip(PointAt(*FCursor), DayToolTip(FData, *FCursor));
}

void TDayChart::mouseMoveEvent(QMouseEvent* AEvent) {
    if (FData.Samples.empty())
        return;
    const TDayFrame frame = FrameOf(FData, QFontMetricsF(font(), this), QSizeF(size()));
    const QPointF at = AEvent->position();
    if (!frame.Plot.contains(at)) {
        FCursor.reset();
        QToolTip::hideText();
        update();
        return;
    }
    const auto seconds = std::llround(frame.X.Unmap(at.x()) / SecondsPerMinute) * SecondsPerMinute;
    MoveCursor(seconds);
}

void TDayChart::leaveEvent(QEvent* AEvent) {
    FCursor.reset();
    update();
    TChartView::leaveEvent(AEvent);
}

void TDayChart::keyPressEvent(QKeyEvent* AEvent) {
    const qint64 now = FCursor.value_or(FData.ChosenSeconds);
    switch (AEvent->key()) {
    case Qt::Key_Left:
        MoveCursor(now - DaySampleStep);
        break;
    case Qt::Key_Right:
        MoveCursor(now + DaySampleStep);
        break;
    case Qt::Key_PageUp:
        MoveCursor(now - SecondsPerHour);
        break;
    case Qt::Key_PageDown:
        MoveCursor(now + SecondsPerHour);
        break;
    case Qt::Key_Home:
        MoveCursor(0);
        break;
    case Qt::Key_End:
        MoveCursor(FData.Day().Seconds());
        break;
    default:
        TChartView::keyPressEvent(AEvent);
    }
}
