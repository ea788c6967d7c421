// Drawing the day chart and moving its cursor.
#include "charts/DayChart.h"

#include "charts/ChartStyle.h"
#include "charts/PlotFrame.h"
#include "charts/core/ChartAxes.h"
#include "charts/core/ChartTexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// Draws the altitudes of sun and moon over one day and answers the base class's questions about
// the cursor. FrameOf works out the plot, the altitude range and the two maps from data, font and
// size; drawing and cursor methods each call it afresh, so no layout is kept that could go stale.
// Both sides agree only while they use the same font and size. RenderChart then paints from back
// to front: bands, grid, horizon, chosen time, curves, marks with labels, state texts and last the
// frame with the legend.
constexpr qint64 SecondsPerMinute = 60;
constexpr qint64 SecondsPerHour = 3600;
constexpr qreal MarkRadius = 4;

// Where everything goes at one size: the plot, its two maps, the legend.
struct TDayFrame : TPlotFrame {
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
    // The left margin holds the widest altitude label with a gap on both sides of it.
    const qreal left = metrics.horizontalAdvance(QStringLiteral("−90°")) + 2 * PlotGap;
    // The last time label is centred on the plot's right edge, so half of it sticks out.
    const qreal right = metrics.horizontalAdvance(QStringLiteral("24:00")) / 2 + PlotGap;
    // Room for the axis title above the highest altitude label.
    const qreal top = metrics.height() * 1.5 + PlotGap;
    TDayFrame frame;
    // Fills just the base part. The maps below need the plot's edges and must come after it.
    static_cast<TPlotFrame&>(frame) = LayOutPlot(metrics, ASize, {left, top, right}, DayLegend());
    frame.Range = AltitudeRange(AData);
    // At least one second, so that a day of length 0 does not give the map an empty range to
    // divide by.
    frame.X = {0, static_cast<double>(std::max<qint64>(AData.Day().Seconds(), 1)),
               frame.Plot.left(), frame.Plot.right()};
    // Bottom comes before top because y grows downwards: with −90 to 90 on a plot from y 400 up to
    // 40, 0° lies at 220.
    frame.Y = {frame.Range.Min, frame.Range.Max, frame.Plot.bottom(), frame.Plot.top()};
    return frame;
}

void DrawBands(QPainter& APainter, const TDayFrame& AFrame, const TDayChartData& AData) {
    for (const TBandSpan& span : AData.Bands) {
        const qreal x0 = AFrame.X.Map(static_cast<double>(span.From));
        // Neighbouring spans that share a time share an x as well, since both edges go through the
        // same map.
        const qreal x1 = AFrame.X.Map(static_cast<double>(span.To));
        APainter.fillRect(QRectF(x0, AFrame.Plot.top(), x1 - x0, AFrame.Plot.height()),
                          SkyBandColor(span.Band));
    }
}

void DrawGrid(QPainter& APainter, const TDayFrame& AFrame, const TDayChartData& AData,
              const QColor& AText) {
    const QFontMetricsF metrics(APainter.font(), APainter.device());
    const QRectF& plot = AFrame.Plot;
    // The ticks are chosen for the plot's height and 1.6 text heights, which is 24 for a text 15
    // high.
    const std::vector<double> altitudes =
        AltitudeTicks(AFrame.Range, plot.height(), metrics.height() * 1.6);
    for (double alt : altitudes) {
        // The horizon line stands near 0°; a grid line there would blur it.
        const QString label = QStringLiteral("%1°")
                                  .arg(static_cast<int>(alt))
                                  .replace(QLatin1Char('-'), QChar(0x2212));
        // An alpha of 0 makes the line at 0° invisible, while its label is still passed on.
        DrawLevelLine(APainter, plot, AFrame.Y.Map(alt), label, GridPen(alt == 0 ? 0 : 40), AText);
    }
    const std::vector<TTimeTick> ticks =
        DayTimeTicks(AData.Day(), plot.width(), metrics.horizontalAdvance(QStringLiteral("00:00")));
    for (const TTimeTick& tick : ticks) {
        const qreal x = AFrame.X.Map(static_cast<double>(tick.Seconds));
        // Ticks without a label get a fainter line, so the labelled times stand out.
        DrawTimeLine(APainter, plot, x, GridPen(tick.Label.isEmpty() ? 20 : 45), AText);
        if (!tick.Label.isEmpty()) {
            const qreal w = metrics.horizontalAdvance(tick.Label);
            // Centred on the line with 2 to spare on each side: a label 30 wide at x 100 gets the
            // span from 83 to 117.
            DrawBelowPlot(APainter, plot, x - w / 2 - 2, x + w / 2 + 2, tick.Label);
        }
    }
}

