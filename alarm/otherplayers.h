#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class MediaPlayers;

// The media players Korvel did not start that play at the ring: paused so that they do not rise
// with the fade, and played again once the alarm is over. One that was paused before is never
// touched; one the user starts again during the ring is the user's from then on.
class OtherPlayers
{
public:
    // `korvels` tells the processes of Korvel's own player, asked at each answer.
    explicit OtherPlayers(std::function<bool(qint64 pid)> korvels);

    void setPlayers(MediaPlayers *players) { m_players = players; }

    // A ring: pauses every other player that plays now.
    void ring();
    // The song plays in one of these processes: a player that was handed the song after the
    // ring paused it is Korvel's, and plays again.
    void songFoundIn(const QList<qint64> &processes);
    // The alarm is over: plays again what the rings paused and is paused still.
    void over();

private:
    void paused(const QStringList &names);

    std::function<bool(qint64)> m_korvels;
    MediaPlayers *m_players = nullptr;
    // Paused by a ring of this alarm, and not the user's since.
    QStringList m_paused;
    // Paused by a ring and playing again at a later one: the user started it.
    QSet<QString> m_users;
    // The process of each player a ring paused.
    QMap<QString, qint64> m_processes;
    bool m_ringing = false;
    // Answers to an older alarm are not this one's.
    quint64 m_alarm = 0;
    QObject m_context;
};
