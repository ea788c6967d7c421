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

    void Render(QPainter& APainter, const QSizeF& ASize) const override;
    void RenderCursor(QPainter& APainter, const QSizeF& ASize) const override;
    QString Summary() const override;

    // The centre of column AIndex at noon, at the widget's size.
    QPointF PointAt(int AIndex) const;
    std::optional<int> CursorIndex() const { return FCursor; }

signals:
    void DateActivated(const QDate& ADate);

protected:
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    std::optional<int> IndexAt(const QPointF& APoint) const;
    void MoveCursor(int AIndex);

    TYearChartData FData;
    std::optional<int> FCursor;
};