// AValue picks the field, so sun and moon share one loop and lie on the same axes. Samples beyond
// the altitude range are not cut here; the clip in RenderChart takes care of them.
QPolygonF CurveOf(const TDayFrame& AFrame, const TDayChartData& AData, double TDaySample::*AValue) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(AData.Samples.size()));
    for (const TDaySample& s : AData.Samples)
        line.append(QPointF(AFrame.X.Map(static_cast<double>(s.Seconds)), AFrame.Y.Map(s.*AValue)));
    return line;
}

// Defined by exclusion: an event added to the enum counts as a twilight here unless it is a moon
// event or is named below.
bool IsTwilight(TChartEvent AEvent) {
    return !IsMoonEvent(AEvent) && AEvent != TChartEvent::ceSunRise &&
           AEvent != TChartEvent::ceSunSet && AEvent != TChartEvent::ceSunTransit;
}

// The shape tells the kind: a circle in the moon's colour, a diamond for twilights, a slightly
// larger circle for the sun's rise, set and transit. Pen and brush stay changed afterwards, so the
// next drawing step must set its own.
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

// Called once to measure and once to draw; both calls must give the same text, or the plate would
// not fit. Transits and twilights show the bare time.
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
    // There is no default branch, so a compiler that checks enum switches can point out an event
    // without a rank.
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
    // An event not listed above ranks behind all the others.
    return 6;
}

// The event labels keep clear of ATaken.
void DrawMarks(QPainter& APainter, const TDayFrame& AFrame, const TDayChartData& AData,
               const std::vector<QRectF>& ATaken) {
    std::vector<TDayMark> marks = AData.Marks;
    // Stable, so marks of equal rank keep the order they have in the data.
    std::stable_sort(marks.begin(), marks.end(), [](const TDayMark& a, const TDayMark& b) {
        return LabelRank(a.Event) < LabelRank(b.Event);
    });
    std::vector<TLabelRequest> requests;
    for (const TDayMark& mark : marks) {
        const QPointF at(AFrame.X.Map(static_cast<double>(mark.Seconds)), AFrame.Y.Map(mark.Alt));
        // The marks are all drawn in this loop and the labels in the next, so no mark is painted
        // over a plate.
        DrawMark(APainter, at, mark.Event);
        requests.push_back({at, PlateTextSize(APainter, MarkLabel(mark))});
    }
    // The result is read by the index of the mark, so marks and requests must keep the same order
    // from here on.
    const std::vector<QRectF> places = PlaceLabels(requests, AFrame.Plot, ATaken);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // An empty rectangle means that no place was found; the mark then stands without its
        // label.
        if (!places[i].isEmpty())
            DrawPlateText(APainter, places[i], MarkLabel(marks[i]));
    }
}

// The state texts one under the other at the plot's top left.
std::vector<QRectF> StateTextPlaces(const QPainter& APainter, const TDayFrame& AFrame,
                                    const QStringList& ATexts) {
    // Gives one place per text in the same order, which RenderChart relies on. With plates 18 high
    // the tops lie 20 apart.
    std::vector<QRectF> places;
    qreal y = AFrame.Plot.top() + PlotGap;
    for (const QString& text : ATexts) {
        const QSizeF size = PlateTextSize(APainter, text);
        places.emplace_back(QPointF(AFrame.Plot.left() + PlotGap, y), size);
        y += size.height() + 2;
    }
    return places;
}

qreal XOf(const TDayFrame& AFrame, qint64 ASeconds) {
    return AFrame.X.Map(static_cast<double>(ASeconds));
}

} // namespace

TDayChart::TDayChart(QWidget* AParent) : TChartView(AParent) {
    setObjectName(QStringLiteral("chDay"));
    setAccessibleName(QCoreApplication::translate("DayChart", "Tagesverlauf von Sonne und Mond"));
}

// The data must be stored first: DataChanged asks for the summary at once, which reads FData.
void TDayChart::SetData(TDayChartData AData) {
    FData = std::move(AData);
    DataChanged();
}

// Data without samples counts as none, which leaves the page blank, its summary empty and its
// cursor unmoved.
bool TDayChart::HasData() const {
    return !FData.Samples.empty();
}

