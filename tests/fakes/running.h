#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <unistd.h>

// Whether the process is there and has not ended: a zombie has.
inline bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
}

// The processes of this user whose program is `name`, and that have `variable` (NAME=value) in
// their environment: the tests of other folders may run the same players as the same user.
inline QList<qint64> copiesOf(const QString &name, const QByteArray &variable)
{
    QList<qint64> copies;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        if (number && QFileInfo(comm).ownerId() == ::getuid() && comm.open(QIODevice::ReadOnly)
            && comm.readAll().trimmed() == name.toUtf8() && running(pid)) {
            QFile environment(QStringLiteral("/proc/%1/environ").arg(entry));
            if (environment.open(QIODevice::ReadOnly)
                && environment.readAll().split('\0').contains(variable)) {
                copies << pid;
            }
        }
    }
    return copies;
}
