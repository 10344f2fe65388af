#pragma once

#include "ports/owedvolumes.h"

#include <QString>

#include <string>
#include <sys/types.h>

// Tells the guardian program korvel-guardian what Korvel owes, over the pipe on the guardian's
// standard input, whose other end only Korvel holds: when Korvel ends in any way, the kernel
// closes it and the guardian gives the list back (guardian/protocol.h). Started when something
// is first owed, and again after it has gone; a guardian that cannot start is said once on
// standard error and changes nothing else, since the state file still covers the night. Writes
// never block and never wait for it.
class GuardianClient final : public OwedVolumesKeeper
{
public:
    explicit GuardianClient(const QString &guardianPath);
    ~GuardianClient() override;
    GuardianClient(const GuardianClient &) = delete;
    GuardianClient &operator=(const GuardianClient &) = delete;

    void keep(const QList<DeviceSettings> &owed, const KorvelLevelsByName &korvel) override;

    // The running guardian's process id, or 0.
    pid_t guardianId() const { return m_pid; }

private:
    bool start();
    // False when the guardian has gone.
    bool send();
    void letGo();

    QString m_path;
    pid_t m_pid = 0;
    int m_writeEnd = -1;
    // What the pipe has not taken yet.
    std::string m_unsent;
    bool m_toldCannotStart = false;
};
