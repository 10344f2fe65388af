#include "sparebus.h"

#include "files/privatefolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString folderPrefix = QStringLiteral("korvel-bus-");

// The runtime folder where it is the user's alone, else a folder of the user's own in the
// temporary folder.
QString placeFor(const QString &runtimeFolder)
{
    if (QDir::isAbsolutePath(runtimeFolder) && !notPrivateFolder(runtimeFolder)) {
        return runtimeFolder;
    }
    const QString own =
        QDir(QDir::tempPath()).filePath(QStringLiteral("korvel-%1").arg(::geteuid()));
    return makePrivateFolder(own) ? QDir::tempPath() : own;
}

// The folders of buses whose Korvel has ended: its bus ended with it. The Korvel's number is
// in the name; a folder of another user, or anything else that is not a folder, stays.
void removeLeftOvers(const QString &place)
{
    // Without a name filter, which would bring in the regular expressions' library at every start.
    const QStringList names = QDir(place).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                    | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!name.startsWith(folderPrefix)) {
            continue;
        }
        bool isNumber = false;
        const pid_t korvel =
            name.sliced(folderPrefix.size()).section(QLatin1Char('-'), 0, 0).toInt(&isNumber);
        const QString path = QDir(place).filePath(name);
        struct stat status;
        if (!isNumber || korvel <= 0 || korvel == ::getpid()
            || ::lstat(QFile::encodeName(path).constData(), &status) != 0
            || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || ::kill(korvel, 0) == 0
            || errno != ESRCH) {
            continue;
        }
        QDir(path).removeRecursively();
    }
}

QString folderTemplate(const QString &runtimeFolder)
{
    const QString place = placeFor(runtimeFolder);
    removeLeftOvers(place);
    return QDir(place).filePath(folderPrefix + QString::number(::getpid())
                                + QStringLiteral("-XXXXXX"));
}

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

SpareBus::SpareBus(QString program, const QString &runtimeFolder)
    : m_program(std::move(program)), m_folder(folderTemplate(runtimeFolder))
{}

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
