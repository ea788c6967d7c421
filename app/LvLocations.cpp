/*
 * Keeps the named places in memory together with a log of what changed since the last Load. Each
 * entry's object carries the exact record it was read or saved as. Store and Edit alter FItems and
 * append to FChanges, while Load rebuilds the list and empties the log.
 */
#include "app/LvLocations.h"

#include "app/LocationText.h"

#include <QHash>
#include <QSet>
#include <memory>

namespace {

// A listed place: its coordinates, and the record it was read or saved as,
// which a removal must find again in the file.
class TListedPlace final : public TPosData {
public:
    TListedPlace(const TStoredLocation& APlace, TPlaceRecord ARecord)
        : TPosData(APlace.Lat, APlace.Lon, APlace.Hgt), Record(std::move(ARecord)) {}

    TPlaceRecord Record;
};

const TListedPlace* ListedPlace(const TStringObjList& AItems, int AIndex) {
    return AItems.ObjectAs<TListedPlace>(AIndex);
}

} // namespace

void TLocationList::Load(const QList<TPlaceRecord>& ARecords) {
    // A place this list holds already keeps its object: its coordinates as
    // typed, finer than the file's tenth of an arcsecond.
    QHash<QString, TListObjectPtr> listed;
    for (int i = 0; i < FItems.Count(); ++i) {
        if (const TListedPlace* place = ListedPlace(FItems, i))
            listed.insert(place->Record.Text, FItems.ObjectPtr(i));
    }
    TStringObjList items;
    for (const TPlaceRecord& record : ARecords) {
        TStoredLocation place;
        // A record whose text does not read as a location is left out of the list and logs no
        // change.
        if (!TryReadLocation(record.Text, place))
            continue;
        const TListObjectPtr kept = listed.value(record.Text);
        const auto* keptPlace = dynamic_cast<const TListedPlace*>(kept.get());
        // The lookup goes by text alone, so the whole record is compared too; otherwise a reused
        // object could go on carrying outdated Extras.
        if (keptPlace && keptPlace->Record == record)
            items.AddObject(place.Name, kept);
        else
            items.AddObject(place.Name, std::make_shared<TListedPlace>(place, record));
    }
    FItems = std::move(items);
    FChanges.clear();
}

int TLocationList::Count() const {
    return FItems.Count();
}

QString TLocationList::Name(int AIndex) const {
    return FItems.Strings(AIndex);
}

const TPosData* TLocationList::Pos(int AIndex) const {
    return FItems.ObjectAs<TPosData>(AIndex);
}

QStringList TLocationList::Names() const {
    return FItems.Texts();
}

QString TLocationList::Extra(int AIndex, const QString& ASection) const {
    const TListedPlace* place = ListedPlace(FItems, AIndex);
    return place ? place->Record.Extras.value(ASection) : QString();
}

int TLocationList::IndexOfName(const QString& AName) const {
    return FItems.IndexOf(AName);
}

// An entry of the same name is replaced, and only pcSaved is logged for it, with no pcRemoved for
// the old record.
void TLocationList::Store(const QString& AName, double ALat, double ALon, double AHgt,
                          const QMap<QString, QString>& AExtras) {
    const TStoredLocation place{AName, ALat, ALon, AHgt, LocationText(AName, ALat, ALon, AHgt)};
    const TPlaceRecord record{place.Raw, AExtras};
    const int existing = IndexOfName(AName);
    if (existing >= 0)
        FItems.Delete(existing);
    FItems.AddObject(AName, std::make_shared<TListedPlace>(place, record));
    FChanges.append({TPlaceChangeKind::pcSaved, record});
}

// Removals are found by comparing object identity before and after AEdit. With A, B and C listed
// and B deleted, kept holds A and C, so one pcRemoved with B's record is logged. An entry that
// keeps its object logs nothing, whatever its name or position. When AEdit returns false, nothing
// is logged or rolled back.
bool TLocationList::Edit(const std::function<bool(TStringObjList&)>& AEdit) {
    // This copy also keeps deleted objects alive, so their records can still be read below.
    const TStringObjList before = FItems;
    if (!AEdit(FItems))
        return false;
    QSet<const TListObject*> kept;
    for (int i = 0; i < FItems.Count(); ++i)
        kept.insert(FItems.Objects(i));
    for (int i = 0; i < before.Count(); ++i) {
        const TListedPlace* place = ListedPlace(before, i);
        if (place && !kept.contains(place))
            FChanges.append({TPlaceChangeKind::pcRemoved, place->Record});
    }
    return true;
}
