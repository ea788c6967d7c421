#pragma once
// The «Jahr» page: one column per day of the year with the sky bands over
// 00:00-24:00, the day length, the chosen date, and the new and full moons
// along the top. The mouse or the arrow keys pick a day whose tooltip gives
// its times; a double click (or Return) on a day asks for that date.
#include "charts/ChartView.h"
#include "charts/core/YearSeries.h"

#include <optional>

class TYearChart : public TChartView {
    Q_OBJECT

public:
    explicit TYearChart(QWidget* AParent = nullptr);

    void SetData(TYearChartData AData);
    const TYearChartData& Data() const { return FData; }

    QString Summary() const override;

    // The centre of column AIndex at noon, at the widget's size.
    QPointF PointAt(int AIndex) const;
    std::optional<int> CursorIndex() const;

signals:
    void DateActivated(const QDate& ADate);

protected:
    bool HasData() const override;
    void RenderChart(QPainter& APainter, const QSizeF& ASize) const override;
    QRectF PlotArea() const override;
    TCursorTrack CursorTrack() const override;
    qint64 CursorPlaceAt(qreal AX) const override;
    QPointF CursorPoint(qint64 APlace) const override;
    QString CursorTip(qint64 APlace) const override;

    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void ActivateDay(qint64 AIndex);

    TYearChartData FData;
};
