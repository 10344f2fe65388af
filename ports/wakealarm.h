#pragma once

#include <QObject>
#include <QtGlobal>

// Wakes a suspended computer at a given time, so that an armed alarm can ring. Both calls
// return at once; whether this computer will wake is known once the system has answered, and
// answerChanged() tells when it has.
class WakeAlarm : public QObject
{
    Q_OBJECT

public:
    enum class Answer {
        Unknown,      // not armed yet, or no answer yet
        Yes,          // the timer is set
        NoPermission, // the wake helper lacks the capability cap_wake_alarm
        Failed,       // the timer could not be set for another reason
    };

    using QObject::QObject;

    // Wakes the computer at this time, in whole seconds since the epoch, in place of any
    // earlier time.
    virtual void arm(qint64 dueSecsSinceEpoch) = 0;

    // Lets go of the time; nothing happens when none is held.
    virtual void release() = 0;

    // The last answer, kept after release: the permission does not change between alarms.
    Answer answer() const { return m_answer; }

signals:
    // The answer is another than before.
    void answerChanged(WakeAlarm::Answer answer);

protected:
    void setAnswer(Answer answer)
    {
        if (answer != m_answer) {
            m_answer = answer;
            emit answerChanged(answer);
        }
    }

private:
    Answer m_answer = Answer::Unknown;
};
