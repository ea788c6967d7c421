#pragma once
// The list of saved places: names in list order, each owning its TPosData.
//
// Several windows of the program may run at once and share one settings
// file. Each keeps its own list; before a write it takes over the places the
// file holds that another window saved in the meantime, and leaves out those
// it removed or overwrote itself, so no window erases another's places.
#include "app/LvSettings.h"
#include "app/PosData.h"
#include "platform/StringObjList.h"

#include <QSet>
#include <QString>
#include <QStringList>

class TLocationList {
public:
    // Starts the list with the places read from the file at start; the
    // unreadable entries are kept to be written back unchanged.
    void Load(const QList<TStoredLocation>& AStored, const QStringList& AUnreadable);

    int Count() const;
    QString Name(int AIndex) const;
    const TPosData* Pos(int AIndex) const;
    QStringList Names() const;

    // The position of the entry whose name equals AName apart from letter
    // case, or -1.
    int IndexOfName(const QString& AName) const;

    // Saves a place under AName: a new name is appended; an existing one
    // (apart from letter case) is removed with its object and the place
    // appended anew under AName as given, so it moves to the end.
    void Store(const QString& AName, double ALat, double ALon, double AHgt,
               const QString& AZone = {});

    // The entries for the list editor; it replaces them in place on OK.
    TStringObjList& Items() { return FItems; }

    // Takes over the places of the file (as read just now) that this list
    // neither holds nor has held: a place another window saved. Unreadable
    // entries the file holds now are kept too.
    void MergeFromFile(const QList<TStoredLocation>& AOnDisk, const QStringList& AUnreadableOnDisk);

    // The places as the settings file stores them, in list order.
    QList<TStoredLocation> ToStored() const;
    const QStringList& Unreadable() const { return FUnreadable; }

    // Remembers the values just written as this list's own: once this list
    // drops one of them, a later merge does not take it back from the file.
    void MarkWritten(const QList<TStoredLocation>& AWritten);

private:
    // Lists a place read from the file as one of this list's own.
    void Append(const TStoredLocation& APlace);
    void Remember(const QString& ARaw);

    TStringObjList FItems;
    QStringList FUnreadable;
    // Every value text this list has read or written.
    QSet<QString> FKnown;
};
