#pragma once

#include "ports/mediaplayers.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

class PeerBus;
class QDBusMessage;

// The players that offer MPRIS on the session bus: every name on the bus, then the process
// behind each org.mpris.MediaPlayer2 name, then what is asked of those that are wanted. Nothing
// here waits for the bus: what has not answered within the deadline counts as not stopped.
class MprisPlayers : public QObject, public MediaPlayers
{
    Q_OBJECT

public:
    // An empty bus address is the session bus.
    explicit MprisPlayers(const QString &busAddress = {}, int deadlineMsecs = 1000,
                          QObject *parent = nullptr);
    ~MprisPlayers() override;

    void stopPlayers(std::function<bool(qint64 pid)> wanted,
                     std::function<void(const QList<qint64> &stopped)> answered,
                     QObject *context) override;
    void pausePlaying(std::function<bool(const QString &name, qint64 pid)> wanted,
                      std::function<void(const QStringList &paused)> answered,
                      QObject *context) override;
    void playUri(std::function<bool(qint64 pid)> wanted, const QString &uri,
                 std::function<void(const QList<qint64> &played)> answered,
                 QObject *context) override;
    void songLength(std::function<bool(qint64 pid)> wanted,
                    std::function<void(std::optional<qint64> msecs)> answered,
                    QObject *context) override;
    void playPaused(const QStringList &names,
                    std::function<void(const QStringList &played)> answered,
                    QObject *context) override;

private:
    struct Round;
    using Step =
        std::function<void(const std::shared_ptr<Round> &, const QString &name, qint64 pid)>;
    void start(Step step, std::function<void()> finish, QObject *context);
    void ask(const std::shared_ptr<Round> &round);
    void call(const std::shared_ptr<Round> &round, const QString &name, const QString &method,
              std::function<void(const QDBusMessage &reply)> done,
              const QVariantList &arguments = {});
    void whenStatusIs(const std::shared_ptr<Round> &round, const QString &name,
                      const QString &status, std::function<void()> then);
    void answered(const std::shared_ptr<Round> &round);

    std::unique_ptr<PeerBus> m_bus;
    const int m_deadlineMsecs;
    // Until each has answered.
    std::vector<std::shared_ptr<Round>> m_rounds;
};
