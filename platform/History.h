#pragma once
// Input history: the texts entered before, most recent first, kept in a
// string list and stored in one section of the INI file as the keys
// <prefix>0, <prefix>1, ...
#include "platform/StringObjList.h"
#include "platform/Strings.h"

#include <QString>
#include <QStringView>

class TMemIniFile;

// The key prefix when the caller gives none.
inline constexpr QStringView DefaultHistoryIdent = u"History";

// Fills AList from the keys AIdent + 0 ... AIdent + (AMaxCount - 1) of
// ASection, skipping missing and empty values (gaps close up). A missing
// section leaves AList as it is; otherwise AList is cleared first. An empty
// AIdent means "History". With AConvert every "#" read becomes a double quote.
void LoadHistory(const TMemIniFile& AIniFile, const QString& ASection, const QString& AIdent,
                 TStrings& AList, int AMaxCount, bool AConvert);
// The same from the file AIniName, which is only read.
void LoadHistory(const QString& AIniName, const QString& ASection, const QString& AIdent,
                 TStrings& AList, int AMaxCount, bool AConvert);

// Writes the first min(AMaxCount, Count) entries of AList as AIdent + i into
// ASection of the INI object (the caller writes the file). With AErase the
// section is erased first; without it, keys beyond those written stay. With
// AConvert every double quote is stored as "#".
void SaveHistory(TMemIniFile& AIniFile, const QString& ASection, const QString& AIdent, bool AErase,
                 const TStrings& AList, int AMaxCount, bool AConvert);
// The same into the file AIniName, which is then written to disk; a failed
// write, or a file that is there but cannot be read, raises EIniWriteError
// (IniFileIo.h) and leaves the file as it is.
void SaveHistory(const QString& AIniName, const QString& ASection, const QString& AIdent,
                 bool AErase, const TStrings& AList, int AMaxCount, bool AConvert);

// Puts AText at the top of AList: an entry equal to it ignoring letter case
// moves up and takes AText's letter case; a new text drops the last entry
// first when the list holds AMaxCount or more. An empty AText changes nothing.
void AddToHistory(TStrings& AList, const QString& AText, int AMaxCount);

// Releases the objects of all entries; texts and count stay.
void FreeListObjects(TStringObjList& AList);
