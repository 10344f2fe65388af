#include "helperwakealarm.h"

#include <QProcess>

#include <utility>

HelperWakeAlarm::HelperWakeAlarm(const QString &helperPath, QObject *parent)
    : WakeAlarm(parent), m_helperPath(helperPath)
{}

HelperWakeAlarm::~HelperWakeAlarm()
{
    release();
    // Killed already; reaped here, since the event loop that would have done it has ended.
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
    m_helper->setStandardInputFile(QProcess::nullDevice());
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
    while (m_helper->canReadLine()) {
        if (m_helper->readLine().startsWith("set ")) {
            setAnswer(Answer::Yes);
        }
    }
}

void HelperWakeAlarm::helperEnded(int status)
{
    readAnswer();
    // Status 0 is a timer that expired: the computer was woken, or was running anyway.
    if (status == noPermissionStatus) {
        setAnswer(Answer::NoPermission);
    } else if (status != 0 || answer() != Answer::Yes) {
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
    // Reaped once it has ended, without waiting here.
    connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
    helper->kill();
}

qint64 HelperWakeAlarm::helperId() const
{
    return m_helper ? m_helper->processId() : 0;
}
