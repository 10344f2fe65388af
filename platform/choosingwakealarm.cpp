#include "choosingwakealarm.h"

ChoosingWakeAlarm::ChoosingWakeAlarm(KdeWakeAlarm &session, WakeAlarm &helper, QObject *parent)
    : WakeAlarm(parent), m_session(session), m_helper(helper)
{
    connect(&m_session, &KdeWakeAlarm::unavailable, this, [this] {
        if (m_armed && !m_helperChosen) {
            m_helperChosen = true;
            m_helper.arm(m_due);
            follow();
        }
    });
    connect(&m_session, &WakeAlarm::answerChanged, this, &ChoosingWakeAlarm::follow);
    connect(&m_helper, &WakeAlarm::answerChanged, this, &ChoosingWakeAlarm::follow);
}

// The answer is that of whichever sets the time; the power manager's refusal is no answer,
// since the helper is asked then.
void ChoosingWakeAlarm::follow()
{
    if (m_helperChosen) {
        setAnswer(m_helper.answer());
    } else if (m_session.answer() != Answer::Failed) {
        setAnswer(m_session.answer());
    }
}

void ChoosingWakeAlarm::arm(qint64 dueSecsSinceEpoch)
{
    m_helper.release();
    m_due = dueSecsSinceEpoch;
    m_armed = true;
    m_helperChosen = false;
    m_session.arm(dueSecsSinceEpoch);
    follow();
}

void ChoosingWakeAlarm::release()
{
    m_armed = false;
    m_session.release();
    m_helper.release();
}
