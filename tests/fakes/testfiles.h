#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// Writes a test's file, making its folder first.
inline void writeFile(const QString &name, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(name).path()));
    QFile file(name);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

// The file's bytes, or a note that there is no file to read.
inline QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly)) {
        return "(no file)";
    }
    return file.readAll();
}

// The standard error box's text for a system error.
inline QString errorBoxText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
}

// A song that can be read, in a test's own folder; empty when it could not be written.
inline QString readableSong(const QTemporaryDir &folder, const QString &name)
{
    const QString fileName = folder.filePath(name);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write("ID3") != 3) {
        return QString();
    }
    return fileName;
}
