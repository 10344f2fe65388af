#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Where the one Korvel of a user on a display listens: in the user's runtime folder, or where
// there is none, a name of the user's own in the temporary folder.
QString singleInstanceName(const QString &runtimeFolder, const QString &waylandDisplay,
                           const QString &x11Display, uint userId);

// One Korvel per user and display. The first start listens at the name; a later one asks it to
// raise its window and ends. Works without a session bus.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &name, QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        First,      // this Korvel listens now
        HandedOver, // another one was asked to raise its window: end
        Alone,      // nothing can listen there (no such folder): go on without
    };
    // Blocks only while a Korvel that has the name takes the message, and never longer than
    // the deadline; before the event loop runs. The token is the one the desktop gave this
    // start for bringing a window to the front (XDG_ACTIVATION_TOKEN), handed over with it.
    Claim claim(int deadlineMsecs, const QString &activationToken = {});

    // Only the asking: whether a Korvel listens at the name and was asked to raise its window.
    // Needs no application object, so a second start can end before it touches anything.
    static bool handOver(const QString &name, int deadlineMsecs,
                         const QString &activationToken = {});

signals:
    // A later start asked for the window; with its token, where it had a usable one.
    void raiseRequested(const QString &activationToken);

private:
    void takeConnection();

    QString m_name;
    QLocalServer *m_server = nullptr;
};
