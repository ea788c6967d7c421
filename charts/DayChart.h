#pragma once
// The «Tag» page: the Sun's and the Moon's altitude over the zone's day on
// the bands of the sky, the record's events marked and labelled, the chosen
// time and the horizon line. The mouse or the arrow keys move a cursor whose
// tooltip gives the time and both bodies' altitude and azimuth.
#include "charts/ChartView.h"
#include "charts/core/DaySeries.h"

#include <optional>

class TDayChart : public TChartView {
    Q_OBJECT

public:
    explicit TDayChart(QWidget* AParent = nullptr);

    void SetData(TDayChartData AData);
    const TDayChartData& Data() const { return FData; }

    void Render(QPainter& APainter, const QSizeF& ASize) const override;
    void RenderCursor(QPainter& APainter, const QSizeF& ASize) const override;
    QString Summary() const override;

    // The point of the Sun's curve at ASeconds, at the widget's size.
    QPointF PointAt(qint64 ASeconds) const;
    std::optional<qint64> CursorSeconds() const { return FCursor; }

protected:
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void MoveCursor(qint64 ASeconds);

    TDayChartData FData;
    std::optional<qint64> FCursor;
};
