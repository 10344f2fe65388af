#include "atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Unbuffered, so a short write (a full disk) shows here: a failed final flush would otherwise
// go unreported and a cut-off file would be renamed over the old one.
void writeWhole(QFileDevice &file, const QByteArray &content)
{
    for (qint64 written = 0; written < content.size();) {
        const qint64 got = file.write(content.constData() + written, content.size() - written);
        if (got <= 0) {
            throw FileError(file.errorString().toStdString());
        }
        written += got;
    }
}

// QSaveFile follows a link and replaces its target, so a link put in the file's place would
// have Korvel write wherever it points: the link itself is replaced by a file of its own.
void replaceLink(const QString &fileName, const QByteArray &content)
{
    QTemporaryFile file(fileName + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        throw FileError(file.errorString().toStdString());
    }
    writeWhole(file, content);
    if (!file.flush()) {
        throw FileError(file.errorString().toStdString());
    }
    if (::fsync(file.handle()) != 0) {
        throw FileError(std::strerror(errno));
    }
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(fileName).constData())
        != 0) {
        throw FileError(std::strerror(errno));
    }
    file.setAutoRemove(false);
}

} // namespace

void replaceFileContent(const QString &fileName, const QByteArray &content)
{
    const QFileInfo info(fileName);
    if (info.isSymLink()) {
        replaceLink(fileName, content);
        return;
    }
    // QSaveFile words this case in its own terms; the user gets the system's text.
    if (info.isDir()) {
        throw FileError(std::strerror(EISDIR));
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw FileError(file.errorString().toStdString());
    }
    try {
        writeWhole(file, content);
    } catch (const FileError &) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit()) {
        throw FileError(file.errorString().toStdString());
    }
}

void makeFolderOf(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).path();
    const QStringList parts = folder.split(QLatin1Char('/'));
    QString path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            path += QLatin1Char('/');
        }
        path += parts.at(i);
        if (parts.at(i).isEmpty()) {
            continue;
        }
        // Private, as the base directory rules ask of a settings folder they create.
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
            throw FileError(std::strerror(errno));
        }
    }
    // mkdir answers EEXIST for a file in the folder's place too.
    if (!QFileInfo(folder).isDir()) {
        throw FileError(std::strerror(ENOTDIR));
    }
}
