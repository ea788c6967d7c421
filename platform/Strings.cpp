/*
 * Builds the shared list operations from the virtual ones and supplies the index check for
 * implementations.
 */
#include "platform/Strings.h"

#include <QCoreApplication>

// The message is translated when the exception is created, in the language installed then.
EStringListError::EStringListError(int AIndex)
    : std::out_of_range(
          QCoreApplication::translate("Strings", "Listenindex überschreitet das Maximum (%1)")
              .arg(AIndex)
              .toStdString()) {}

int TStrings::Add(const QString& AText) {
    const int index = Count();
    Insert(index, AText);
    return index;
}

QStringList TStrings::Texts() const {
    QStringList texts;
    texts.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        texts.append(Strings(i));
    return texts;
}

void TStrings::CheckIndex(int AIndex, int ACount, bool AAllowEnd) {
    // With three entries, index 3 passes only with AAllowEnd, as an insertion point.
    if (AIndex < 0 || AIndex > ACount || (AIndex == ACount && !AAllowEnd))
        throw EStringListError(AIndex);
}
