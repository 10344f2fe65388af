#include "helperwakealarm.h"

#include "wakehelper/protocol.h"

#include <QProcess>

#include <utility>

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

void HelperWakeAlarm::arm(qint64 dueSecsSinceEpoch)
{
    release();
    m_helper = new QProcess(this);
    m_helper->setProgram(m_helperPath);
    m_helper->setArguments({QString::number(dueSecsSinceEpoch)});
    // A pipe that Korvel never writes to, and closes to let go.
    m_helper->setInputChannelMode(QProcess::ManagedInputChannel);
    m_helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcess *helper = m_helper;
    connect(helper, &QProcess::readyReadStandardOutput, this, [this, helper] {
        if (helper == m_helper) {
            readAnswer();
        }
    });
    connect(helper, &QProcess::finished, this,
            [this, helper](int status, QProcess::ExitStatus how) {
                if (helper == m_helper) {
                    helperEnded(how == QProcess::CrashExit ? -1 : status);
                }
            });
    connect(helper, &QProcess::errorOccurred, this, [this, helper](QProcess::ProcessError error) {
        if (helper == m_helper && error == QProcess::FailedToStart) {
            setAnswer(Answer::Failed);
            m_helper = nullptr;
            helper->deleteLater();
        }
    });
    m_helper->start();
}

void HelperWakeAlarm::readAnswer()
{
    const QByteArray expected =
        wakeprotocol::setPrefix + m_helper->arguments().constFirst().toLatin1() + '\n';
    while (m_helper->canReadLine()) {
        if (m_helper->readLine() == expected) {
            setAnswer(Answer::Yes);
        }
    }
}

void HelperWakeAlarm::helperEnded(int status)
{
    readAnswer();
    // A timer that expired woke the computer, or found it running anyway.
    if (status == wakeprotocol::noCapability) {
        setAnswer(Answer::NoPermission);
    } else if (status != wakeprotocol::expired || answer() != Answer::Yes) {
        setAnswer(Answer::Failed);
    }
    m_helper->deleteLater();
    m_helper = nullptr;
}

void HelperWakeAlarm::release()
{
    QProcess *helper = std::exchange(m_helper, nullptr);
    if (!helper) {
        return;
    }
    if (helper->state() == QProcess::NotRunning) {
        helper->deleteLater();
        return;
    }
    // It ends once it reads the end of its pipe; reaped then, without waiting here.
    connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
    helper->closeWriteChannel();
}

qint64 HelperWakeAlarm::helperId() const
{
    return m_helper ? m_helper->processId() : 0;
}
