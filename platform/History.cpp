#include "platform/History.h"

#include "platform/MemIniFile.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString HistoryPrefix(const QString& AIdent) {
    return AIdent.isEmpty() ? DefaultHistoryIdent.toString() : AIdent;
}

QString HistoryKey(const QString& APrefix, int AIndex) {
    return APrefix + QString::number(AIndex);
}

QString StoredText(QString AText, bool AConvert) {
    return AConvert ? AText.replace(u'"', u'#') : AText;
}

QString ShownText(QString AText, bool AConvert) {
    return AConvert ? AText.replace(u'#', u'"') : AText;
}

} // namespace

void LoadHistory(const TMemIniFile& AIniFile, const QString& ASection, const QString& AIdent,
                 TStrings& AList, int AMaxCount, bool AConvert) {
    if (!AIniFile.SectionExists(ASection))
        return;
    const QString prefix = HistoryPrefix(AIdent);
    AList.Clear();
    // Every index is read, so gaps in the numbering close up.
    for (int i = 0; i < AMaxCount; ++i) {
        const QString text = AIniFile.ReadString(ASection, HistoryKey(prefix, i), QString());
        if (!text.isEmpty())
            AList.Add(ShownText(text, AConvert));
    }
}

void LoadHistory(const QString& AIniName, const QString& ASection, const QString& AIdent,
                 TStrings& AList, int AMaxCount, bool AConvert) {
    const TMemIniFile iniFile(AIniName);
    LoadHistory(iniFile, ASection, AIdent, AList, AMaxCount, AConvert);
}

void SaveHistory(TMemIniFile& AIniFile, const QString& ASection, const QString& AIdent, bool AErase,
                 const TStrings& AList, int AMaxCount, bool AConvert) {
    const QString prefix = HistoryPrefix(AIdent);
    if (AErase)
        AIniFile.EraseSection(ASection);
    const int count = std::min(AMaxCount, AList.Count());
    for (int i = 0; i < count; ++i)
        AIniFile.WriteString(ASection, HistoryKey(prefix, i),
                             StoredText(AList.Strings(i), AConvert));
}

void SaveHistory(const QString& AIniName, const QString& ASection, const QString& AIdent,
                 bool AErase, const TStrings& AList, int AMaxCount, bool AConvert) {
    TMemIniFile iniFile(AIniName);
    // Written back, a file that did not read would lose everything it holds.
    if (iniFile.ReadState() == TIniReadState::rsFailed)
        throw EIniWriteError(AIniName, QCoreApplication::translate(
                                           "IniFile", "Sie kann nicht gelesen werden und bleibt "
                                                      "darum unverändert. %1")
                                           .arg(iniFile.ReadFailure()));
    SaveHistory(iniFile, ASection, AIdent, AErase, AList, AMaxCount, AConvert);
    iniFile.UpdateFile();
}

void AddToHistory(TStrings& AList, const QString& AText, int AMaxCount) {
    if (AText.isEmpty())
        return;
    const int found = AList.IndexOf(AText);
    if (found < 0) {
        // Only one entry goes, even from a list that is already over-full; an
        // empty list has none to give (a limit below 1 acts as 1).
        if (AList.Count() >= AMaxCount && AList.Count() > 0)
            AList.Delete(AList.Count() - 1);
        AList.Insert(0, AText);
        return;
    }
    if (found > 0)
        AList.Move(found, 0);
    // The entry takes the letter case just entered.
    AList.Put(0, AText);
}

void FreeListObjects(TStringObjList& AList) {
    // Releasing cannot fail: destructors do not throw.
    for (int i = 0; i < AList.Count(); ++i)
        AList.PutObject(i, nullptr);
}
