#pragma once
// File-name helpers with which the program builds the path of its settings file.
#include <QChar>
#include <QString>

// How paths are written: the delimiter between folders and whether a colon
// marks a drive (and so a complete path).
struct TPathStyle {
    QChar Delim;
    bool HasDrives;
};
inline constexpr TPathStyle WindowsPathStyle{u'\\', true};
inline constexpr TPathStyle PosixPathStyle{u'/', false};
#ifdef _WIN32
inline constexpr TPathStyle NativePathStyle = WindowsPathStyle;
#else
inline constexpr TPathStyle NativePathStyle = PosixPathStyle;
#endif

// AFileName without its extension: everything from the last point on is
// removed, unless a delimiter follows that point (then the name is unchanged).
QString StripFileExt(const QString& AFileName, const TPathStyle& AStyle = NativePathStyle);

// ADir + delimiter + AName, where AName gets ".AExt" when it has no point and
// AExt is not empty (a leading point of AExt is dropped). An AName that is a
// complete path (a drive colon, a leading delimiter) or an empty ADir gives
// AName alone; no second delimiter is put after one that ends ADir.
QString MakeFileName(const QString& ADir, const QString& AName, const QString& AExt,
                     const TPathStyle& AStyle = NativePathStyle);
