#include "mprisplayers.h"

#include "peerbus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString busPath = QStringLiteral("/org/freedesktop/DBus");
const QString mprisPrefix = QStringLiteral("org.mpris.MediaPlayer2.");

} // namespace

struct MprisPlayers::Round
{
    std::function<bool(qint64)> wanted;
    std::function<void(const QList<qint64> &)> answered;
    QPointer<QObject> context;
    QTimer *deadline = nullptr;
    bool asked = false;
    // Calls not answered yet.
    int pending = 0;
    bool over = false;
    QList<qint64> stopped;
};

MprisPlayers::MprisPlayers(const QString &busAddress, int deadlineMsecs, QObject *parent)
    : QObject(parent), m_bus(std::make_unique<PeerBus>(busAddress, QStringLiteral("korvel-mpris"))),
      m_deadlineMsecs(deadlineMsecs)
{
    connect(m_bus.get(), &PeerBus::ready, this, [this] {
        for (const auto &round : std::vector(m_rounds)) {
            if (!round->asked && !round->over) {
                ask(round);
            }
        }
    });
}

MprisPlayers::~MprisPlayers() = default;

void MprisPlayers::stopPlayers(std::function<bool(qint64 pid)> wanted,
                               std::function<void(const QList<qint64> &stopped)> answered,
                               QObject *context)
{
    auto round = std::make_shared<Round>();
    round->wanted = std::move(wanted);
    round->answered = std::move(answered);
    round->context = context;
    round->deadline = new QTimer(this);
    round->deadline->setSingleShot(true);
    connect(round->deadline, &QTimer::timeout, this, [this, weak = std::weak_ptr<Round>(round)] {
        if (const auto round = weak.lock()) {
            this->answered(round);
        }
    });
    m_rounds.push_back(round);
    m_bus->open();
    // Without a bus to ask, the answer still comes from the event loop.
    round->deadline->start(m_bus->isOpen() ? m_deadlineMsecs : 0);
    if (m_bus->isReady()) {
        ask(round);
    }
}

void MprisPlayers::ask(const std::shared_ptr<Round> &round)
{
    round->asked = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(busService, busPath, busService,
                                                             QStringLiteral("ListNames"));
    auto *names =
        new QDBusPendingCallWatcher(m_bus->connection().asyncCall(call, m_deadlineMsecs), this);
    ++round->pending;
    connect(names, &QDBusPendingCallWatcher::finished, this, [this, round, names] {
        names->deleteLater();
        const QDBusPendingReply<QStringList> reply = *names;
        for (const QString &name : reply.isValid() ? reply.value() : QStringList()) {
            if (round->over || !name.startsWith(mprisPrefix)) {
                continue;
            }
            QDBusMessage owner = QDBusMessage::createMethodCall(
                busService, busPath, busService, QStringLiteral("GetConnectionUnixProcessID"));
            owner << name;
            auto *process = new QDBusPendingCallWatcher(
                m_bus->connection().asyncCall(owner, m_deadlineMsecs), this);
            ++round->pending;
            connect(process, &QDBusPendingCallWatcher::finished, this,
                    [this, round, process, name] {
                        process->deleteLater();
                        const QDBusPendingReply<uint> pid = *process;
                        if (pid.isValid() && !round->over && round->context
                            && round->wanted(pid.value())) {
                            askPlayer(round, name, pid.value());
                        }
                        answered(round);
                    });
        }
        answered(round);
    });
}

void MprisPlayers::askPlayer(const std::shared_ptr<Round> &round, const QString &name, qint64 pid)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        name, QStringLiteral("/org/mpris/MediaPlayer2"),
        QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Stop"));
    auto *stopped =
        new QDBusPendingCallWatcher(m_bus->connection().asyncCall(call, m_deadlineMsecs), this);
    ++round->pending;
    connect(stopped, &QDBusPendingCallWatcher::finished, this, [this, round, stopped, pid] {
        stopped->deleteLater();
        if (!stopped->isError() && !round->over) {
            round->stopped << pid;
        }
        answered(round);
    });
}

// A call of the round has answered, or the round's time is over.
void MprisPlayers::answered(const std::shared_ptr<Round> &round)
{
    if (round->over) {
        return;
    }
    if (round->deadline->isActive() && --round->pending > 0) {
        return;
    }
    round->over = true;
    round->deadline->stop();
    round->deadline->deleteLater();
    std::erase(m_rounds, round);
    if (round->context) {
        round->answered(round->stopped);
    }
}
