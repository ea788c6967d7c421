// Drawing the year chart, picking a day.
#include "charts/YearChart.h"

#include "charts/ChartStyle.h"
#include "charts/PlotFrame.h"
#include "charts/core/ChartAxes.h"
#include "charts/core/ChartTexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal PhaseRadius = 5;
constexpr double SecondsPerHour = 3600;
constexpr int DaysPerWeek = 7;
// The least room between two month names.
constexpr qreal MonthLabelRoom = 4;

// FrameOf builds this for painting as well as for the mouse and the cursor, so a column is found
// where it was drawn.
struct TYearFrame : TPlotFrame {
    QRectF Phases; // the strip above the plot
    TLinearMap X;  // column -> x of its left edge
    TLinearMap Y;  // hours -> y
};

// LayOutPlot measures this list and DrawPlotFrame draws it. Both must get the same items, or the
// legend would not match the room reserved for it.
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
    // The margin fits the wider of the highest hour label and the axis title, since both stand
    // left of the plot.
    const qreal left =
        std::max(AMetrics.horizontalAdvance(QStringLiteral("24:00")),
                 AMetrics.horizontalAdvance(QCoreApplication::translate("YearChart", "Uhrzeit"))) +
        2 * PlotGap;
    const qreal right = PlotGap * 2;
    const qreal phasesTop = PlotGap / 2;
    // The strip holds the symbols and the axis title in one line; the label
    // of 24:00 reaches half a line above the plot, below the strip.
    const qreal phases = std::max(2 * PhaseRadius + 2 * PlotGap, AMetrics.height() + PlotGap);
    // With a line height of 16 the strip is 22 high, the larger of 10 + 12 and 16 + 6, and the
    // plot starts at 3 + 22 + 8 = 33. Above that line height the text sets the strip's height
    // instead of the symbols.
    const qreal top = phasesTop + phases + AMetrics.height() / 2;
    TYearFrame frame;
    // Assigns only the base part; the strip and the two scales are filled in below, as they depend
    // on the finished plot.
    static_cast<TPlotFrame&>(frame) = LayOutPlot(AMetrics, ASize, {left, top, right}, YearLegend());
    frame.Phases = QRectF(left, phasesTop, frame.Plot.width(), phases);
    // An empty year still counts as one column, so the scale never covers a range of zero.
    const double columns = std::max<double>(static_cast<double>(AData.Days.size()), 1);
    frame.X = {0, columns, frame.Plot.left(), frame.Plot.right()};
    // The target runs from bottom to top because y grows downwards on the screen: hour 0 lies on
    // the lower edge and hour 24 on the upper one.
    frame.Y = {0, 24, frame.Plot.bottom(), frame.Plot.top()};
    return frame;
}

qreal ColumnCentre(const TYearFrame& AFrame, int AIndex) {
    // X maps to a column's left edge, so half a column is added. With columns 2 wide, index 10
    // begins 20 right of the plot's edge and has its centre at 21.
    return AFrame.X.Map(AIndex + 0.5);
}

