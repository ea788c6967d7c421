#include "app/LvZoneBox.h"

#include "app/LvTimeZones.h"
#include "app/LvZoneText.h"
#include "places/NamedZones.h"
#include "places/ZoneOffsetText.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTimeZone>

namespace {

// Item data of the list: the zone as the settings file stores it (empty for
// whole hours and the separator), the text typing is matched against, and
// the text the open lists show.
constexpr int ZoneTextRole = Qt::UserRole;
constexpr int ZoneSearchRole = Qt::UserRole + 1;
constexpr int ZoneListTextRole = Qt::UserRole + 2;
// Entries the open list shows at once.
constexpr int ZoneListRows = 20;

const QLocale& GermanLocale() {
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

// Matches on the search text, but puts the entry's own text into the box.
class TZoneCompleter : public QCompleter {
public:
    using QCompleter::QCompleter;
    QString pathFromIndex(const QModelIndex& AIndex) const override {
        return AIndex.data(Qt::DisplayRole).toString();
    }
};

// The open lists show each named zone with its German name and offset; the
// closed box shows its id, which fits.
class TZoneListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        if (const QString text = AIndex.data(ZoneListTextRole).toString(); !text.isEmpty())
            AOption->text = text;
    }
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
               const QModelIndex& AIndex) const override {
        if (!IsSeparator(AIndex))
            return QStyledItemDelegate::paint(APainter, AOption, AIndex);
        const int middle = AOption.rect.center().y();
        APainter->setPen(AOption.palette.color(QPalette::Mid));
        APainter->drawLine(AOption.rect.left(), middle, AOption.rect.right(), middle);
    }
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
        if (IsSeparator(AIndex))
            return QSize(1, 5);
        return QStyledItemDelegate::sizeHint(AOption, AIndex);
    }

private:
    static bool IsSeparator(const QModelIndex& AIndex) {
        return AIndex.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
    }
};

// Everything a user may type to find AZone besides its list text: the id's
// parts as words ("New York" for America/New_York) and its German names of
// standard and daylight-saving time.
QString NamedZoneSearchText(const QByteArray& AZone, const QString& AText) {
    const QTimeZone zone(AZone);
    QString words = QString::fromLatin1(AZone);
    words.replace(u'_', u' ').replace(u'/', u' ');
    QStringList parts{
        AText, words,
        zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName, GermanLocale())};
    if (zone.hasDaylightTime())
        parts << zone.displayName(QTimeZone::DaylightTime, QTimeZone::LongName, GermanLocale());
    return parts.join(u'\n');
}

} // namespace

TZoneComboBox::TZoneComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(ZoneListRows);
    auto* completer = new TZoneCompleter(this);
    completer->setModel(model());
    completer->setCompletionRole(ZoneSearchRole);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(ZoneListRows);
    setCompleter(completer);
    setItemDelegate(new TZoneListDelegate(this));
    completer->popup()->setItemDelegate(new TZoneListDelegate(completer->popup()));
    // Return reaches the line edit, also past the list of matches.
    connect(lineEdit(), &QLineEdit::returnPressed, this, &TZoneComboBox::CommitText);
    // An id longer than the box shows its start.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { lineEdit()->home(false); });
}

void TZoneComboBox::FillZones(const QList<QByteArray>& ANamedZones, const QDateTime& AAt) {
    clear();
    FNamesAt = AAt;
    FNamesMade = false;
    for (int offset = MinTimeZoneOffset; offset <= MaxTimeZoneOffset; ++offset) {
        const QString text = TimeZoneText(offset);
        AddZone(text, text, QString(), text);
    }
    insertSeparator(count());
    // Found by their ids until MakeZoneNames has given them their names.
    for (const QByteArray& zone : ANamedZones) {
        const QString id = QString::fromLatin1(zone);
        AddZone(id, QString(), id, id);
    }
}

