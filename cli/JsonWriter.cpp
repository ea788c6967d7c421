#include "cli/JsonWriter.h"

#include "cli/ShortestNumber.h"

#include <algorithm>

namespace {

bool NeedsEscape(QChar AChar) {
    return AChar.unicode() < 0x20 || AChar == u'"' || AChar == u'\\';
}

void AppendEscaped(QString& AOut, QChar AChar) {
    switch (AChar.unicode()) {
    case u'"':
        AOut += QLatin1String("\\\"");
        return;
    case u'\\':
        AOut += QLatin1String("\\\\");
        return;
    case u'\n':
        AOut += QLatin1String("\\n");
        return;
    case u'\r':
        AOut += QLatin1String("\\r");
        return;
    case u'\t':
        AOut += QLatin1String("\\t");
        return;
    default:
        AOut += QStringLiteral("\\u%1").arg(AChar.unicode(), 4, 16, QLatin1Char('0'));
    }
}

} // namespace

void AppendJsonString(QString& AOut, QStringView AText) {
    AOut += QLatin1Char('"');
    if (std::none_of(AText.begin(), AText.end(), NeedsEscape)) {
        AOut += AText;
    } else {
        for (const QChar c : AText) {
            if (NeedsEscape(c))
                AppendEscaped(AOut, c);
            else
                AOut += c;
        }
    }
    AOut += QLatin1Char('"');
}

void AppendJsonNumber(QString& AOut, double AValue) {
    if (!AppendShortestNumber(AOut, AValue))
        AOut += QLatin1String("null");
}

QString JsonMemberKey(QStringView AKey) {
    QString key;
    AppendJsonString(key, AKey);
    key += QLatin1Char(':');
    return key;
}

TJsonObject::TJsonObject(QString& AOut) : FOut(AOut) {
    FOut += QLatin1Char('{');
}

void TJsonObject::AddKey(QStringView AKey) {
    if (!FEmpty)
        FOut += QLatin1Char(',');
    FEmpty = false;
    AppendJsonString(FOut, AKey);
    FOut += QLatin1Char(':');
}

void TJsonObject::AddMemberKey(const QString& AMemberKey) {
    if (!FEmpty)
        FOut += QLatin1Char(',');
    FEmpty = false;
    FOut += AMemberKey;
}

void TJsonObject::AddString(const QString& AMemberKey, QStringView AText) {
    AddMemberKey(AMemberKey);
    AppendJsonString(FOut, AText);
}

void TJsonObject::AddNumber(const QString& AMemberKey, double AValue) {
    AddMemberKey(AMemberKey);
    AppendJsonNumber(FOut, AValue);
}

void TJsonObject::AddString(QStringView AKey, QStringView AText) {
    AddKey(AKey);
    AppendJsonString(FOut, AText);
}

void TJsonObject::AddNumber(QStringView AKey, double AValue) {
    AddKey(AKey);
    AppendJsonNumber(FOut, AValue);
}

void TJsonObject::AddStringOrNull(QStringView AKey, QStringView AText) {
    AddKey(AKey);
    if (AText.isEmpty())
        FOut += QLatin1String("null");
    else
        AppendJsonString(FOut, AText);
}

TJsonObject TJsonObject::AddObject(QStringView AKey) {
    AddKey(AKey);
    return TJsonObject(FOut);
}

void TJsonObject::Close() {
    FOut += QLatin1Char('}');
}