void DrawColumns(QPainter& APainter, const TYearFrame& AFrame, const TYearChartData& AData) {
    for (std::size_t i = 0; i < AData.Days.size(); ++i) {
        const qreal x0 = AFrame.X.Map(static_cast<double>(i));
        // The right edge is computed as the next column's left edge, not as x0 plus a width, so
        // neighbours meet without gaps from rounding.
        const qreal x1 = AFrame.X.Map(static_cast<double>(i + 1));
        for (const TBandSpan& span : AData.Days[i].Bands) {
            // The later end of a span is the upper edge, as hours grow upwards. Spans are in
            // seconds: 21600 becomes hour 6, a quarter of the way up.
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
    for (int hour : HourTicks(plot.height(), metrics.height() * 1.6))
        DrawLevelLine(APainter, plot, AFrame.Y.Map(hour),
                      QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')), GridPen(45),
                      AText);
    const std::vector<TMonthTick> months = MonthTicks(AData);
    // A month ends where the next one begins; the last has no successor and ends at the plot's
    // right edge.
    const auto monthEnd = [&](std::size_t m) {
        return m + 1 < months.size() ? AFrame.X.Map(months[m + 1].DayIndex) : plot.right();
    };
    // The narrowest month and the widest name are gathered over the whole year first, so that one
    // step suits all months and the names stay evenly spaced.
    qreal narrowest = plot.width();
    qreal widest = 0;
    for (std::size_t m = 0; m < months.size(); ++m) {
        narrowest = std::min(narrowest, monthEnd(m) - AFrame.X.Map(months[m].DayIndex));
        widest = std::max(widest, metrics.horizontalAdvance(months[m].Label));
    }
    // The step is used as a divisor below, so it must not be 0.
    const int step = MonthLabelStep(narrowest, widest + MonthLabelRoom);
    for (std::size_t m = 0; m < months.size(); ++m) {
        const qreal x = AFrame.X.Map(months[m].DayIndex);
        DrawTimeLine(APainter, plot, x, GridPen(45), AText);
        // Only the name is skipped; the month's line and tick are already drawn. With a step of 2
        // the months at index 0, 2, 4 and so on are named.
        if (m % static_cast<std::size_t>(step) != 0)
            continue;
        // A name that has months of its own around it may reach into them.
        const qreal centre = (x + monthEnd(m)) / 2;
        // For a month 30 wide and a widest name of 36, half is (36 + 4) / 2 = 20 around a centre
        // at 15, so the box reaches 5 into each neighbour.
        const qreal half = std::max(monthEnd(m) - x, widest + MonthLabelRoom) / 2;
        DrawBelowPlot(APainter, plot, centre - half, centre + half, months[m].Label);
    }
}

// The curve shares the hour scale but shows a duration, not a time of day: 43200 seconds are 12
// hours and lie at half the plot's height.
void DrawDayLength(QPainter& APainter, const TYearFrame& AFrame, const TYearChartData& AData) {
    QPolygonF line;
    for (std::size_t i = 0; i < AData.Days.size(); ++i) {
        const double hours = static_cast<double>(AData.Days[i].DayLength) / SecondsPerHour;
        line.append(QPointF(ColumnCentre(AFrame, static_cast<int>(i)), AFrame.Y.Map(hours)));
    }
    DrawOutlinedCurve(APainter, line, DayLengthPen());
}

void DrawPhases(QPainter& APainter, const TYearFrame& AFrame, const TYearChartData& AData) {
    for (const TMoonPhaseMark& phase : AData.Phases) {
        const QPointF at(ColumnCentre(AFrame, phase.DayIndex), AFrame.Phases.center().y());
        DrawMoonPhaseSymbol(APainter, at, PhaseRadius, phase.Event == TMoonPhaseEvent::mpFullMoon);
    }
}

} // namespace

TYearChart::TYearChart(QWidget* AParent) : TChartView(AParent) {
    setObjectName(QStringLiteral("chYear"));
    setAccessibleName(
        QCoreApplication::translate("YearChart", "Jahresverlauf von Tag, Dämmerung und Nacht"));
}

void TYearChart::SetData(TYearChartData AData) {
    // The new data must be in place before DataChanged, because the overrides that describe and
    // draw the chart read FData.
    FData = std::move(AData);
    DataChanged();
}

bool TYearChart::HasData() const {
    return !FData.Days.empty();
}

QString TYearChart::Summary() const {
    return YearSummary(FData);
}

// The order is the stacking: columns, grid, day length, chosen day, phases, then the border. The
// filled columns would cover anything drawn before them.
void TYearChart::RenderChart(QPainter& APainter, const QSizeF& ASize) const {
    const QColor text = palette().color(QPalette::WindowText);
    const TYearFrame frame =
        FrameOf(FData, QFontMetricsF(APainter.font(), APainter.device()), ASize);
    DrawColumns(APainter, frame, FData);
    DrawGrid(APainter, frame, FData, text);
    APainter.setRenderHint(QPainter::Antialiasing, true);
    // Keeps the curve and the chosen day's line, with their pen widths, inside the plot. Clipping
    // has to end before the phases, whose strip lies above the plot.
    APainter.setClipRect(frame.Plot);
    DrawDayLength(APainter, frame, FData);
    DrawPlotLine(APainter, frame.Plot, ColumnCentre(frame, FData.ChosenIndex), ChosenTimePen());
    APainter.setClipping(false);
    DrawPhases(APainter, frame, FData);
    // The axis title beside the phases of the Moon, above the hours.
    DrawPlotFrame(APainter, frame,
                  QRectF(0, frame.Phases.top(), frame.Plot.left(), frame.Phases.height()),
                  QCoreApplication::translate("YearChart", "Uhrzeit"), YearLegend(), text);
}

QRectF TYearChart::PlotArea() const {
    // Uses the widget's own font and size, whereas RenderChart lays out for the painter and the
    // size it is given.
    return FrameOf(FData, QFontMetricsF(font(), this), QSizeF(size())).Plot;
}

TChartView::TCursorTrack TYearChart::CursorTrack() const {
    // The last place is the last day's index, which is -1 for an empty year.
    return {static_cast<qint64>(FData.Days.size()) - 1, 1, DaysPerWeek, FData.ChosenIndex};
}

qint64 TYearChart::CursorPlaceAt(qreal AX) const {
    const TYearFrame frame = FrameOf(FData, QFontMetricsF(font(), this), QSizeF(size()));
    // Rounding down gives the column under AX, so both 10.1 and 10.9 are day 10. A cast alone
    // would turn -0.3, just left of the plot, into day 0 instead of -1.
    return static_cast<qint64>(std::floor(frame.X.Unmap(AX)));
}

QPointF TYearChart::PointAt(int AIndex) const {
    const TYearFrame frame = FrameOf(FData, QFontMetricsF(font(), this), QSizeF(size()));
    // The height is the same for each day, at the fixed YearRecordHour; only x depends on the
    // index.
    return {ColumnCentre(frame, AIndex), frame.Y.Map(YearRecordHour)};
}

QPointF TYearChart::CursorPoint(qint64 APlace) const {
    return PointAt(static_cast<int>(APlace));
}

QString TYearChart::CursorTip(qint64 APlace) const {
    return YearToolTip(FData, static_cast<int>(APlace));
}

std::optional<int> TYearChart::CursorIndex() const {
    if (const auto place = Cursor())
        return static_cast<int>(*place);
    return std::nullopt;
}

// The index is not checked here, so callers must pass the place of an existing day.
void TYearChart::ActivateDay(qint64 AIndex) {
    emit DateActivated(FData.Days[static_cast<std::size_t>(AIndex)].Date);
}

void TYearChart::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    // A double-click that yields no place, such as one off the days, is ignored.
    if (const auto index = CursorPlaceUnder(AEvent->position()))
        ActivateDay(*index);
}

void TYearChart::keyPressEvent(QKeyEvent* AEvent) {
    // Key_Enter is the one on the number pad. Other keys go to the base class.
    const bool activate = AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter;
    if (!activate) {
        TChartView::keyPressEvent(AEvent);
        return;
    }
    // Without a cursor Return does nothing, as there is no day to choose.
    if (const auto index = Cursor())
        ActivateDay(*index);
}