// Qt reads a zone's names from the system's locale data the first time they
// are asked for, about a third of a millisecond a zone: done when the lists
// are first needed, not at the start.
void TZoneComboBox::MakeZoneNames() {
    if (FNamesMade)
        return;
    FNamesMade = true;
    for (int i = 0; i < count(); ++i) {
        const QString zone = itemData(i, ZoneTextRole).toString();
        if (zone.isEmpty() || !itemData(i, ZoneListTextRole).toString().isEmpty())
            continue;
        const QString text = NamedZoneDisplayText(zone.toLatin1(), FNamesAt);
        setItemData(i, text, ZoneListTextRole);
        setItemData(i, NamedZoneSearchText(zone.toLatin1(), text), ZoneSearchRole);
    }

    // The open lists are as wide as their longest entry.
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(ListText(i)));
    const int listWidth = widest + view()->verticalScrollBar()->sizeHint().width() +
                          4 * fontMetrics().averageCharWidth();
    view()->setMinimumWidth(listWidth);
    completer()->popup()->setMinimumWidth(listWidth);
}

std::optional<TZoneSpec> TZoneComboBox::ChosenZone() const {
    TZoneSpec zone;
    if (currentIndex() < 0 || !TryReadZoneText(currentData(ZoneTextRole).toString(), zone))
        return std::nullopt;
    return zone;
}

void TZoneComboBox::SelectZone(const TZoneSpec& AZone) {
    const QString zoneText = AZone.Text();
    int index = findData(zoneText, ZoneTextRole, Qt::MatchExactly);
    if (index < 0) {
        const QString text = QStringLiteral("UTC") + ZoneOffsetText(AZone.FixedSeconds());
        AddZone(text, text, zoneText, text);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

bool TZoneComboBox::SelectZoneText(const QString& AZoneText) {
    TZoneSpec zone;
    if (!TryReadZoneText(AZoneText, zone))
        return false;
    SelectZone(zone);
    return true;
}

void TZoneComboBox::CommitText() {
    const QString text = lineEdit()->text();
    if (currentIndex() < 0 || itemText(currentIndex()) != text)
        MakeZoneNames();
    const int current = currentIndex();
    if (current >= 0 && itemText(current) == text)
        return;
    int chosen = findText(text, Qt::MatchFixedString);
    if (chosen < 0 && !text.trimmed().isEmpty()) {
        // The first entry the typed text leads to, as the list below the box shows it.
        completer()->setCompletionPrefix(text);
        if (completer()->setCurrentRow(0)) {
            const auto* proxy = qobject_cast<QAbstractProxyModel*>(completer()->completionModel());
            if (proxy)
                chosen = proxy->mapToSource(completer()->currentIndex()).row();
        }
    }
    if (chosen >= 0 && !itemData(chosen, ZoneSearchRole).toString().isEmpty()) {
        setCurrentIndex(chosen);
        Q_EMIT activated(chosen);
        return;
    }
    lineEdit()->setText(current >= 0 ? itemText(current) : QString());
}

void TZoneComboBox::focusOutEvent(QFocusEvent* AEvent) {
    switch (AEvent->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        CommitText();
        break;
    default:
        break;
    }
    QComboBox::focusOutEvent(AEvent);
}

QString TZoneComboBox::ListText(int AIndex) {
    MakeZoneNames();
    const QString text = itemData(AIndex, ZoneListTextRole).toString();
    return text.isEmpty() ? itemText(AIndex) : text;
}

void TZoneComboBox::showPopup() {
    MakeZoneNames();
    QComboBox::showPopup();
}

void TZoneComboBox::keyPressEvent(QKeyEvent* AEvent) {
    // The matches for the first key typed already know every zone's names.
    MakeZoneNames();
    QComboBox::keyPressEvent(AEvent);
}

void TZoneComboBox::AddZone(const QString& AText, const QString& AListText,
                            const QString& AZoneText, const QString& ASearchText) {
    addItem(AText, AZoneText);
    setItemData(count() - 1, ASearchText, ZoneSearchRole);
    setItemData(count() - 1, AListText, ZoneListTextRole);
}
