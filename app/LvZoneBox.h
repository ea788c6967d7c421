#pragma once
// The zone box: the 24 whole-hour zones of the fixed list first, exactly as
// they have always been listed (position = offset + 11), then, below a
// separator, the named zones sorted by their id, each listed with its German
// name and offset («Europe/Berlin – Mitteleuropäische Normalzeit
// (UTC+01:00)») and shown by its id once chosen. Typing any part of a named
// zone's id, its German name, a city of its id or its offset offers the
// matching zones in a list below the box.
#include "places/ZoneSpec.h"

#include <QByteArray>
#include <QComboBox>
#include <QDateTime>
#include <QList>
#include <optional>

class TZoneComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TZoneComboBox(QWidget* parent = nullptr);

    // Fills the list: the whole-hour zones, a separator, then ANamedZones
    // (IANA ids, sorted), each shown with its German name and its offset at AAt.
    void FillZones(const QList<QByteArray>& ANamedZones, const QDateTime& AAt);

    // The zone of the selected entry below the separator (a named zone, or
    // the fixed offset of a computer whose zone has no id); nothing while a
    // whole-hour entry (or nothing) is selected.
    std::optional<TZoneSpec> ChosenZone() const;

    // Selects the entry of AZone; a fixed offset the list lacks is added
    // after the named zones first («UTC+05:30»).
    void SelectZone(const TZoneSpec& AZone);
    // SelectZone for a zone as the settings file stores it; false, and
    // nothing changes, for one this computer does not know.
    bool SelectZoneText(const QString& AZoneText);

    // Typed text that names no entry gives the selected entry's text back;
    // text that equals an entry's (apart from letter case) selects it.
    void CommitText();

    // The text the open lists show for entry AIndex.
    QString ListText(int AIndex);

    void showPopup() override;

protected:
    void focusOutEvent(QFocusEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void MakeZoneNames();
    void AddZone(const QString& AText, const QString& AListText, const QString& AZoneText,
                 const QString& ASearchText);

    QDateTime FNamesAt;
    bool FNamesMade = false;
};
