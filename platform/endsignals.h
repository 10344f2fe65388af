#pragma once

#include <QObject>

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
