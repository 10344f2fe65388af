#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// What a desktop notification says and offers.
struct Notification
{
    enum class Urgency { Normal, Critical };

    struct Action
    {
        QString key;   // told back when the user chooses it
        QString label; // what the user reads
    };

    QString summary;
    QString body;
    Urgency urgency = Urgency::Normal;
    // Stays until it is closed, whatever the user chooses in it.
    bool resident = false;
    // Korvel's own sound is already playing: the desktop adds none.
    bool silent = false;
    QList<Action> actions;
};

// Shows one desktop notification at a time and tells which of its actions the user chose.
// Both calls return at once; a desktop without a notification service, or one that does not
// answer, shows nothing and costs the caller nothing.
class Notifier
{
public:
    // The key of the action a desktop invokes when the notification itself is clicked.
    static constexpr const char *defaultAction = "default";

    virtual ~Notifier() = default;

    // Shows it in place of the one shown before.
    virtual void show(const Notification &notification) = 0;

    // Takes the one shown away; nothing happens when none is.
    virtual void close() = 0;

    // Told from the event loop, later, the key of each action the user chose.
    void setActionHandler(std::function<void(const QString &key)> handler)
    {
        m_actionHandler = std::move(handler);
    }

    // While an action is told: the token the desktop gave with it for bringing a window to the
    // front (Wayland's xdg-activation), or empty.
    QString activationToken() const { return m_activationToken; }

protected:
    void reportAction(const QString &key, const QString &activationToken = {})
    {
        m_activationToken = activationToken;
        if (m_actionHandler) {
            m_actionHandler(key);
        }
        m_activationToken.clear();
    }

private:
    std::function<void(const QString &)> m_actionHandler;
    QString m_activationToken;
};
