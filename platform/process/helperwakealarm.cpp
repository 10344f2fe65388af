#include "helperwakealarm.h"

#include "wakehelper/protocol.h"

#include <QFile>
#include <QProcess>
#include <QTimer>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

HelperWakeAlarm::HelperWakeAlarm(const QString &helperPath, QObject *parent)
    : WakeAlarm(parent), m_helperPath(helperPath)
{}

HelperWakeAlarm::~HelperWakeAlarm()
{
    release();
    // Released already; reaped here, since the event loop that would have done it has ended.
    for (QProcess *helper : findChildren<QProcess *>()) {
        helper->waitForFinished(1000);
    }
}

namespace {

// The helper file as it stands: a helper put in place or replaced since is another.
std::optional<HelperWakeAlarm::FileIdentity> identityOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || ::access(QFile::encodeName(path).constData(), X_OK) != 0) {
        return std::nullopt;
    }
    return HelperWakeAlarm::FileIdentity{status.st_dev, status.st_ino,
                                         status.st_mtim.tv_sec * 1000000000LL
                                             + status.st_mtim.tv_nsec};
}

} // namespace

void HelperWakeAlarm::arm(qint64 dueSecsSinceEpoch)
{
    release();
    // Each start that fails costs a descriptor that QProcess never gives back (Qt 6.4), and
    // Korvel arms at every clock change and snooze round: with no helper beside it, it ran out
    // of descriptors, and with them of its sound. No helper that cannot start is started, and
    // one that failed is not tried again until it is replaced.
    const auto identity = identityOf(m_helperPath);
    if (!identity || identity == m_failed) {
        const quint64 arming = ++m_armings;
        QTimer::singleShot(0, this, [this, arming] {
            if (arming == m_armings) {
                setAnswer(Answer::Failed);
            }
        });
        return;
    }
    auto *helper = new QProcess(this);
    m_helper = helper;
    helper->setProgram(m_helperPath);
    helper->setArguments({QString::number(dueSecsSinceEpoch)});
    // A pipe that Korvel never writes to, and closes to let go.
    helper->setInputChannelMode(QProcess::ManagedInputChannel);
    helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Whether still the current one or released since, a helper goes once it is over, with its
    // pipes. One that could not start tells only errorOccurred(), never finished(): kept, one
    // a clock change or snooze round, they ran Korvel out of descriptors.
    connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
    connect(helper, &QProcess::errorOccurred, helper, [helper](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            helper->deleteLater();
        }
    });
    connect(helper, &QProcess::readyReadStandardOutput, this, [this, helper] {
        if (helper == m_helper && readAnswer()) {
            setAnswer(Answer::Yes);
        }
    });
    connect(helper, &QProcess::finished, this,
            [this, helper](int status, QProcess::ExitStatus how) {
                if (helper == m_helper) {
                    helperEnded(how == QProcess::CrashExit ? -1 : status);
                }
            });
    // A start may fail inside start() itself (no descriptors left, no process): the answer
    // goes last, as whoever hears it may arm again at once.
    connect(helper, &QProcess::errorOccurred, this,
            [this, helper, identity](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) {
                    m_failed = identity;
                }
                if (helper == m_helper && error == QProcess::FailedToStart) {
                    m_helper = nullptr;
                    setAnswer(Answer::Failed);
                }
            });
    helper->start();
}

bool HelperWakeAlarm::readAnswer()
{
    const QByteArray expected =
        wakeprotocol::setPrefix + m_helper->arguments().constFirst().toLatin1() + '\n';
    bool set = false;
    while (m_helper->canReadLine()) {
        set = m_helper->readLine() == expected || set;
    }
    return set;
}

void HelperWakeAlarm::helperEnded(int status)
{
    const bool set = readAnswer() || answer() == Answer::Yes;
    m_helper = nullptr;
    // A timer that expired woke the computer, or found it running anyway.
    if (status == wakeprotocol::noCapability) {
        setAnswer(Answer::NoPermission);
    } else {
        setAnswer(status == wakeprotocol::expired && set ? Answer::Yes : Answer::Failed);
    }
}

void HelperWakeAlarm::release()
{
    ++m_armings;
    QProcess *helper = std::exchange(m_helper, nullptr);
    // It ends once it reads the end of its pipe, and goes then; one that is over has gone.
    if (helper && helper->state() != QProcess::NotRunning) {
        helper->closeWriteChannel();
    }
}

qint64 HelperWakeAlarm::helperId() const
{
    return m_helper ? m_helper->processId() : 0;
}
