#pragma once
// What both chart pages have in common: they draw themselves on any paint
// device (the screen, a PNG, an SVG) from data computed once, keep their
// summary as the accessible description, and move a cursor by mouse or keys.
// On the screen the chart is kept as a picture of the widget's size, so a
// moving cursor repaints only itself.
//
// The cursor stands on one of the places 0…Last of the page (a second of the
// day, a day of the year); the page says how far its keys move it, where a
// place lies on the plot, and what the cursor's tooltip says there.
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <optional>

class QImage;

class TChartView : public QWidget {
    Q_OBJECT

public:
    explicit TChartView(QWidget* AParent = nullptr);

    // Draws the whole chart into [0, ASize] with the painter's font.
    void Render(QPainter& APainter, const QSizeF& ASize) const;
    virtual QString Summary() const = 0;

    // The chart at the widget's size and the screen's pixel ratio.
    QImage RenderImage() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The places of the cursor and how far the keys move it.
    struct TCursorTrack {
        qint64 Last;  // the places are 0…Last
        qint64 Step;  // Left, Right
        qint64 Page;  // Page Up, Page Down
        qint64 Start; // where the keys start from without a cursor
    };

    virtual bool HasData() const = 0;
    // Draws the chart of data that is there, inside a saved painter.
    virtual void RenderChart(QPainter& APainter, const QSizeF& ASize) const = 0;
    // The plot at the widget's size and font.
    virtual QRectF PlotArea() const = 0;
    virtual TCursorTrack CursorTrack() const = 0;
    // The place under AX on the plot.
    virtual qint64 CursorPlaceAt(qreal AX) const = 0;
    // The point of the chart at APlace: the cursor's line runs through it
    // and its tooltip points to it.
    virtual QPointF CursorPoint(qint64 APlace) const = 0;
    virtual QString CursorTip(qint64 APlace) const = 0;

    std::optional<qint64> Cursor() const { return FCursor; }
    // The place under APoint (widget coordinates), none off the plot.
    std::optional<qint64> CursorPlaceUnder(const QPointF& APoint) const;
    void MoveCursor(qint64 APlace);
    void HideCursor();

    // New data: the cursor goes, the summary and the kept picture are made anew.
    void DataChanged();

    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    // The data, the font or the palette changed: the kept picture is drawn anew.
    void ChartChanged();
    // Keeps the accessible description in step with the data.
    void SummaryChanged();

    QPixmap FPicture;
    std::optional<qint64> FCursor;
};
