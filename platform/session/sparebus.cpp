#include "sparebus.h"

#include <QDeadlineTimer>
#include <QFile>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

QByteArray configuration(const QString &socket)
{
    // No <servicedir>: a call on this bus must never start a second copy of a desktop service.
    return QByteArrayLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                             "Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>unix:path=")
           + QFile::encodeName(socket.toHtmlEscaped())
           + QByteArrayLiteral("</listen>\n"
                               "  <auth>EXTERNAL</auth>\n"
                               "  <policy context=\"default\">\n"
                               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                               "    <allow eavesdrop=\"true\"/>\n"
                               "    <allow own=\"*\"/>\n"
                               "  </policy>\n"
                               "</busconfig>\n");
}

} // namespace

SpareBus::SpareBus(QString program) : m_program(std::move(program)) {}

SpareBus::~SpareBus()
{
    stop();
}

std::optional<QString> SpareBus::start(int deadlineMsecs)
{
    // The folder is the user's alone (0700), and the socket in it with it.
    if (!m_folder.isValid() || m_process.state() != QProcess::NotRunning) {
        return std::nullopt;
    }
    const QString config = m_folder.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(configuration(socketPath())) < 0
        || !file.flush()) {
        return std::nullopt;
    }
    file.close();
    const QDeadlineTimer deadline(deadlineMsecs);
    m_process.setProgram(m_program);
    m_process.setArguments({QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                            QStringLiteral("--print-address=1"),
                            QStringLiteral("--config-file=") + config});
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const pid_t korvel = ::getpid();
    // Ends with Korvel however Korvel ends; a Korvel gone before this ran is caught by the
    // parent's number. It holds none of Korvel's descriptors: a pipe whose end tells another
    // child that Korvel is gone must close when Korvel does.
    m_process.setChildProcessModifier([korvel] {
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != korvel
            || ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
            ::_exit(127);
        }
    });
    m_process.start();
    if (!m_process.waitForStarted(int(deadline.remainingTime()))) {
        stop();
        return std::nullopt;
    }
    // It prints its address once it listens.
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running
           && !deadline.hasExpired()) {
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    }
    const QString address =
        m_process.canReadLine() ? QString::fromUtf8(m_process.readLine()).trimmed() : QString();
    if (address.isEmpty()) {
        stop();
        return std::nullopt;
    }
    m_address = address;
    return address;
}

void SpareBus::stop()
{
    m_address.clear();
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.terminate();
    if (!m_process.waitForFinished(1000)) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}
