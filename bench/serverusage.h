#pragma once

#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>

// The CPU time, in milliseconds, of the private sound server a benchmark runs against: the
// processes named in KORVEL_PULSE_DIR/pids, or the one in KORVEL_PULSE_DIR/pid.
inline double serverCpuMsecs()
{
    const QString dir = qEnvironmentVariable("KORVEL_PULSE_DIR");
    QFile list(dir + QStringLiteral("/pids"));
    if (!list.open(QIODevice::ReadOnly)) {
        list.setFileName(dir + QStringLiteral("/pid"));
        list.open(QIODevice::ReadOnly);
    }
    double total = 0;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QByteArray pid = line.trimmed().split(' ').value(0);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
        if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // utime and stime, the 14th and 15th fields of the whole line.
        total += (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000
                 / double(sysconf(_SC_CLK_TCK));
    }
    return total;
}
