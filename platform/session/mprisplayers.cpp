#include "mprisplayers.h"

#include "peerbus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString busPath = QStringLiteral("/org/freedesktop/DBus");
const QString mprisPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

} // namespace

struct MprisPlayers::Round
{
    Step step;
    std::function<void()> finish;
    QPointer<QObject> context;
    QTimer *deadline = nullptr;
    bool asked = false;
    // Calls not answered yet.
    int pending = 0;
    bool over = false;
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
    auto stopped = std::make_shared<QList<qint64>>();
    start(
        [this, wanted = std::move(wanted), stopped](const std::shared_ptr<Round> &round,
                                                    const QString &name, qint64 pid) {
            if (wanted(pid)) {
                call(round, name, QStringLiteral("Stop"),
                     [stopped, pid](const QDBusMessage &) { *stopped << pid; });
            }
        },
        [answered = std::move(answered), stopped] { answered(*stopped); }, context);
}

void MprisPlayers::pausePlaying(std::function<bool(const QString &name, qint64 pid)> wanted,
                                std::function<void(const QStringList &paused)> answered,
                                QObject *context)
{
    auto paused = std::make_shared<QStringList>();
    start(
        [this, wanted = std::move(wanted), paused](const std::shared_ptr<Round> &round,
                                                   const QString &name, qint64 pid) {
            whenStatusIs(round, name, QStringLiteral("Playing"), [=, this] {
                if (wanted(name, pid)) {
                    call(round, name, QStringLiteral("Pause"),
                         [paused, name](const QDBusMessage &) { *paused << name; });
                }
            });
        },
        [answered = std::move(answered), paused] { answered(*paused); }, context);
}

void MprisPlayers::playUri(std::function<bool(qint64 pid)> wanted, const QString &uri,
                           std::function<void(const QList<qint64> &played)> answered,
                           QObject *context)
{
    auto played = std::make_shared<QList<qint64>>();
    // A player may own more than one name (VLC: vlc and vlc.instanceN), and would queue the
    // song once for each.
    auto asked = std::make_shared<QList<qint64>>();
    start(
        [this, wanted = std::move(wanted), uri, played, asked](const std::shared_ptr<Round> &round,
                                                               const QString &name, qint64 pid) {
            if (asked->contains(pid) || !wanted(pid)) {
                return;
            }
            *asked << pid;
            // Some players only queue what they open: Play starts it.
            call(round, name, QStringLiteral("OpenUri"),
                 [=, this](const QDBusMessage &) {
                     call(round, name, QStringLiteral("Play"),
                          [played, pid](const QDBusMessage &) { *played << pid; });
                 },
                 {uri});
        },
        [answered = std::move(answered), played] { answered(*played); }, context);
}

void MprisPlayers::songLength(std::function<bool(qint64 pid)> wanted,
                              std::function<void(std::optional<qint64> msecs)> answered,
                              QObject *context)
{
    auto length = std::make_shared<std::optional<qint64>>();
    start(
        [this, wanted = std::move(wanted), length](const std::shared_ptr<Round> &round,
                                                   const QString &name, qint64 pid) {
            if (!wanted(pid)) {
                return;
            }
            call(round, name, QStringLiteral("Get"),
                 [length](const QDBusMessage &reply) {
                     if (reply.arguments().isEmpty() || *length) {
                         return;
                     }
                     const QVariantMap metadata = qdbus_cast<QVariantMap>(
                         reply.arguments().constFirst().value<QDBusVariant>().variant());
                     // In microseconds; players give it as a signed or an unsigned number.
                     const qint64 micro =
                         metadata.value(QStringLiteral("mpris:length")).toLongLong();
                     if (micro > 0) {
                         *length = micro / 1000;
                     }
                 },
                 {playerInterface, QStringLiteral("Metadata")});
        },
        [answered = std::move(answered), length] { answered(*length); }, context);
}

void MprisPlayers::playPaused(const QStringList &names,
                              std::function<void(const QStringList &played)> answered,
                              QObject *context)
{
    auto played = std::make_shared<QStringList>();
    start(
        [this, names, played](const std::shared_ptr<Round> &round, const QString &name, qint64) {
            if (names.contains(name)) {
                whenStatusIs(round, name, QStringLiteral("Paused"), [=, this] {
                    call(round, name, QStringLiteral("Play"),
                         [played, name](const QDBusMessage &) { *played << name; });
                });
            }
        },
        [answered = std::move(answered), played] { answered(*played); }, context);
}

void MprisPlayers::start(Step step, std::function<void()> finish, QObject *context)
{
    auto round = std::make_shared<Round>();
    round->step = std::move(step);
    round->finish = std::move(finish);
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
                        if (pid.isValid() && !round->over && round->context) {
                            round->step(round, name, pid.value());
                        }
                        answered(round);
                    });
        }
        answered(round);
    });
}

// Calls the method of the player's MPRIS interface; `done` hears of an answer that is no error
// and came in time.
void MprisPlayers::call(const std::shared_ptr<Round> &round, const QString &name,
                        const QString &method, std::function<void(const QDBusMessage &)> done,
                        const QVariantList &arguments)
{
    const bool property = method == QLatin1String("Get");
    QDBusMessage message = QDBusMessage::createMethodCall(
        name, QStringLiteral("/org/mpris/MediaPlayer2"),
        property ? QStringLiteral("org.freedesktop.DBus.Properties") : playerInterface, method);
    message.setArguments(arguments);
    auto *watcher =
        new QDBusPendingCallWatcher(m_bus->connection().asyncCall(message, m_deadlineMsecs), this);
    ++round->pending;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, round, watcher, done = std::move(done)] {
                watcher->deleteLater();
                if (!watcher->isError() && !round->over && round->context) {
                    done(watcher->reply());
                }
                answered(round);
            });
}

void MprisPlayers::whenStatusIs(const std::shared_ptr<Round> &round, const QString &name,
                                const QString &status, std::function<void()> then)
{
    call(round, name, QStringLiteral("Get"),
         [status, then = std::move(then)](const QDBusMessage &reply) {
             if (!reply.arguments().isEmpty()
                 && reply.arguments().constFirst().value<QDBusVariant>().variant().toString()
                        == status) {
                 then();
             }
         },
         {playerInterface, QStringLiteral("PlaybackStatus")});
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
        round->finish();
    }
}
