#pragma once
// The common face of every ordered list of texts the program edits: its own
// string list with objects and the item list of a combo box. The history
// routines work on either through this interface.
#include <QString>
#include <QStringList>
#include <stdexcept>

// An index outside a list; what() is the German message.
class EStringListError : public std::out_of_range {
public:
    explicit EStringListError(int AIndex);
};

class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    // The text of entry AIndex (0 <= AIndex < Count(), else EStringListError).
    virtual QString Strings(int AIndex) const = 0;
    // Replaces the text of entry AIndex; whatever the entry carries stays.
    virtual void Put(int AIndex, const QString& AText) = 0;
    // Inserts a new entry without an object before AIndex (Count(): at the end).
    virtual void Insert(int AIndex, const QString& AText) = 0;
    virtual void Delete(int AIndex) = 0;
    // Takes the entry at ACurIndex out and puts it back at ANewIndex, with
    // whatever it carries.
    virtual void Move(int ACurIndex, int ANewIndex) = 0;
    virtual void Clear() = 0;
    // The position of the first entry equal to AText, ignoring letter case
    // (also of non-ASCII letters); -1 when there is none.
    virtual int IndexOf(const QString& AText) const = 0;

    // Appends AText; returns its position.
    int Add(const QString& AText);
    QStringList Texts() const;

protected:
    TStrings() = default;
    TStrings(const TStrings&) = default;
    TStrings& operator=(const TStrings&) = default;
    TStrings(TStrings&&) = default;
    TStrings& operator=(TStrings&&) = default;

    // Throws EStringListError unless 0 <= AIndex < ACount (AAllowEnd: <= ACount).
    static void CheckIndex(int AIndex, int ACount, bool AAllowEnd = false);
};
