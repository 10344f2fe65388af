#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/types.h>

class QSocketNotifier;

// Where the one Korvel of a user on a display listens: in the user's runtime folder, or where
// there is none, in a folder of the user's own in the temporary folder (korvel-UID), which
// claim makes.
QString singleInstanceName(const QString &runtimeFolder, const QString &waylandDisplay,
                           const QString &x11Display, uint userId);

// What the running Korvel answers a later start's command: the status that start ends with, and
// its lines for standard output and standard error.
struct InstanceReply
{
    int status = 0;
    QStringList out;
    QStringList err;

    bool operator==(const InstanceReply &) const = default;
};

struct InstanceAnswer
{
    enum class From {
        Nobody,  // no Korvel of the user's listens: nothing was sent
        Korvel,  // the running Korvel answered with `reply`
        Silence, // one listens, and gave no whole answer in time: whether it acted is unknown
    };
    From from = From::Nobody;
    InstanceReply reply;
};

// The bounds of a command and of its answer, far past what the alarm options need: a longer one
// is cut off unanswered, or taken for no answer.
constexpr qsizetype maxCommandBytes = 64 * 1024;
constexpr qsizetype maxCommandWords = 64;
constexpr qsizetype maxReplyBytes = 1024 * 1024;

// One Korvel per user and display. The first start listens at the name; a later one asks it to
// raise its window and ends once it has answered. Only a Korvel of the same user is asked or
// obeyed, and only in a folder that nobody else may enter; one that does not answer is no
// reason not to start. Works without a session bus.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &name, QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        First,      // this Korvel listens now
        HandedOver, // another one raised its window: end
        Alone,      // nothing may listen there (refusal() says why): go on without
    };
    // Blocks only while a Korvel that has the name answers, and never longer than the
    // deadline; before the event loop runs. The token is the one the desktop gave this start
    // for bringing a window to the front (XDG_ACTIVATION_TOKEN), handed over with it.
    Claim claim(int deadlineMsecs, const QString &activationToken = {});

    // Why the claim went on alone, for the user.
    QString refusal() const { return m_refusal; }

    // Only the asking: whether the user's own Korvel listens at the name and answered that it
    // raised its window. Needs no application object, so a second start can end before it
    // touches anything.
    static bool handOver(const QString &name, int deadlineMsecs,
                         const QString &activationToken = {});

    // A later start's command (its words, as a command line's), answered at once; without a
    // handler, a command is cut off unanswered.
    using CommandHandler = std::function<InstanceReply(const QStringList &words)>;
    void answerCommandsWith(CommandHandler handler) { m_commands = std::move(handler); }

    // Sends the words to the user's own Korvel listening at the name and waits for its answer
    // until the deadline. Like handOver, needs no application object.
    static InstanceAnswer ask(const QString &name, const QStringList &words, int deadlineMsecs);

signals:
    // A later start asked for the window; with its token, where it had a usable one.
    void raiseRequested(const QString &activationToken);

private:
    // 0 once listening, else the error of bind or listen.
    int listen();
    void takeConnections();

    QString m_name;
    QString m_refusal;
    int m_listener = -1;
    // The socket file this one made, so that it removes no later Korvel's.
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QSocketNotifier *m_notifier = nullptr;
    CommandHandler m_commands;
};
