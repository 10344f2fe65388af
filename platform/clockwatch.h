#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QSocketNotifier;

// The wall clock set, or the time zone's file replaced, brought into the event loop: a timer
// that the kernel cancels when the clock is set (TFD_TIMER_CANCEL_ON_SET), and the zone file
// watched with its folder, since a desktop's zone setting replaces the file. `changed` comes
// once the C library has read the zone again, so that local times follow it.
class ClockWatch : public QObject
{
    Q_OBJECT

public:
    explicit ClockWatch(QObject *parent = nullptr);
    ~ClockWatch() override;
    ClockWatch(const ClockWatch &) = delete;
    ClockWatch &operator=(const ClockWatch &) = delete;

    // The file the C library reads the zone from for this value of TZ (null: unset).
    static QString zoneFile(const QByteArray &tz);

signals:
    void changed();

private slots:
    void clockSet();
    void zoneTouched();

private:
    void armTimer();
    void watchZone();
    QByteArray zoneIdentity() const;

    int m_timer = -1;
    QSocketNotifier *m_notifier = nullptr;
    QFileSystemWatcher *m_watcher = nullptr;
    QString m_zoneFile;
    QByteArray m_identity;
};
