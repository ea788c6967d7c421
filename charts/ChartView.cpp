// Painting, images and the accessible summary of a chart page.
#include "charts/ChartView.h"

#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>

TChartView::TChartView(QWidget* AParent) : QWidget(AParent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TChartView::sizeHint() const {
    return {860, 480};
}

QSize TChartView::minimumSizeHint() const {
    return {420, 280};
}

QImage TChartView::RenderImage() const {
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(font());
    Render(painter, QSizeF(size()));
    return image;
}

void TChartView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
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
    RenderCursor(painter, QSizeF(size()));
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

void TChartView::ChartChanged() {
    FPicture = QPixmap();
    update();
}

void TChartView::ShowCursorTip(const QPointF& APoint, const QString& ATip) {
    QToolTip::showText(mapToGlobal(APoint.toPoint() + QPoint(12, 12)), ATip, this);
}

void TChartView::SummaryChanged() {
    setAccessibleDescription(Summary());
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
