#include "atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

void replaceFileContent(const QString &fileName, const QByteArray &content)
{
    // QSaveFile words this case in its own terms; the user gets the system's text.
    if (QFileInfo(fileName).isDir()) {
        throw FileError(std::strerror(EISDIR));
    }
    QSaveFile file(fileName);
    // Unbuffered, so a short write (a full disk) shows here: commit() would not report a
    // failed final flush and would rename a cut-off file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw FileError(file.errorString().toStdString());
    }
    for (qint64 written = 0; written < content.size();) {
        const qint64 got = file.write(content.constData() + written, content.size() - written);
        if (got <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            throw FileError(error.toStdString());
        }
        written += got;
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
