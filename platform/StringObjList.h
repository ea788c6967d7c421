#pragma once
// The program's string list: texts in order, each entry with an optional
// object it owns (a saved location's coordinates, for example).
//
// Ownership: an entry holds its object through a shared pointer. A copy of a
// list shares the objects with the original, so an editor can work on a copy:
// entries deleted from the copy keep their objects alive in the original, and
// assigning the edited copy back frees exactly the objects no list holds any
// more. Nothing is ever deleted by hand.
#include "platform/Strings.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Base of every object a list entry can carry.
struct TListObject {
    virtual ~TListObject() = default;
};
using TListObjectPtr = std::shared_ptr<TListObject>;

class TStringObjList final : public TStrings {
public:
    TStringObjList() = default;
    // Entries with the given texts and no objects.
    explicit TStringObjList(const QStringList& ATexts);
    // Copies share the objects (see above).
    TStringObjList(const TStringObjList&) = default;
    TStringObjList& operator=(const TStringObjList&) = default;
    TStringObjList(TStringObjList&&) noexcept = default;
    TStringObjList& operator=(TStringObjList&&) noexcept = default;
    ~TStringObjList() override = default;

    int Count() const override;
    QString Strings(int AIndex) const override;
    void Put(int AIndex, const QString& AText) override;
    void Insert(int AIndex, const QString& AText) override;
    // Removes the entry; its object is freed unless another list still holds it.
    void Delete(int AIndex) override;
    void Move(int ACurIndex, int ANewIndex) override;
    void Clear() override;
    int IndexOf(const QString& AText) const override;

    // Swaps two entries, texts and objects.
    void Exchange(int AIndex1, int AIndex2);

    // Appends AText carrying AObject (may be empty); returns its position.
    int AddObject(const QString& AText, TListObjectPtr AObject);
    void InsertObject(int AIndex, const QString& AText, TListObjectPtr AObject);

    // The object of entry AIndex, nullptr when it carries none.
    TListObject* Objects(int AIndex) const;
    const TListObjectPtr& ObjectPtr(int AIndex) const;
    // The entry's object as T, nullptr when it carries none or another kind.
    template <class T> T* ObjectAs(int AIndex) const { return dynamic_cast<T*>(Objects(AIndex)); }
    // Replaces the entry's object; the old one is released.
    void PutObject(int AIndex, TListObjectPtr AObject);

private:
    struct TItem {
        QString Text;
        TListObjectPtr Object;
    };
    std::vector<TItem> FItems;
};
