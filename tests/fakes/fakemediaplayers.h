#pragma once

#include "ports/mediaplayers.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Players on a bus of the test's own making: each a name, a process and a status ("Playing",
// "Paused", "Stopped"), which pausing and playing change as MPRIS would. The answers wait for
// answerAll(), so that a test can let the alarm end before a pause has answered.
class FakeMediaPlayers : public MediaPlayers
{
public:
    struct Player
    {
        qint64 pid = 0;
        QString status;
        qint64 lengthMsecs = 0; // of its song; 0 where it gives none
    };

    void stopPlayers(std::function<bool(qint64 pid)> wanted,
                     std::function<void(const QList<qint64> &stopped)> answered,
                     QObject *context) override
    {
        QList<qint64> stopped;
        for (Player &player : players) {
            if (wanted(player.pid)) {
                player.status = QStringLiteral("Stopped");
                stopped << player.pid;
            }
        }
        later(context, [answered, stopped] { answered(stopped); });
    }

    void pausePlaying(std::function<bool(const QString &name, qint64 pid)> wanted,
                      std::function<void(const QStringList &paused)> answered,
                      QObject *context) override
    {
        QStringList paused;
        for (auto it = players.begin(); it != players.end(); ++it) {
            if (it->status == QLatin1String("Playing") && wanted(it.key(), it->pid)) {
                it->status = QStringLiteral("Paused");
                paused << it.key();
            }
        }
        later(context, [answered, paused] { answered(paused); });
    }

    void playUri(std::function<bool(qint64 pid)> wanted, const QString &uri,
                 std::function<void(const QList<qint64> &played)> answered,
                 QObject *context) override
    {
        QList<qint64> played;
        opened << uri;
        for (Player &player : players) {
            if (opensUris && wanted(player.pid)) {
                player.status = QStringLiteral("Playing");
                played << player.pid;
            }
        }
        later(context, [answered, played] { answered(played); });
    }

    void songLength(std::function<bool(qint64 pid)> wanted,
                    std::function<void(std::optional<qint64> msecs)> answered,
                    QObject *context) override
    {
        std::optional<qint64> length;
        for (const Player &player : players) {
            if (!length && wanted(player.pid) && player.lengthMsecs > 0) {
                length = player.lengthMsecs;
            }
        }
        later(context, [answered, length] { answered(length); });
    }

    void playPaused(const QStringList &names,
                    std::function<void(const QStringList &played)> answered,
                    QObject *context) override
    {
        QStringList played;
        for (const QString &name : names) {
            if (players.contains(name) && players[name].status == QLatin1String("Paused")) {
                players[name].status = QStringLiteral("Playing");
                played << name;
            }
        }
        later(context, [answered, played] { answered(played); });
    }

    // Gives every answer held so far, oldest first.
    void answerAll()
    {
        for (const auto &[context, answer] : std::exchange(m_answers, {})) {
            if (context) {
                answer();
            }
        }
    }

    QMap<QString, Player> players;
    // What playUri was asked to open, oldest first; the players open nothing unless opensUris.
    QStringList opened;
    bool opensUris = true;

private:
    void later(QObject *context, std::function<void()> answer)
    {
        m_answers.emplace_back(QPointer<QObject>(context), std::move(answer));
    }

    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_answers;
};
