#pragma once

#include "sleepinhibitor.h"

#include <memory>

// Asks the desktop session over D-Bus: the desktop portal's Inhibit, or where no portal
// answers, the older PowerManagement service. The bus is connected on a thread of its own and
// every call is asynchronous with its own deadline, so a missing, silent or frozen bus or
// service costs the caller nothing. An answer that comes after its hold was given up is let go
// at once. Needs a running Qt event loop on the thread that makes the calls.
class DBusSleepInhibitor : public SleepInhibitor
{
public:
    // An empty address is the session bus.
    explicit DBusSleepInhibitor(const QString &busAddress = {}, int deadlineMsecs = 3000);
    ~DBusSleepInhibitor() override;

    void inhibit(const QString &reason) override;
    void release() override;

private:
    class Private;
    std::unique_ptr<Private> d;
};
