#include "app/LvLocations.h"

#include "app/LocationText.h"

#include <memory>

void TLocationList::Load(const QList<TStoredLocation>& AStored, const QStringList& AUnreadable) {
    FItems.Clear();
    for (const TStoredLocation& place : AStored)
        Append(place);
    FUnreadable = AUnreadable;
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

int TLocationList::IndexOfName(const QString& AName) const {
    return FItems.IndexOf(AName);
}

void TLocationList::Store(const QString& AName, double ALat, double ALon, double AHgt,
                          const QString& AZone) {
    auto place = std::make_shared<TPosData>(ALat, ALon, AHgt, AZone);
    const int existing = IndexOfName(AName);
    if (existing >= 0)
        FItems.Delete(existing);
    FItems.AddObject(AName, std::move(place));
}

void TLocationList::MergeFromFile(const QList<TStoredLocation>& AOnDisk,
                                  const QStringList& AUnreadableOnDisk) {
    for (const TStoredLocation& place : AOnDisk) {
        // A text this list read or wrote itself is either still listed or was
        // removed or overwritten here; a name it lists keeps this list's place.
        if (FKnown.contains(place.Raw) || IndexOfName(place.Name) >= 0)
            continue;
        Append(place);
    }
    for (const QString& raw : AUnreadableOnDisk) {
        if (!FUnreadable.contains(raw))
            FUnreadable.append(raw);
    }
}

QList<TStoredLocation> TLocationList::ToStored() const {
    QList<TStoredLocation> stored;
    stored.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        const TPosData* pos = Pos(i);
        if (!pos)
            continue;
        stored.append(
            {Name(i), pos->Lat, pos->Lon, pos->Hgt, LocationText(Name(i), *pos), pos->Zone});
    }
    return stored;
}

void TLocationList::MarkWritten(const QList<TStoredLocation>& AWritten) {
    for (const TStoredLocation& place : AWritten)
        Remember(place.Raw);
}

void TLocationList::Append(const TStoredLocation& APlace) {
    FItems.AddObject(APlace.Name,
                     std::make_shared<TPosData>(APlace.Lat, APlace.Lon, APlace.Hgt, APlace.Zone));
    Remember(APlace.Raw);
}

void TLocationList::Remember(const QString& ARaw) {
    FKnown.insert(ARaw);
}
