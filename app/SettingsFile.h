#pragma once
// The layout of the settings file: which section and key holds which value,
// in which form, and what a missing or unreadable value gives. How the file
// itself is read and written, and what a missing file or one that cannot be
// read gives (defaults without a word; defaults, one message and never
// overwritten), is SettingsStore.h.
//
// Values written under the other decimal separator ("," instead of "." or the
// reverse) read all the same: every float, angle, place and history text that
// does not read under the user's separator is read once more with the other
// one. No written form holds a digit-group separator, so this cannot misread.
#include "app/ConfigKeys.h"
#include "app/LvSettings.h"

#include <QString>
#include <QStringList>

class TMemIniFile;

namespace SettingsKeys {
inline const QString Locations = QStringLiteral("Locations");
inline const QString Latitudes = QStringLiteral("Latitudes");
inline const QString Longitudes = QStringLiteral("Longitudes");
inline const QString LocCount = QStringLiteral("LocCount");
inline const QString ValuePrefix = QStringLiteral("Value");
// The named time zone of each saved place that has one: "Value<n>=name|zone".
inline const QString LocationZones = QStringLiteral("LocationZones");
// The «Verlauf» window: Left, Top, Width, Height of its normal geometry and its Page.
inline const QString Chart = QStringLiteral("Chart");
inline const QString Left = QStringLiteral("Left");
inline const QString Top = QStringLiteral("Top");
inline const QString Width = QStringLiteral("Width");
inline const QString WindowHeight = QStringLiteral("Height");
inline const QString Page = QStringLiteral("Page");
// Sections that hold one value per saved place, bound to it by its name
// (PlaceRecords.h); a save merges them with the places.
inline const QStringList PlaceSections{LocationZones};
} // namespace SettingsKeys

// Entries each history section keeps: the newest ones.
inline constexpr int HistoryMaxCount = 20;

// Replaces every value of ASettings that AIni holds in readable form; what is
// missing or does not read keeps the value ASettings had (the caller's
// defaults). The places are read from every "Value<n>" key of "Locations" in
// index order, whatever "LocCount" says.
void ReadLvSettings(const TMemIniFile& AIni, TLvSettings& ASettings);

// Writes every key of the file in its order: "Config" (the rows of ConfigKeys.h),
// then "Chart" when its geometry is known, then the places ("Value<n>" of
// "Locations" anew, "LocCount" counting them, the per-place sections), then
// the newest HistoryMaxCount entries of each
// history list. Top and Left must be set. Keys and sections the program does
// not know stay as they are, in "Locations" too. Writes into AIni only; the
// caller updates the file.
void WriteLvSettings(TMemIniFile& AIni, const TLvSettings& ASettings);

// Whether AIni holds anything of the settings at all: one of the program's
// own sections. A file that does not was written by something else, or is
// no INI file at all.
bool HoldsLvSettings(const TMemIniFile& AIni);

// The history list as it is kept in the file: its newest HistoryMaxCount entries.
QStringList NewestHistory(const QStringList& AList);
