#pragma once

#include "ports/wakealarm.h"

#include <QString>

#include <optional>

#include <sys/types.h>

class QProcess;

// Gives the timer to the helper program korvel-wake, the only part of Korvel that holds a
// capability. The helper lives as long as the pipe on its standard input, whose other end only
// Korvel holds: release closes it, and so does the kernel when Korvel ends or is killed. The
// helper is never waited for.
class HelperWakeAlarm final : public WakeAlarm
{
    Q_OBJECT

public:
    explicit HelperWakeAlarm(const QString &helperPath, QObject *parent = nullptr);
    ~HelperWakeAlarm() override;

    void arm(qint64 dueSecsSinceEpoch) override;
    void release() override;

    // The running helper's process id, or 0.
    qint64 helperId() const;

    struct FileIdentity
    {
        dev_t device;
        ino_t inode;
        qint64 modified;
        friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
    };

private:
    // Whether the current helper has said since that its timer is set.
    bool readAnswer();
    // A helper that was killed or crashed ends with status -1.
    void helperEnded(int status);

    QString m_helperPath;
    QProcess *m_helper = nullptr;
    // Counts the armings and releases, so that a late answer of an earlier one is not taken.
    quint64 m_armings = 0;
    // The helper file that could not be started, as it stood then.
    std::optional<FileIdentity> m_failed;
};
