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

    QString Summary() const override;

    // The point of the Sun's curve at ASeconds, at the widget's size.
    QPointF PointAt(qint64 ASeconds) const;
    std::optional<qint64> CursorSeconds() const { return Cursor(); }

protected:
    bool HasData() const override;
    void RenderChart(QPainter& APainter, const QSizeF& ASize) const override;
    QRectF PlotArea() const override;
    TCursorTrack CursorTrack() const override;
    qint64 CursorPlaceAt(qreal AX) const override;
    QPointF CursorPoint(qint64 APlace) const override;
    QString CursorTip(qint64 APlace) const override;

private:
    TDayChartData FData;
};
