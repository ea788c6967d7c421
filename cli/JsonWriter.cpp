#include "cli/JsonWriter.h"

#include "cli/ShortestNumber.h"

QString JsonString(const QString& AText) {
    QString out;
    out.reserve(AText.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : AText) {
        switch (c.unicode()) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString JsonNumber(double AValue) {
    const QString text = ShortestNumberText(AValue);
    return text.isEmpty() ? QStringLiteral("null") : text;
}

void TJsonObject::Add(const QString& AKey, const QString& ARawValue) {
    if (!FMembers.isEmpty())
        FMembers += QLatin1Char(',');
    FMembers += JsonString(AKey) + QLatin1Char(':') + ARawValue;
}

void TJsonObject::AddString(const QString& AKey, const QString& AText) {
    Add(AKey, JsonString(AText));
}

void TJsonObject::AddNumber(const QString& AKey, double AValue) {
    Add(AKey, JsonNumber(AValue));
}

QString TJsonObject::Text() const {
    return QLatin1Char('{') + FMembers + QLatin1Char('}');
}
