#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT, brought into the event loop: the handler only writes the
// signal's number to a pipe, and `received` is emitted from the loop that reads it. Only one
// may exist at a time; the earlier handlers come back when it goes.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals &) = delete;
    EndSignals &operator=(const EndSignals &) = delete;

signals:
    void received(int signalNumber);

private slots:
    void readSignals();

private:
    int m_readEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

// The X server or the Wayland compositor going away: Qt's plug-in then warns and ends the
// process at once, from the event loop, so nothing after it runs. `lost` is called
// synchronously on that warning, before the end, on the main thread. Only one may exist at a
// time.
class DisplayLossWatch
{
public:
    explicit DisplayLossWatch(std::function<void()> lost);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch &) = delete;
    DisplayLossWatch &operator=(const DisplayLossWatch &) = delete;

    // Whether a warning is the plug-in's word that its connection broke.
    static bool isLossWarning(const QString &message);
};
