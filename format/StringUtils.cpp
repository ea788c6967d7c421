/*
 * Edits number texts and separated lists held in strings. Thousands grouping trims the text, sets
 * the minus sign aside, splits at the current decimal separator and groups the integer digits from
 * the right and the decimals from the left; whatever follows the digits, such as an exponent, is
 * put back untouched. ReadNextItem instead changes its argument, so repeated calls walk through a
 * list.
 */
#include "format/StringUtils.h"

#include "platform/FormatSettings.h"
#include "platform/TrimText.h"

namespace {

bool IsDigit(QChar AChar) {
    return AChar >= u'0' && AChar <= u'9';
}

qsizetype EndOfDigits(const QString& AText, qsizetype AFrom) {
    while (AFrom < AText.size() && IsDigit(AText[AFrom])) {
        ++AFrom;
    }
    return AFrom;
}

// Groups of three counted from the right, a separator between groups.
QString GroupFromRight(const QString& AText, QChar ASeparator) {
    QString result = AText;
    // Going from right to left keeps the positions still to come valid, and stopping before 0
    // avoids a leading separator: 1234567 gets one at 4, then at 1.
    for (qsizetype pos = result.size() - 3; pos > 0; pos -= 3) {
        result.insert(pos, ASeparator);
    }
    return result;
}

// Groups of three counted from the left, a separator after every third digit
// that another digit follows.
QString GroupFromLeft(const QString& AText, QChar ASeparator) {
    QString result;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        if (i > 0 && i % 3 == 0) {
            result += ASeparator;
        }
        result += AText[i];
    }
    return result;
}

} // namespace

QString RemoveSpaces(const QString& AText) {
    QString result = AText;
    result.remove(u' ');
    return result;
}

QString ReplaceChars(const QString& AText, QChar AOldChar, QChar ANewChar) {
    QString result = AText;
    result.replace(AOldChar, ANewChar);
    return result;
}

QString InsertThousandSeparators(const QString& AText, QChar ASeparator) {
    QString text = TrimText(AText);
    if (text.isEmpty() || ASeparator.isNull()) {
        return text;
    }
    const bool negative = text.front() == u'-';
    // Left in place, the minus would count as a digit of the integer part, and «-123.5» would get
    // a separator right after its sign.
    if (negative) {
        text.remove(0, 1);
    }
    const qsizetype sepPos = text.indexOf(FormatSettings().DecimalSeparator);
    QString grouped;
    if (sepPos < 0) {
        const qsizetype end = EndOfDigits(text, 0);
        grouped = GroupFromRight(text.left(end), ASeparator) + text.mid(end);
    } else {
        const qsizetype end = EndOfDigits(text, sepPos + 1);
        grouped = GroupFromRight(text.left(sepPos), ASeparator) + text[sepPos] +
                  GroupFromLeft(text.mid(sepPos + 1, end - sepPos - 1), ASeparator) + text.mid(end);
    }
    return negative ? QStringLiteral("-") + grouped : grouped;
}

// Without a separator the whole rest is the item and AList ends empty. Neighbouring separators
// give an empty item, so an empty result does not mean the end of the list.
QString ReadNextItem(QString& AList, QChar ASeparator) {
    const qsizetype pos = AList.indexOf(ASeparator);
    if (pos < 0) {
        QString item = AList;
        AList.clear();
        return item;
    }
    QString item = AList.left(pos);
    AList.remove(0, pos + 1);
    return item;
}
