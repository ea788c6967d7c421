// Colours, pens, plates and the legend of the charts.
#include "charts/ChartStyle.h"

#include "charts/core/ChartTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <array>

namespace {

// Supplies the charts' colours, pens and text plates and lays out their legend. Measuring and
// drawing the legend both run through FlowItems, which wraps the items into rows and hands each
// position to a visitor. LegendHeight passes a visitor that does nothing, DrawLegend one that
// paints, so both get the same rows as long as width, font and items agree. The band colours come
// from one table, which the plot and the legend swatches share.
constexpr qreal SwatchSize = 12;
constexpr qreal LineSampleWidth = 24;
constexpr qreal ItemGap = 14;
constexpr qreal TextGap = 5;
constexpr qreal PlatePadding = 3;

qreal SymbolWidth(const TLegendItem& AItem) {
    return AItem.Kind == TLegendItem::TKind::lkLine ? LineSampleWidth : SwatchSize;
}

// Must match what DrawLegend paints: symbol, gap, text. A line sample with a text of 40 takes 24 +
// 5 + 40 = 69.
qreal ItemWidth(const QFontMetricsF& AMetrics, const TLegendItem& AItem) {
    return SymbolWidth(AItem) + TextGap + AMetrics.horizontalAdvance(AItem.Text);
}

// The symbol sets the least height for small fonts: a text height of 10 gives a row of 16, one of
// 15 gives 19.
qreal RowHeight(const QFontMetricsF& AMetrics) {
    return std::max(AMetrics.height(), SwatchSize) + 4;
}

// Walks the items in rows across AWidth; AVisit gets each item's left top corner.
template <typename F>
qreal FlowItems(const QFontMetricsF& AMetrics, qreal AWidth, const std::vector<TLegendItem>& AItems,
                F AVisit) {
    qreal x = 0;
    qreal y = 0;
    const qreal row = RowHeight(AMetrics);
    for (const TLegendItem& item : AItems) {
        const qreal w = ItemWidth(AMetrics, item);
        // The first item of a row stays there even if it is wider than AWidth, so no empty row
        // arises. With AWidth 200 and items 90 wide, the second starts at 104 and ends at 194; the
        // third would start at 208 and wraps.
        if (x > 0 && x + w > AWidth) {
            x = 0;
            y += row;
        }
        AVisit(item, QPointF(x, y), row);
        // The gap is added after the test, so an item may end exactly at AWidth without room for a
        // gap behind it.
        x += w + ItemGap;
    }
    // y is the top of the last row, so its height is still to be added; without items the legend
    // takes no room.
    return AItems.empty() ? 0 : y + row;
}

} // namespace

QColor SkyBandColor(TSkyBand ABand) {
    // Indexed by the value of TSkyBand, so the order of the entries must follow the enum.
    static const std::array<QColor, SkyBandCount> Colours = {
        QColor(0x12, 0x1a, 0x33), // night
        QColor(0x25, 0x3d, 0x6b), // astronomical twilight
        QColor(0x3d, 0x63, 0x9c), // nautical twilight
        QColor(0x6a, 0x9c, 0xd2), // civil twilight
        QColor(0xa9, 0xd6, 0xf5)  // day
    };
    return Colours[static_cast<std::size_t>(ABand)];
}