QString TDayChart::Summary() const {
    if (!HasData())
        return {};
    return DaySummary(FData);
}

void TDayChart::RenderChart(QPainter& APainter, const QSizeF& ASize) const {
    const QColor text = palette().color(QPalette::WindowText);
    // Taken from the painter, not the widget, so the layout fits an SVG or image as well. PlotArea
    // measures with the widget's font, so the cursor line meets the plot because the picture's
    // painter was given that font.
    const QFontMetricsF metrics(APainter.font(), APainter.device());
    const TDayFrame frame = FrameOf(FData, metrics, ASize);
    DrawBands(APainter, frame, FData);
    DrawGrid(APainter, frame, FData, text);
    // Switched on after bands and grid, so that band edges falling between two pixels do not blend
    // into a soft seam.
    APainter.setRenderHint(QPainter::Antialiasing, true);
    // Keeps curves, marks and plates inside the plot; the axis labels drawn earlier lie outside
    // and had to come first.
    APainter.setClipRect(frame.Plot);
    // The horizon line follows the data's own altitude, which need not be 0°.
    const qreal horizon = frame.Y.Map(FData.SunHorizon);
    APainter.setPen(HorizonPen());
    APainter.drawLine(QPointF(frame.Plot.left(), horizon), QPointF(frame.Plot.right(), horizon));
    DrawPlotLine(APainter, frame.Plot, XOf(frame, FData.ChosenSeconds), ChosenTimePen());
    DrawOutlinedCurve(APainter, CurveOf(frame, FData, &TDaySample::MoonAlt), MoonCurvePen());
    // The sun comes after the moon, so its curve lies on top where they cross.
    DrawOutlinedCurve(APainter, CurveOf(frame, FData, &TDaySample::SunAlt), SunCurvePen());
    const QStringList states = DayStateTexts(FData.Record());
    // The places are needed before the marks, whose labels must avoid them; the plates themselves
    // are painted afterwards.
    const std::vector<QRectF> statePlaces = StateTextPlaces(APainter, frame, states);
    DrawMarks(APainter, frame, FData, statePlaces);
    for (qsizetype i = 0; i < states.size(); ++i)
        DrawPlateText(APainter, statePlaces[static_cast<std::size_t>(i)], states[i]);
    // The frame's axis title and legend lie outside the plot and would be cut off otherwise.
    APainter.setClipping(false);
    DrawPlotFrame(APainter, frame,
                  QRectF(0, 0, ASize.width(), frame.Plot.top() - metrics.height() / 2),
                  QCoreApplication::translate("DayChart", "Höhe"), DayLegend(), text);
}

QRectF TDayChart::PlotArea() const {
    return FrameOf(FData, QFontMetricsF(font(), this), QSizeF(size())).Plot;
}

TChartView::TCursorTrack TDayChart::CursorTrack() const {
    // The last place is the end of the day itself, so a day of 86400 seconds has the places 0 to
    // 86400. Page keys move by one hour, and without a cursor the keys start at the chosen time.
    return {FData.Day().Seconds(), DaySampleStep, SecondsPerHour, FData.ChosenSeconds};
}

qint64 TDayChart::CursorPlaceAt(qreal AX) const {
    const TDayFrame frame = FrameOf(FData, QFontMetricsF(font(), this), QSizeF(size()));
    // Rounds to the nearest full minute: 3629 seconds give 3600, 3630 give 3660. The result may
    // pass the end of the day, which CursorPlaceUnder corrects.
    return std::llround(frame.X.Unmap(AX) / SecondsPerMinute) * SecondsPerMinute;
}

QPointF TDayChart::PointAt(qint64 ASeconds) const {
    const TDayFrame frame = FrameOf(FData, QFontMetricsF(font(), this), QSizeF(size()));
    // The cursor's point follows the sun's curve, not the moon's, with the altitude read from the
    // samples for that second.
    const double alt =
        SampleValueAt(FData.Samples, &TDaySample::SunAlt, static_cast<double>(ASeconds));
    // An altitude outside the axis range is moved to its edge, so the tooltip stays beside the
    // plot.
    return {XOf(frame, ASeconds), frame.Y.Map(std::clamp(alt, frame.Range.Min, frame.Range.Max))};
}

QPointF TDayChart::CursorPoint(qint64 APlace) const {
    return PointAt(APlace);
}

QString TDayChart::CursorTip(qint64 APlace) const {
    return DayToolTip(FData, APlace);
}
