#pragma once
// What both chart pages have in common: they draw themselves on any paint
// device (the screen, a PNG, an SVG) from data computed once, keep their
// summary as the accessible description, and move a cursor by mouse or keys.
// On the screen the chart is kept as a picture of the widget's size, so a
// moving cursor repaints only itself.
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <QWidget>

class QImage;

class TChartView : public QWidget {
    Q_OBJECT

public:
    explicit TChartView(QWidget* AParent = nullptr);

    // Draws the whole chart into [0, ASize] with the painter's font.
    virtual void Render(QPainter& APainter, const QSizeF& ASize) const = 0;
    // Draws the cursor over the chart, on the screen only.
    virtual void RenderCursor(QPainter& APainter, const QSizeF& ASize) const = 0;
    virtual QString Summary() const = 0;

    // The chart at the widget's size and the screen's pixel ratio.
    QImage RenderImage() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    // The data, the font or the palette changed: the kept picture is drawn anew.
    void ChartChanged();
    // Shows ATip beside the point APoint of the chart (widget coordinates).
    void ShowCursorTip(const QPointF& APoint, const QString& ATip);
    // Keeps the accessible description in step with the data.
    void SummaryChanged();

private:
    QPixmap FPicture;
};