QPen SunCurvePen() {
    QPen pen(QColor(0xff, 0xb3, 0x00), 2.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPen MoonCurvePen() {
    QPen pen(QColor(0xf4, 0xf4, 0xf4), 2.0, Qt::DashLine);
    // Flat caps end each dash at its own length; the default square caps would add half the pen
    // width at both ends and narrow the gaps.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPen HorizonPen() {
    return QPen(QColor(0x9c, 0xe0, 0x8a), 1.5, Qt::SolidLine);
}

QPen ChosenTimePen() {
    return QPen(QColor(0xe5, 0x39, 0x35), 2.0);
}

QPen DayLengthPen() {
    QPen pen(QColor(0xff, 0xe0, 0x66), 2.0, Qt::DashDotLine);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPen CursorPen() {
    return QPen(Qt::white, 1, Qt::DotLine);
}

QPen GridPen(int AAlpha) {
    return QPen(QColor(255, 255, 255, AAlpha), 1);
}

// Two wider than the curve, so one shows on each side: the sun's 2.5 gets an edge of 4.5. The pen
// is solid for a dashed curve too, which gives the gaps a dark ground.
QPen CurveOutlinePen(const QPen& ACurve) {
    QPen pen(QColor(0, 0, 0, 150), ACurve.widthF() + 2.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Measures for the painter's device, since the same font can have other metrics on a screen than
// in an SVG. The padding counts twice across but once in height: a text of 40 by 15 gets a plate
// of 46 by 18.
QSizeF PlateTextSize(const QPainter& APainter, const QString& AText) {
    const QFontMetricsF metrics(APainter.font(), APainter.device());
    return {metrics.horizontalAdvance(AText) + 2 * PlatePadding, metrics.height() + PlatePadding};
}

void DrawPlateText(QPainter& APainter, const QRectF& ARect, const QString& AText) {
    APainter.save();
    APainter.setPen(Qt::NoPen);
    APainter.setBrush(QColor(0, 0, 0, 170));
    APainter.drawRoundedRect(ARect, 3, 3);
    APainter.setPen(Qt::white);
    APainter.drawText(ARect, Qt::AlignCenter, AText);
    APainter.restore();
}

std::vector<TLegendItem> SkyBandLegend() {
    std::vector<TLegendItem> items;
    // The enum rises from night to day, so counting down puts the day first.
    for (int i = SkyBandCount - 1; i >= 0; --i) {
        const auto band = static_cast<TSkyBand>(i);
        items.push_back({TLegendItem::TKind::lkSwatch, SkyBandName(band), SkyBandColor(band), {}});
    }
    return items;
}

qreal LegendHeight(const QFontMetricsF& AMetrics, qreal AWidth,
                   const std::vector<TLegendItem>& AItems) {
    return FlowItems(AMetrics, AWidth, AItems, [](const TLegendItem&, QPointF, qreal) {});
}

void DrawLegend(QPainter& APainter, const QRectF& AArea, const std::vector<TLegendItem>& AItems,
                const QColor& ATextColour) {
    const QFontMetricsF metrics(APainter.font(), APainter.device());
    APainter.save();
    APainter.setRenderHint(QPainter::Antialiasing, true);
    FlowItems(metrics, AArea.width(), AItems, [&](const TLegendItem& item, QPointF at, qreal row) {
        // FlowItems counts from (0, 0); the area's corner moves the item to its place on the page.
        const QPointF origin = AArea.topLeft() + at;
        const qreal midY = origin.y() + row / 2;
        const QRectF symbol(origin.x(), midY - SwatchSize / 2, SymbolWidth(item), SwatchSize);
        switch (item.Kind) {
        case TLegendItem::TKind::lkSwatch:
            APainter.setPen(QPen(ATextColour, 1));
            APainter.setBrush(item.Colour);
            // The outline is 1 wide and centred on the edge, so insetting by half keeps it within
            // the 12 by 12 symbol.
            APainter.drawRect(symbol.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case TLegendItem::TKind::lkLine:
            // On a dark plate, so light lines read on a light window too.
            APainter.setPen(Qt::NoPen);
            APainter.setBrush(SkyBandColor(TSkyBand::sbNautical));
            APainter.drawRect(symbol);
            APainter.setPen(item.Pen);
            APainter.drawLine(QPointF(symbol.left() + 2, midY), QPointF(symbol.right() - 2, midY));
            break;
        case TLegendItem::TKind::lkNewMoon:
        case TLegendItem::TKind::lkFullMoon:
            // The radius of 5 leaves room for the outline, which reaches 5.6 from the centre,
            // within the symbol's half width of 6.
            DrawMoonPhaseSymbol(APainter, symbol.center(), SwatchSize / 2 - 1,
                                item.Kind == TLegendItem::TKind::lkFullMoon);
            break;
        }
        APainter.setPen(ATextColour);
        // The box has the whole area's width, although less may be left in the row; the wrapping
        // has already made sure that the text fits.
        APainter.drawText(QRectF(symbol.right() + TextGap, origin.y(), AArea.width(), row),
                          Qt::AlignLeft | Qt::AlignVCenter, item.Text);
    });
    APainter.restore();
}

void DrawMoonPhaseSymbol(QPainter& APainter, const QPointF& ACentre, qreal ARadius, bool AFull) {
    APainter.save();
    APainter.setRenderHint(QPainter::Antialiasing, true);
    APainter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.2));
    APainter.setBrush(AFull ? QColor(0xf8, 0xf2, 0xd0) : QColor(0x20, 0x20, 0x28));
    APainter.drawEllipse(ACentre, ARadius, ARadius);
    APainter.restore();
}
