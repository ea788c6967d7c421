/*
 * Looks up cities for the typed text and hands the chosen one to the caller. Each edit restarts
 * FTypingTimer; when it runs out, StartLookup gives the query a number and searches in a pool
 * thread, and a watcher brings the cities back to ShowResults in the dialog's thread. FLastQuery
 * is the number last given out and FShownQuery the one whose cities are listed; while they differ
 * a lookup is pending, and TakeCity leaves its wish in FTakeWhenFound. List rows and FCities are
 * filled in the same order, so a row number is an index into FCities.
 */
#include "dialogs/CitySearchDlg.h"

#include "dialogs/GgtDummy.h"
#include "dialogs/WinUtils.h"
#include "platform/FloatToText.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_CitySearchDlg.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The order has to match the texts CityItem passes to the item.
enum TCityColumn : int { ccName, ccRegion, ccCountry, ccLat, ccLon, ccZone };

QString CoordinateText(double ADegrees) {
    return FloatToStrF(ADegrees, TFloatFormat::ffFixed, 7, 2) + u'°';
}

// The item comes back without an owner; addTopLevelItem hands it to the list.
QTreeWidgetItem* CityItem(const TCity& ACity) {
    auto* item = new QTreeWidgetItem(
        QStringList{ACity.Name, ACity.Region, ACity.Country, CoordinateText(ACity.Lat),
                    CoordinateText(ACity.Lon), QString::fromLatin1(ACity.ZoneId)});
    item->setTextAlignment(ccLat, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(ccLon, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

bool IsReturn(int AKey) {
    return AKey == Qt::Key_Return || AKey == Qt::Key_Enter;
}

} // namespace

TCitySearchDialog::TCitySearchDialog(std::shared_ptr<const TGazetteer> AGazetteer, QWidget* AParent)
    : QDialog(AParent), ui(std::make_unique<Ui::CitySearchDialog>()),
      FGazetteer(std::move(AGazetteer)) {
    ui->setupUi(this);
    TranslateForm(this, DialogsTextDomain);
    ui->bbCitySearch->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("CitySearchDialog", "Übernehmen"));
    ui->bbCitySearch->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("CitySearchDialog", "Abbrechen"));
    ui->lvCities->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->lvCities->header()->setStretchLastSection(true);
    // Both widgets are filtered so that Return reaches eventFilter before the dialog can press its
    // default button.
    ui->edCitySearch->installEventFilter(this);
    ui->lvCities->installEventFilter(this);

    FTypingTimer.setSingleShot(true);
    FTypingTimer.setInterval(TypingPause);
    ConnectGuarded(&FTypingTimer, &QTimer::timeout, this, &TCitySearchDialog::StartLookup);
    // textEdited reports the user's edits only, not texts set by the program.
    ConnectGuarded(ui->edCitySearch, &QLineEdit::textEdited, this,
                   &TCitySearchDialog::SearchTextChanged);
    ConnectGuarded(ui->lvCities, &QTreeWidget::itemDoubleClicked, this,
                   [this](QTreeWidgetItem* AItem) { TakeItem(AItem); });
    ConnectGuarded(ui->lvCities, &QTreeWidget::currentItemChanged, this,
                   &TCitySearchDialog::UpdateOkButton);
    ConnectGuarded(ui->bbCitySearch, &QDialogButtonBox::accepted, this,
                   &TCitySearchDialog::TakeCity);
    ConnectGuarded(ui->bbCitySearch, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateOkButton();
    ui->edCitySearch->setFocus(Qt::OtherFocusReason);
}

// A lookup still running finishes on its own; its watcher goes with the
// dialog, so its cities go nowhere.
TCitySearchDialog::~TCitySearchDialog() = default;

QString TCitySearchDialog::NothingFoundText() {
    return QCoreApplication::translate("CitySearchDialog", "Kein Ort gefunden.");
}

void TCitySearchDialog::SearchTextChanged() {
    // Starting a running timer begins its interval again, so the lookup waits for the last
    // keystroke.
    FTypingTimer.start();
}

void TCitySearchDialog::StartLookup() {
    // Counted up even for empty text, which makes any lookup still running outdated.
    const int query = ++FLastQuery;
    const QString text = ui->edCitySearch->text().trimmed();
    if (text.isEmpty()) {
        // Goes through ShowResults like a real lookup, so FShownQuery catches up and a waiting
        // FTakeWhenFound is cleared.
        ShowResults(query, {});
        ui->lbCityStatus->clear();
        return;
    }
    ui->lbCityStatus->setText(QCoreApplication::translate("CitySearchDialog", "Suche …"));
    auto* watcher = new QFutureWatcher<QList<TCity>>(this);
    // Connected before setFuture so that a lookup that ends at once is not missed.
    ConnectGuarded(watcher, &QFutureWatcher<QList<TCity>>::finished, this, [this, watcher, query] {
        // The watcher is sending the signal now, so it is deleted later from the event loop;
        // result() below can still read it.
        watcher->deleteLater();
        ShowResults(query, watcher->result());
    });
    // The worker gets its own shared pointer and a copy of the text and touches no member of the
    // dialog, so it can go on after the dialog is gone.
    watcher->setFuture(QtConcurrent::run(
        [gazetteer = FGazetteer, text] { return gazetteer->Search(text).mid(0, MaxResults); }));
}

void TCitySearchDialog::ShowResults(int AQuery, const QList<TCity>& ACities) {
    // A lookup overtaken by newer typing shows nothing.
    if (AQuery != FLastQuery)
        return;
    // Set only for the newest query. With query 1 for "Ber" and query 2 for "Bern", the result of
    // 1 is dropped above and this stays behind, so TakeCity keeps waiting for 2.
    FShownQuery = AQuery;
    FCities = ACities;
    ui->lvCities->clear();
    for (const TCity& city : FCities)
        ui->lvCities->addTopLevelItem(CityItem(city));
    // The first city becomes current, so Return takes it without a step into the list.
    if (!FCities.isEmpty())
        ui->lvCities->setCurrentItem(ui->lvCities->topLevelItem(0));
    ui->lbCityStatus->setText(FCities.isEmpty() && !ui->edCitySearch->text().trimmed().isEmpty()
                                  ? NothingFoundText()
                                  : QString());
    UpdateOkButton();
    // The flag is cleared before TakeCity runs, so a lookup without cities does not leave it set
    // for a later one to close the dialog. If the user has typed on meanwhile, the timer is active
    // again, and TakeCity looks up the newer text and sets the flag anew.
    if (std::exchange(FTakeWhenFound, false))
        TakeCity();
}

void TCitySearchDialog::TakeCity() {
    // Typed text not looked up yet: its best city is taken once it is found.
    if (FTypingTimer.isActive()) {
        // Stopped first, or the same text would be looked up a second time when the timer runs
        // out.
        FTypingTimer.stop();
        StartLookup();
    }
    if (FShownQuery != FLastQuery) {
        FTakeWhenFound = true;
        return;
    }
    TakeItem(ui->lvCities->currentItem());
}

void TCitySearchDialog::TakeItem(QTreeWidgetItem* AItem) {
    // A null item gives -1; the dialog then stays open with nothing chosen, as when Return is
    // pressed on an empty list.
    const int row = AItem ? ui->lvCities->indexOfTopLevelItem(AItem) : -1;
    if (row < 0 || row >= FCities.size())
        return;
    FChosen = FCities.at(row);
    accept();
}

void TCitySearchDialog::UpdateOkButton() {
    // Text alone is enough for OK, because TakeCity can wait for the cities it leads to.
    ui->bbCitySearch->button(QDialogButtonBox::Ok)
        ->setEnabled(ui->lvCities->currentItem() != nullptr ||
                     !ui->edCitySearch->text().trimmed().isEmpty());
}

bool TCitySearchDialog::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() != QEvent::KeyPress)
        return QDialog::eventFilter(AWatched, AEvent);
    const int key = static_cast<QKeyEvent*>(AEvent)->key();
    if (IsReturn(key)) {
        RunGuarded([this] { TakeCity(); });
        // The key is used up here; passed on, it could also press the default button and run
        // TakeCity twice.
        return true;
    }
    // Up and down in the text field walk the list, so the hands stay on the keys.
    if (AWatched == ui->edCitySearch && (key == Qt::Key_Up || key == Qt::Key_Down) &&
        ui->lvCities->topLevelItemCount() > 0) {
        // The list is filtered as well, so this event comes through here again, but with the list
        // as AWatched; the test above then fails and the list moves its current row. The focus
        // stays in the text field.
        QApplication::sendEvent(ui->lvCities, AEvent);
        return true;
    }
    return QDialog::eventFilter(AWatched, AEvent);
}

bool SearchCity(const QPoint& APos, std::shared_ptr<const TGazetteer> AGazetteer, TCity& ACity) {
    TCitySearchDialog dialog(std::move(AGazetteer));
    PlaceFormAt(&dialog, APos);
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen())
        return false;
    // Copied while the dialog still exists, as Chosen refers to its member. On the way out above
    // ACity is left as it was.
    ACity = *dialog.Chosen();
    return true;
}
