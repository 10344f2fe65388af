#pragma once

#include "wakealarm.h"

#include <QString>

class QProcess;

// Gives the timer to the helper program korvel-wake, the only part of Korvel that holds a
// capability. The helper is Korvel's child and ends with it, also when Korvel is killed; it is
// killed on release and never waited for.
class HelperWakeAlarm final : public WakeAlarm
{
    Q_OBJECT

public:
    // The helper's exit status when it lacks the capability.
    static constexpr int noPermissionStatus = 3;

    explicit HelperWakeAlarm(const QString &helperPath, QObject *parent = nullptr);
    ~HelperWakeAlarm() override;

    void arm(qint64 dueSecsSinceEpoch) override;
    void release() override;

    // The running helper's process id, or 0.
    qint64 helperId() const;

private:
    void readAnswer();
    // A helper that was killed or crashed ends with status -1.
    void helperEnded(int status);

    QString m_helperPath;
    QProcess *m_helper = nullptr;
};
