#pragma once
// The city search: a text field with the matching cities below it as the
// user types, the best first. The lookup runs on a worker thread once typing
// pauses, so the dialog never waits for the gazetteer.
#include "places/Gazetteer.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QTimer>
#include <memory>
#include <optional>

namespace Ui {
class CitySearchDialog;
}
class QTreeWidgetItem;

class TCitySearchDialog : public QDialog {
    Q_OBJECT

public:
    // The pause in typing after which the lookup starts, in milliseconds.
    static constexpr int TypingPause = 250;
    // The most cities the list shows.
    static constexpr int MaxResults = 50;

    explicit TCitySearchDialog(std::shared_ptr<const TGazetteer> AGazetteer,
                               QWidget* AParent = nullptr);
    ~TCitySearchDialog() override;

    // The city taken with Return, a double click or OK; empty otherwise.
    const std::optional<TCity>& Chosen() const { return FChosen; }

    // «Kein Ort gefunden.»: shown when a lookup finds nothing.
    static QString NothingFoundText();

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void SearchTextChanged();
    void StartLookup();
    void ShowResults(int AQuery, const QList<TCity>& ACities);
    void TakeCity();
    void TakeItem(QTreeWidgetItem* AItem);
    void UpdateOkButton();

    std::unique_ptr<Ui::CitySearchDialog> ui;
    std::shared_ptr<const TGazetteer> FGazetteer;
    QTimer FTypingTimer;
    // Every lookup gets the next number; only the newest one's cities are shown.
    int FLastQuery = 0;
    int FShownQuery = 0;
    // Return was pressed before the newest lookup came back: take its best city then.
    bool FTakeWhenFound = false;
    QList<TCity> FCities;
    std::optional<TCity> FChosen;
};

// Runs the dialog with its top-left corner at APos; true and ACity filled
// when the user took a city.
bool SearchCity(const QPoint& APos, std::shared_ptr<const TGazetteer> AGazetteer, TCity& ACity);
