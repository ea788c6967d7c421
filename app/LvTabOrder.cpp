#include "app/LvTabOrder.h"

#include <QLayout>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A direct child and the stops Tab makes in it: itself, or those inside it.
struct TPlacedWidget {
    QWidget* Widget;
    QRect Place;
    QList<QWidget*> Stops;
};

bool IsTabStop(const QWidget* AWidget) {
    return (AWidget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Direct children that Tab reaches, themselves or through their own children.
std::vector<TPlacedWidget> ReachableChildren(QWidget* AContainer) {
    std::vector<TPlacedWidget> children;
    for (QWidget* child : AContainer->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        QList<QWidget*> stops = IsTabStop(child) ? QList<QWidget*>{child} : ReadingOrder(child);
        if (!stops.isEmpty())
            children.push_back({child, child->geometry(), std::move(stops)});
    }
    return children;
}

// Rows top to bottom: a control belongs to the row of the first control above
// it whose height it reaches into, so a tall box beside a row of fields (the
// twilight pages beside their list) reads as one row.
std::vector<std::vector<TPlacedWidget>> Rows(std::vector<TPlacedWidget> AChildren) {
    std::stable_sort(AChildren.begin(), AChildren.end(),
                     [](const auto& A, const auto& B) { return A.Place.y() < B.Place.y(); });
    std::vector<std::vector<TPlacedWidget>> rows;
    int rowBottom = 0;
    for (const TPlacedWidget& child : AChildren) {
        if (rows.empty() || child.Place.y() >= rowBottom) {
            rows.emplace_back();
            rowBottom = child.Place.y() + child.Place.height();
        }
        rows.back().push_back(child);
    }
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const auto& A, const auto& B) {
            if (A.Place.x() != B.Place.x())
                return A.Place.x() < B.Place.x();
            return A.Place.y() < B.Place.y();
        });
    }
    return rows;
}

// Boxes in a layout get their places only when the layout runs; before the
// window is first shown that has not happened yet.
void PlaceLaidOutChildren(QWidget* AContainer) {
    if (QLayout* layout = AContainer->layout())
        layout->activate();
}

} // namespace

QList<QWidget*> ReadingOrder(QWidget* AContainer) {
    PlaceLaidOutChildren(AContainer);
    QList<QWidget*> stops;
    for (const auto& row : Rows(ReachableChildren(AContainer))) {
        for (const TPlacedWidget& child : row)
            stops << child.Stops;
    }
    return stops;
}

void SetReadingTabOrder(QWidget* AContainer) {
    const QList<QWidget*> stops = ReadingOrder(AContainer);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}
