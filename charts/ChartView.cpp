// Painting, images, the cursor and the accessible summary of a chart page.
#include "charts/ChartView.h"

#include "charts/PlotFrame.h"

#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

// Draws a chart page once into a pixmap and lays the cursor line over it at each paint. The
// derived page supplies the drawing and the cursor's geometry; this class decides when to redraw
// and keeps the cursor within the track. Mouse and keys both end in MoveCursor, which sets the
// place, asks for a repaint and shows the tooltip. A page calls DataChanged after storing new
// data, which drops cursor and picture and renews the summary.
TChartView::TChartView(QWidget* AParent) : QWidget(AParent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would come only while a button is held, and the cursor would
    // not follow the mouse.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must cover the whole widget; the fill in
    // Render does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TChartView::sizeHint() const {
    return {860, 480};
}

QSize TChartView::minimumSizeHint() const {
    return {420, 280};
}

void TChartView::Render(QPainter& APainter, const QSizeF& ASize) const {
    // The fill comes before the test for data, so a page without data shows a plain background
    // instead of leftover pixels.
    APainter.fillRect(QRectF(QPointF(0, 0), ASize), palette().color(QPalette::Window));
    if (!HasData())
        return;
    APainter.save();
    RenderChart(APainter, ASize);
    APainter.restore();
}

QImage TChartView::RenderImage() const {
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so that drawing stays in widget coordinates: 860 by 480 at a
    // ratio of 1.5 fills 1290 by 720 pixels.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(font());
    Render(painter, QSizeF(size()));
    return image;
}

void TChartView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // A changed ratio, as after a move to another screen, calls for a new picture even at the same
    // widget size.
    if (FPicture.isNull() || FPicture.devicePixelRatio() != ratio ||
        FPicture.deviceIndependentSize() != QSizeF(size())) {
        FPicture = QPixmap((QSizeF(size()) * ratio).toSize());
        FPicture.setDevicePixelRatio(ratio);
        QPainter picture(&FPicture);
        picture.setFont(font());
        Render(picture, QSizeF(size()));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, FPicture);
    if (FCursor) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        DrawPlotLine(painter, PlotArea(), CursorPoint(*FCursor).x(), CursorPen());
    }
}

void TChartView::resizeEvent(QResizeEvent* AEvent) {
    FPicture = QPixmap();
    QWidget::resizeEvent(AEvent);
}

void TChartView::changeEvent(QEvent* AEvent) {
    if (AEvent->type() == QEvent::FontChange || AEvent->type() == QEvent::PaletteChange ||
        AEvent->type() == QEvent::StyleChange)
        ChartChanged();
    QWidget::changeEvent(AEvent);
}

void TChartView::DataChanged() {
    // The old place may lie beyond the new data's track, and paintEvent uses it without clamping.
    FCursor.reset();
    SummaryChanged();
    ChartChanged();
}

void TChartView::ChartChanged() {
    FPicture = QPixmap();
    update();
}

void TChartView::SummaryChanged() {
    setAccessibleDescription(Summary());
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

std::optional<qint64> TChartView::CursorPlaceUnder(const QPointF& APoint) const {
    if (!HasData() || !PlotArea().contains(APoint))
        return std::nullopt;
    // A page may round the place past either end of the track, even for a point inside the plot.
    return std::clamp(CursorPlaceAt(APoint.x()), qint64(0), CursorTrack().Last);
}

void TChartView::MoveCursor(qint64 APlace) {
    if (!HasData())
        return;
    // Keys may ask for places off the track; Left at place 0 stays at 0.
    FCursor = std::clamp(APlace, qint64(0), CursorTrack().Last);
    update();
    // The offset keeps the tooltip from covering the point it describes.
    const QPoint at = CursorPoint(*FCursor).toPoint() + QPoint(12, 12);
    QToolTip::showText(mapToGlobal(at), CursorTip(*FCursor), this);
}

void TChartView::HideCursor() {
    FCursor.reset();
    QToolTip::hideText();
    update();
}

void TChartView::mouseMoveEvent(QMouseEvent* AEvent) {
    if (const auto place = CursorPlaceUnder(AEvent->position()))
        MoveCursor(*place);
    else
        HideCursor();
}

void TChartView::leaveEvent(QEvent* AEvent) {
    FCursor.reset();
    update();
    QWidget::leaveEvent(AEvent);
}

void TChartView::keyPressEvent(QKeyEvent* AEvent) {
    // Asked before any test for data, so a page must be able to answer without data; MoveCursor
    // then does nothing.
    const TCursorTrack track = CursorTrack();
    const qint64 now = FCursor.value_or(track.Start);
    switch (AEvent->key()) {
    case Qt::Key_Left:
        MoveCursor(now - track.Step);
        break;
    case Qt::Key_Right:
        MoveCursor(now + track.Step);
        break;
    case Qt::Key_PageUp:
        MoveCursor(now - track.Page);
        break;
    case Qt::Key_PageDown:
        MoveCursor(now + track.Page);
        break;
    case Qt::Key_Home:
        MoveCursor(0);
        break;
    case Qt::Key_End:
        MoveCursor(track.Last);
        break;
    default:
        // The base class ignores keys it does not use, so they go on to the parent widget.
        QWidget::keyPressEvent(AEvent);
    }
}
