#pragma once
// Small text routines shared by the controls, the main window and the input
// history. Pure functions on UTF-16 text.
#include <QChar>
#include <QString>

// AText without any blank (U+0020); other white space stays.
QString RemoveSpaces(const QString& AText);

// AText with every AOldChar replaced by ANewChar.
QString ReplaceChars(const QString& AText, QChar AOldChar, QChar ANewChar);

// A number text as written by the float formats, its integer and fractional
// digits grouped by three with ASeparator (0: none, only trimmed).
QString InsertThousandSeparators(const QString& AText, QChar ASeparator);

// Takes the first item off AList (items joined by ASeparator) and returns it.
QString ReadNextItem(QString& AList, QChar ASeparator);
