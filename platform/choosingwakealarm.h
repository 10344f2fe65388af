#pragma once

#include "platform/session/kdewakealarm.h"
#include "ports/wakealarm.h"

// Wakes the computer through the desktop's power manager where one answers, and through the
// wake helper where none does, for the same time; both are let go on release.
class ChoosingWakeAlarm : public WakeAlarm
{
    Q_OBJECT

public:
    ChoosingWakeAlarm(KdeWakeAlarm &session, WakeAlarm &helper, QObject *parent = nullptr);

    void arm(qint64 dueSecsSinceEpoch) override;
    void release() override;

private:
    void follow();

    KdeWakeAlarm &m_session;
    WakeAlarm &m_helper;
    qint64 m_due = 0;
    bool m_armed = false;
    bool m_helperChosen = false;
};
