/*
 * Pure text work on file names, with the path style passed in; the disk is never touched.
 */
#include "platform/PathUtils.h"

namespace {

constexpr QChar ExtDelim = u'.';
constexpr QChar DriveDelim = u':';

bool IsCompletePath(const QString& AName, const TPathStyle& AStyle) {
    // With drives, a colon anywhere in the name makes it complete.
    return (AStyle.HasDrives && AName.contains(DriveDelim)) || AName.startsWith(AStyle.Delim);
}

} // namespace

QString StripFileExt(const QString& AFileName, const TPathStyle& AStyle) {
    // Searches from the end, so "a.b.c" becomes "a.b", while "dir.x/name" meets the delimiter
    // first and stays whole.
    for (qsizetype i = AFileName.size() - 1; i >= 0; --i) {
        const QChar c = AFileName.at(i);
        if (c == ExtDelim)
            return AFileName.left(i);
        if (c == AStyle.Delim)
            break;
    }
    return AFileName;
}

QString MakeFileName(const QString& ADir, const QString& AName, const QString& AExt,
                     const TPathStyle& AStyle) {
    const QString ext = AExt.startsWith(ExtDelim) ? AExt.mid(1) : AExt;
    QString name = AName;
    if (!name.contains(ExtDelim) && !ext.isEmpty())
        name += ExtDelim + ext;
    // Tested after the extension was added, so a complete path gets one too.
    if (IsCompletePath(name, AStyle) || ADir.isEmpty())
        return name;
    if (ADir.endsWith(AStyle.Delim))
        return ADir + name;
    return ADir + AStyle.Delim + name;
}
