/*
 * Narrows a view from both ends without copying, so the caller's text must outlive the result.
 */
#include "platform/TrimText.h"

namespace {

bool IsTrimmed(QChar AChar) {
    return AChar.unicode() <= u' ';
}

} // namespace

QStringView TrimText(QStringView AText) {
    qsizetype first = 0;
    qsizetype last = AText.size();
    // The bounds test comes first, so a text of blanks alone ends as an empty view.
    while (first < last && IsTrimmed(AText[first]))
        ++first;
    while (last > first && IsTrimmed(AText[last - 1]))
        --last;
    return AText.sliced(first, last - first);
}
