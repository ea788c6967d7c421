/*
 * Keeps texts and their optional objects together in one vector of entries, so reordering or
 * removing an entry carries its object along. Methods that take an index check it before touching
 * the vector and throw EStringListError on a bad one, leaving the list as it was. The adding
 * methods all end in InsertObject.
 */
#include "platform/StringObjList.h"

#include <utility>

TStringObjList::TStringObjList(const QStringList& ATexts) {
    FItems.reserve(static_cast<std::size_t>(ATexts.size()));
    for (const QString& text : ATexts)
        FItems.push_back({text, nullptr});
}

int TStringObjList::Count() const {
    return static_cast<int>(FItems.size());
}

QString TStringObjList::Strings(int AIndex) const {
    CheckIndex(AIndex, Count());
    return FItems[static_cast<std::size_t>(AIndex)].Text;
}

void TStringObjList::Put(int AIndex, const QString& AText) {
    CheckIndex(AIndex, Count());
    // Assigns the text alone; the entry's object stays.
    FItems[static_cast<std::size_t>(AIndex)].Text = AText;
}

void TStringObjList::Insert(int AIndex, const QString& AText) {
    InsertObject(AIndex, AText, nullptr);
}

void TStringObjList::Delete(int AIndex) {
    CheckIndex(AIndex, Count());
    FItems.erase(FItems.begin() + AIndex);
}

void TStringObjList::Move(int ACurIndex, int ANewIndex) {
    CheckIndex(ACurIndex, Count());
    CheckIndex(ANewIndex, Count());
    if (ACurIndex == ANewIndex)
        return;
    TItem item = std::move(FItems[static_cast<std::size_t>(ACurIndex)]);
    FItems.erase(FItems.begin() + ACurIndex);
    // ANewIndex counts in the list after the removal, so it is the entry's final position: moving
    // 1 to 3 in A, B, C, D leaves A, C, D and then gives A, C, D, B.
    FItems.insert(FItems.begin() + ANewIndex, std::move(item));
}

void TStringObjList::Clear() {
    FItems.clear();
}

int TStringObjList::IndexOf(const QString& AText) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Text.compare(AText, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void TStringObjList::Exchange(int AIndex1, int AIndex2) {
    CheckIndex(AIndex1, Count());
    CheckIndex(AIndex2, Count());
    std::swap(FItems[static_cast<std::size_t>(AIndex1)], FItems[static_cast<std::size_t>(AIndex2)]);
}

int TStringObjList::AddObject(const QString& AText, TListObjectPtr AObject) {
    // Taken before the insertion, the old count is the new entry's position.
    const int index = Count();
    InsertObject(index, AText, std::move(AObject));
    return index;
}

void TStringObjList::InsertObject(int AIndex, const QString& AText, TListObjectPtr AObject) {
    // The end position is allowed here, which is what lets AddObject append and an empty list take
    // its first entry.
    CheckIndex(AIndex, Count(), true);
    FItems.insert(FItems.begin() + AIndex, TItem{AText, std::move(AObject)});
}

TListObject* TStringObjList::Objects(int AIndex) const {
    // The pointer is borrowed: it stays valid only while some list or other shared pointer holds
    // the object.
    return ObjectPtr(AIndex).get();
}

// The reference points into the vector, so copy the pointer before inserting, deleting or moving
// entries.
const TListObjectPtr& TStringObjList::ObjectPtr(int AIndex) const {
    CheckIndex(AIndex, Count());
    return FItems[static_cast<std::size_t>(AIndex)].Object;
}

void TStringObjList::PutObject(int AIndex, TListObjectPtr AObject) {
    CheckIndex(AIndex, Count());
    FItems[static_cast<std::size_t>(AIndex)].Object = std::move(AObject);
}
