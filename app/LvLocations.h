#pragma once
// The list of saved places: names in list order, each owning its TPosData.
//
// Several windows of the program may run at once and share one settings
// file. Each keeps its own list and the changes it made to it since the list
// was last loaded from the file (saves, overwrites, removals). A write lays
// only these changes onto the file as it is then (PlaceRecords.h) and loads
// the list anew from the result, so no window erases another's places or
// brings back one that another removed.
#include "app/PlaceRecords.h"
#include "app/PosData.h"
#include "platform/StringObjList.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class TLocationList {
public:
    // Lists the records that read as a place, in their order; the list has
    // no changes of its own after it.
    void Load(const QList<TPlaceRecord>& ARecords);

    int Count() const;
    QString Name(int AIndex) const;
    const TPosData* Pos(int AIndex) const;
    QStringList Names() const;
    // The entry's value in the per-place section ASection, empty for none.
    QString Extra(int AIndex, const QString& ASection) const;

    // The position of the entry whose name equals AName apart from letter
    // case, or -1.
    int IndexOfName(const QString& AName) const;

    // Saves a place under AName: a new name is appended; an existing one
    // (apart from letter case) is removed with its object and the place
    // appended anew under AName as given, so it moves to the end. AExtras
    // are its values of per-place sections.
    void Store(const QString& AName, double ALat, double ALon, double AHgt,
               const QMap<QString, QString>& AExtras = {});

    // Lets AEdit (the list editor) change the entries; it returns whether
    // they were confirmed. The entries it dropped count as removed here.
    bool Edit(const std::function<bool(TStringObjList&)>& AEdit);

    // What this list changed since it was last loaded, in order.
    const QList<TPlaceChange>& Changes() const { return FChanges; }

private:
    TStringObjList FItems;
    QList<TPlaceChange> FChanges;
};
