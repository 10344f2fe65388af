#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtDebug>

// The private sound server that a test's CTest fixture started, and programs run beside it.
inline QString serverDir()
{
    return qEnvironmentVariable("KORVEL_PULSE_DIR");
}

inline qint64 serverPid()
{
    QFile file(serverDir() + QStringLiteral("/pid"));
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return file.readAll().trimmed().toLongLong();
}

inline bool serverAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The state follows the parenthesised command name; a zombie has ended.
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.size() > close + 2 && text.at(close + 2) != 'Z';
}

inline bool serverScript(const QString &command)
{
    return QProcess::execute(QStringLiteral("bash"),
                             {qEnvironmentVariable("KORVEL_PULSE_SCRIPT"), command, serverDir()})
           == 0;
}

inline bool startServer()
{
    return serverScript(QStringLiteral("start"));
}

inline bool stopServer()
{
    return serverScript(QStringLiteral("stop"));
}

// Runs a program to its end; false, with its error output, unless it ended with status 0.
inline bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(QLatin1Char(' '))
                             << "failed:" << process.readAllStandardError();
        return false;
    }
    if (output) {
        *output = process.readAllStandardOutput();
    }
    return true;
}

// How long a call takes, for the calls that must not wait for a server.
template<typename Call>
qint64 msecsFor(Call call)
{
    QElapsedTimer timer;
    timer.start();
    call();
    return timer.elapsed();
}

struct SinkReading
{
    QString name;
    QStringList channels;
    QList<qint64> volumes;
    bool muted = false;
};

// Read through pactl, a client of its own, so the code under test cannot vouch for itself.
inline bool readSinks(QList<SinkReading> &sinks)
{
    QByteArray json;
    if (!run(QStringLiteral("pactl"),
             {QStringLiteral("--format=json"), QStringLiteral("list"), QStringLiteral("sinks")},
             &json)) {
        return false;
    }
    sinks.clear();
    const QJsonArray list = QJsonDocument::fromJson(json).array();
    for (const QJsonValue sink : list) {
        SinkReading reading;
        reading.name = sink[QStringLiteral("name")].toString();
        reading.channels = sink[QStringLiteral("channel_map")].toString().split(QLatin1Char(','));
        const QJsonObject volume = sink[QStringLiteral("volume")].toObject();
        for (const QString &channel : reading.channels) {
            reading.volumes << volume[channel][QStringLiteral("value")].toInteger(-1);
        }
        reading.muted = sink[QStringLiteral("mute")].toBool();
        sinks << reading;
    }
    return !sinks.isEmpty();
}
