#pragma once
// A throw-away folder for INI file tests and the byte-level helpers around it.
#include "platform/IniSections.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class IniFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& AName) const { return FDir.filePath(AName); }

    QString WriteBytes(const QString& AName, const QByteArray& ABytes) const {
        const QString path = PathOf(AName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(ABytes);
        return path;
    }

    static QByteArray ReadBytes(const QString& APath) {
        QFile file(APath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir FDir;
};

// The lines joined as the file is written.
inline QString IniLines(const QStringList& ALines) {
    QString text;
    for (const QString& line : ALines)
        text.append(line).append(IniLineBreak);
    return text;
}
