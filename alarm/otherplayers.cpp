#include "otherplayers.h"

#include "ports/mediaplayers.h"

#include <utility>

OtherPlayers::OtherPlayers(std::function<bool(qint64 pid)> korvels) : m_korvels(std::move(korvels))
{}

void OtherPlayers::ring()
{
    if (!m_players) {
        return;
    }
    if (!std::exchange(m_ringing, true)) {
        m_users.clear();
    }
    m_players->pausePlaying(
        [this](const QString &name, qint64 pid) {
            if (m_paused.contains(name) || m_users.contains(name)) {
                m_paused.removeAll(name);
                m_users.insert(name);
                return false;
            }
            if (m_korvels(pid)) {
                return false;
            }
            m_processes[name] = pid;
            return true;
        },
        [this, alarm = m_alarm](const QStringList &names) {
            if (alarm == m_alarm) {
                paused(names);
            } else {
                // The alarm ended while these were being paused: they play again at once.
                m_players->playPaused(
                    names, [](const QStringList &) {}, &m_context);
            }
        },
        &m_context);
}

void OtherPlayers::paused(const QStringList &names)
{
    for (const QString &name : names) {
        if (!m_paused.contains(name)) {
            m_paused << name;
        }
    }
}

void OtherPlayers::songFoundIn(const QList<qint64> &processes)
{
    QStringList korvels;
    for (const QString &name : std::as_const(m_paused)) {
        if (processes.contains(m_processes.value(name))) {
            korvels << name;
        }
    }
    if (korvels.isEmpty()) {
        return;
    }
    for (const QString &name : std::as_const(korvels)) {
        m_paused.removeAll(name);
    }
    m_players->playPaused(
        korvels, [](const QStringList &) {}, &m_context);
}

void OtherPlayers::over()
{
    if (!m_players || !std::exchange(m_ringing, false)) {
        return;
    }
    ++m_alarm;
    m_players->playPaused(
        std::exchange(m_paused, {}), [](const QStringList &) {}, &m_context);
}
