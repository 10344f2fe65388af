#include "application.h"

#include "Unit1.h"
#include "alarmcommands.h"
#include "app/dialogs/look.h"
#include "firstrun.h"
#include "languages.h"
#include "menubarstyle.h"
#include "pngimages.h"
#include "trayicon.h"

#include "alarm/alarmbook.h"
#include "alarm/autostart.h"
#include "alarm/keptalarm.h"
#include "alarm/keptalarms.h"
#include "alarm/keptwatch.h"
#include "alarm/volumestate.h"
#include "app/Unit2.h"
#include "app/dialogs/messageboxes.h"
#include "app/dialogs/modal.h"
#include "app/dialogs/qtfiledialogs.h"
#include "app/dialogs/qtmodal.h"
#include "platform/choosingwakealarm.h"
#include "platform/clockwatch.h"
#include "platform/endsignals.h"
#include "platform/process/executablefolder.h"
#include "platform/process/guardianclient.h"
#include "platform/process/helperwakealarm.h"
#include "platform/process/processlauncher.h"
#include "platform/process/systemwakeability.h"
#include "platform/secondticker.h"
#include "platform/session/accessibilityrelay.h"
#include "platform/session/dbusnotifier.h"
#include "platform/session/dbussleepinhibitor.h"
#include "platform/session/kdewakealarm.h"
#include "platform/session/mprisplayers.h"
#include "platform/session/sessionbus.h"
#include "platform/session/singleinstance.h"
#include "platform/session/sparebus.h"
#include "platform/sound/pulseconnection.h"
#include "platform/sound/pulsestreams.h"
#include "platform/sound/pulsetone.h"
#include "platform/sound/pulsevolume.h"
#include "platform/systemclock.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <utility>

namespace {

QString ownInstanceName()
{
    return singleInstanceName(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                              qEnvironmentVariable("WAYLAND_DISPLAY"),
                              qEnvironmentVariable("DISPLAY"), ::getuid());
}

// The desktop's token for this start's window goes to the window that is raised instead.
QString ownActivationToken()
{
    return qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
}

// Runs `then` from the event loop once `window` has been painted for the first time.
void afterFirstPaint(QWidget &window, std::function<void()> then)
{
    class FirstPaint : public QObject
    {
    public:
        explicit FirstPaint(QWidget &window, std::function<void()> then)
            : QObject(&window), m_then(std::move(then))
        {
            window.installEventFilter(this);
        }

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    m_then();
                    deleteLater();
                });
            }
            return false;
        }

    private:
        std::function<void()> m_then;
    };
    new FirstPaint(window, std::move(then));
}

} // namespace

QString KorvelApplication::instanceName()
{
    return ownInstanceName();
}

bool KorvelApplication::handOverToRunningKorvel()
{
    return SingleInstance::handOver(ownInstanceName(), 1000, ownActivationToken());
}

KorvelApplication::KorvelApplication(int &argc, char **argv)
    : m_instanceName(ownInstanceName()), m_activationToken(ownActivationToken())
{
    claimOwedVolumes();
    // libpulse runs on GLib's main loop, which Qt's runs unless QT_NO_GLIB is set when the
    // application is made; the players still get the user's setting.
    const std::optional<QByteArray> noGlib = qEnvironmentVariableIsSet("QT_NO_GLIB")
                                                 ? std::optional(qgetenv("QT_NO_GLIB"))
                                                 : std::nullopt;
    // Before the font thread starts, which reads the environment too.
    qunsetenv("QT_NO_GLIB");
    // fontconfig reads its configuration and font caches (several milliseconds) when the first
    // label measures its text; here that overlaps Qt's connecting to the display instead.
    m_fontSetUp = std::thread([] { FcInit(); });
    m_application = std::make_unique<QApplication>(argc, argv);
    if (noGlib) {
        qputenv("QT_NO_GLIB", *noGlib);
    }
    m_instance = std::make_unique<SingleInstance>(m_instanceName);
    const SingleInstance::Claim claim = m_instance->claim(1000, m_activationToken);
    if (claim == SingleInstance::Claim::HandedOver) {
        m_handedOver = true;
        m_fontSetUp.join();
        return;
    }
    if (claim == SingleInstance::Claim::Alone) {
        std::fprintf(stderr, "%s\n", qPrintable(m_instance->refusal()));
    }
    m_autostarted = m_application->arguments().contains(autostartArgument);
    // Before the first text is made: the language the user's settings ask for (LANGUAGE,
    // LC_ALL, LC_MESSAGES, LANG), with its layout direction.
    m_languages = std::make_unique<Languages>();
    m_languages->install(*m_application, QLocale::system());
    m_endSignals = std::make_unique<EndSignals>();
    setLook();
    makeServices();
    m_fontSetUp.join();
    makeSession();
    restoreKeptAlarm();
    runGuarded(*m_messages, [this] { m_session->loadPlayerPath(*m_programFolder); });
    makeWindows();
}

KorvelApplication::~KorvelApplication() = default;

// Before the display is needed: a Korvel that was killed while it held the user's sound finds
// what it owes here. The sound server is reached in the event loop, so the outputs get it back
// once they are known, within a tick of the fade's timer; until then the state file keeps it.
void KorvelApplication::claimOwedVolumes()
{
    m_pulse = std::make_unique<PulseConnection>();
    m_pulse->hold(true);
    m_volume = std::make_unique<PulseVolume>(*m_pulse);
    m_volumeState = std::make_unique<VolumeStateFile>(
        volumeStatePlaces(qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath(),
                          qEnvironmentVariable("XDG_RUNTIME_DIR")));
    m_resumed = m_volumeState->claim(*m_volume);
    for (const QString &warning : std::as_const(m_resumed.warnings)) {
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    }
}

void KorvelApplication::setLook()
{
    // Over the style the application chose, so -style and QT_STYLE_OVERRIDE still hold.
    QApplication::setStyle(new MenuBarStyle(QApplication::style()));
    // The windows are laid out for Liberation Sans; the menus and message boxes take the same
    // family at the desktop's size, so a second font family never has to be loaded.
    QFont font = QApplication::font();
    font.setFamily(look::windowFont().family());
    QApplication::setFont(font);
}

void KorvelApplication::makeServices()
{
    m_clock = std::make_unique<SystemClock>();
    m_messages = std::make_unique<MessageBoxes>(QStringLiteral("Korvel"));
    m_fileDialogs = std::make_unique<QtFileDialogs>();
    m_modal = std::make_unique<QtModal>();
    // Before the first widget; the inhibitor, the notifier and Stop wait for no answer, so they
    // keep the bus.
    // Under X11 Qt's bridge finds the accessibility bus through the display, bus or none.
    m_spareBus = std::make_unique<SpareBus>();
    const bool spareForQt = !QGuiApplication::platformName().startsWith(QLatin1String("xcb"));
    m_sessionBus =
        std::make_unique<SessionBusWatch>(1000, 5000, spareForQt ? m_spareBus.get() : nullptr);
    if (m_sessionBus->sparedQt()) {
        m_accessibilityRelay = std::make_unique<AccessibilityRelay>(m_sessionBus->address(),
                                                                    QDBusConnection::sessionBus());
        QObject::connect(m_sessionBus.get(), &SessionBusWatch::answered, m_accessibilityRelay.get(),
                         &AccessibilityRelay::start);
    }
    m_mediaPlayers = std::make_unique<MprisPlayers>(m_sessionBus->address());
    m_launcher = std::make_unique<ProcessLauncher>(
        ProcessLauncher::ChildVariables{{"DBUS_SESSION_BUS_ADDRESS", m_sessionBus->userVariable()}},
        m_mediaPlayers.get());
    m_programFolder = std::make_unique<ExecutableFolder>();
    m_sleepInhibitor = std::make_unique<DBusSleepInhibitor>(m_sessionBus->address());
    m_notifier = std::make_unique<DBusNotifier>(m_sessionBus->address());
    const QString wakeHelper = m_programFolder->path() + QStringLiteral("korvel-wake");
    m_helperWakeAlarm = std::make_unique<HelperWakeAlarm>(wakeHelper);
    m_kdeWakeAlarm = std::make_unique<KdeWakeAlarm>(m_sessionBus->address());
    m_wakeAlarm = std::make_unique<ChoosingWakeAlarm>(*m_kdeWakeAlarm, *m_helperWakeAlarm);
    m_wakeAbility = std::make_unique<SystemWakeAbility>(QStringLiteral("/sys"), wakeHelper);
    m_alarmTone = std::make_unique<PulseTone>(*m_pulse);
    m_streams = std::make_unique<PulseStreams>(*m_pulse);
    Timer1 = std::make_unique<SecondTicker>();
    Timer2 = std::make_unique<SecondTicker>();
    m_services = std::make_unique<Services>(
        Services{*m_clock, *m_messages, *m_fileDialogs, *m_modal, *m_launcher, *m_volume,
                 *m_programFolder, *m_sleepInhibitor, *m_wakeAlarm, *m_wakeAbility, *m_alarmTone,
                 *m_streams, *m_notifier, *Timer1, *Timer2});
}

void KorvelApplication::makeSession()
{
    m_guardian = std::make_unique<GuardianClient>(m_programFolder->path()
                                                  + QStringLiteral("korvel-guardian"));
    const auto busVariable = m_sessionBus->userVariable();
    // The window tells of the first alarm with the shared notifier; each other has its own, so
    // that each ring's notification stays beside the others'.
    bool first = true;
    m_book = std::make_unique<AlarmBook>(
        SharedAlarmServices{*m_clock, *m_volume, *m_sleepInhibitor, *m_wakeAlarm, *m_wakeAbility,
                            *m_alarmTone, *m_streams, *m_notifier},
        [this, busVariable, first]() mutable {
            OwnAlarmServices own;
            own.launcher = std::make_unique<ProcessLauncher>(
                ProcessLauncher::ChildVariables{{"DBUS_SESSION_BUS_ADDRESS", busVariable}},
                m_mediaPlayers.get());
            own.clockTicker = std::make_unique<SecondTicker>();
            own.fadeTicker = std::make_unique<SecondTicker>();
            if (!std::exchange(first, false)) {
                own.notifier = std::make_unique<DBusNotifier>(m_sessionBus->address());
            }
            return own;
        });
    m_book->guardVolumesWith(*m_guardian);
    m_book->pauseOtherPlayersWith(*m_mediaPlayers);
    // From the event loop: the arming that finds no place for the file goes on meanwhile.
    MessageBoxes &messages = *m_messages;
    m_book->keepVolumesIn(std::move(*m_volumeState), m_resumed.owed,
                          [this, &messages](const QString &text) {
                              QTimer::singleShot(0, m_application.get(),
                                                 [&messages, text] { messages.tellMessage(text); });
                          });
}

void KorvelApplication::restoreKeptAlarm()
{
    const QString keptFile = m_programFolder->userFolder() + keptAlarmFileName;
    m_keeper = std::make_unique<AlarmKeeper>(
        keptFile,
        QDir::cleanPath(m_programFolder->userFolder()
                        + QStringLiteral("../autostart/korvel.desktop")),
        QCoreApplication::applicationFilePath());
    // Read before the book's load, which may write alarms.conf anew.
    const QFileInfo severalFile(m_programFolder->userFolder() + keptAlarmsFileName);
    const QDateTime severalWritten =
        severalFile.exists() ? severalFile.lastModified() : QDateTime();
    const KeptAlarmLoad kept = loadKeptAlarm(keptFile);
    // An option or another Korvel that changed alarms.conf since leaves alarm.conf behind it:
    // only one written after alarms.conf, by a Korvel of one alarm, holds the user's last word.
    const bool writtenSince =
        !severalWritten.isValid() || QFileInfo(keptFile).lastModified() > severalWritten;
    if (!kept.setAside.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(kept.setAside));
    }
    if (const QString note = m_book->load(m_programFolder->userFolder()); !note.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(note));
    }
    m_session = m_book->firstSession();
    // alarm.conf is written beside alarms.conf at each change: one that differs was written
    // since by a Korvel of one alarm, and holds the first alarm as the user left it. One with
    // no time is the window's blank alarm, which alarms.conf leaves out: it is not the first
    // alarm kept there.
    const bool blankKept = kept.alarm && kept.alarm->wakeTime.trimmed().isEmpty()
                           && !m_session->wakeTime().trimmed().isEmpty();
    if (kept.alarm && !blankKept && writtenSince
        && (kept.alarm->song != m_session->song() || kept.alarm->wakeTime != m_session->wakeTime()
            || kept.alarm->snooze != m_session->snoozeMode()
            || kept.alarm->days != m_session->repeatDays()
            || kept.alarm->armed != m_session->keptArmed())) {
        m_session->restore(*kept.alarm);
    }
    if (kept.alarm) {
        m_keeper->found(*kept.alarm);
    } else {
        m_keeper->found(m_session->kept(), kept.later);
    }
}

// The first frame does not need the player path box; it is made once the window is drawn, or
// when asked for before.
TForm2 &KorvelApplication::makePlayerPathDialog()
{
    if (!Form2) {
        Form2 = std::make_unique<TForm2>(*m_services, *m_session);
        Korvel->setPlayerPathDialog(Form2.get());
    }
    return *Form2;
}

// The main window has an icon of its own; the other windows and the tray icon, made later, take
// this one, so its picture is decoded once the main window is drawn.
void KorvelApplication::makeTrayIcon()
{
    if (m_tray) {
        return;
    }
    m_application->setWindowIcon(pngIcon(QStringLiteral("korvel")));
    m_tray = std::make_unique<TrayIcon>(*Korvel);
}

void KorvelApplication::makeWindows()
{
    Korvel = std::make_unique<TKorvel>(*m_services, *m_book);
    Korvel->setPlayerPathDialog([this]() -> TForm2 & { return makePlayerPathDialog(); });
    tellKeptRunningOnce(*Korvel,
                        m_programFolder->userFolder() + QStringLiteral("told-keeps-running"));
    m_messages->setParentWindow(Korvel.get());
    m_book->keepFirstWith(m_keeper.get());
    // Another Korvel of the user's, on another display, keeps the same alarm: each shows what
    // the other armed or stopped.
    m_keptWatch =
        std::make_unique<KeptAlarmWatch>(m_programFolder->userFolder() + keptAlarmFileName);
    followKeptAlarm(
        *m_keptWatch, *m_keeper, *m_clock, [this] { return m_book->firstSession()->kept(); },
        [this](const KeptAlarm &alarm) { return Korvel->showKept(alarm); });
    // The same for the alarms, which an alarm option run where no Korvel of its display runs
    // changes too.
    m_keptAlarmsWatch =
        std::make_unique<KeptAlarmsWatch>(m_programFolder->userFolder() + keptAlarmsFileName);
    m_book->watchedBy(m_keptAlarmsWatch.get());
    QObject::connect(m_keptAlarmsWatch.get(), &KeptAlarmsWatch::written, Korvel.get(),
                     [this](const QList<Alarm> &alarms) {
                         runGuarded(*m_messages, [this, &alarms] {
                             for (const QString &note : m_book->follow(alarms)) {
                                 std::fprintf(stderr, "%s\n", qPrintable(note));
                             }
                         });
                         Korvel->showFollowed();
                     });
    QObject::connect(m_instance.get(), &SingleInstance::raiseRequested, Korvel.get(),
                     &TKorvel::bringToFront);
    m_instance->answerCommandsWith(
        [this](const QStringList &words) { return answerAlarmCommand(words, *m_book, *m_clock); });
    QObject::connect(m_book.get(), &AlarmBook::windowWanted, Korvel.get(), &TKorvel::bringToFront);
    QObject::connect(m_book.get(), &AlarmBook::removed, Korvel.get(),
                     [this] { followFirstAlarm(); });
    // The end of the session by a signal is the Quit item. When the display goes away Qt ends
    // the process at once from its plug-in, and the guardian gives the volumes back; the sleep
    // inhibitor goes with the process's bus connection.
    QObject::connect(m_endSignals.get(), &EndSignals::received, Korvel.get(), &TKorvel::Quit1Click);
}

// The fade and the tone need the server as soon as an alarm rings; an idle Korvel looks for a
// missing one rarely.
void KorvelApplication::followServerNeeds()
{
    const auto armedNeed = [this] {
        const QList<Alarm> alarms = m_book->alarms();
        m_pulse->setNeeded(PulseConnection::Armed,
                           std::any_of(alarms.cbegin(), alarms.cend(), [this](const Alarm &alarm) {
                               const AlarmSession *session = m_book->session(alarm.number);
                               return session && session->isArmed();
                           }));
    };
    const auto follow = [this, armedNeed](int number) {
        AlarmSession *session = m_book->session(number);
        if (!session) {
            return;
        }
        QObject::connect(session, &AlarmSession::armed, m_pulse.get(), armedNeed);
        QObject::connect(session, &AlarmSession::disarmed, m_pulse.get(), armedNeed);
        QObject::connect(session, &AlarmSession::snoozeStarted, m_pulse.get(), [this, session] {
            m_snoozing.insert(session);
            m_pulse->setNeeded(PulseConnection::Snoozing, true);
        });
        QObject::connect(session, &AlarmSession::snoozeStopped, m_pulse.get(), [this, session] {
            m_snoozing.erase(session);
            m_pulse->setNeeded(PulseConnection::Snoozing, !m_snoozing.empty());
        });
    };
    for (const Alarm &alarm : m_book->alarms()) {
        follow(alarm.number);
    }
    armedNeed();
    QObject::connect(m_book.get(), &AlarmBook::added, m_pulse.get(), follow);
    QObject::connect(m_book.get(), &AlarmBook::removing, m_pulse.get(), [this](int number) {
        m_snoozing.erase(m_book->session(number));
        m_pulse->setNeeded(PulseConnection::Snoozing, !m_snoozing.empty());
    });
    QObject::connect(m_book.get(), &AlarmBook::removed, m_pulse.get(), armedNeed);
}

// The player path dialog stands on the first alarm, which the user may remove: the next first
// one reads the player path file as the first did at the start, and has the dialog from then on.
void KorvelApplication::followFirstAlarm()
{
    AlarmSession *first = m_book->firstSession();
    if (first == m_session) {
        return;
    }
    m_session = first;
    runGuarded(*m_messages, [this] { m_session->loadPlayerPath(*m_programFolder); });
    // One not made yet is made for the new first alarm when it is first asked for.
    if (!Form2) {
        return;
    }
    std::unique_ptr<TForm2> gone =
        std::exchange(Form2, std::make_unique<TForm2>(*m_services, *m_session));
    Korvel->setPlayerPathDialog(Form2.get());
    // Open while its alarm went, it closes, and goes once its own event loop has ended.
    gone->reject();
    gone.release()->deleteLater();
}

int KorvelApplication::exec()
{
    if (m_handedOver) {
        return 0;
    }
    PulseConnection &pulse = *m_pulse;
    m_clockWatch = std::make_unique<ClockWatch>();
    QObject::connect(m_clockWatch.get(), &ClockWatch::changed, m_book.get(),
                     &AlarmBook::clockChanged);
    followServerNeeds();
    if (m_autostarted) {
        showMinimisedAtStart(*Korvel);
    } else {
        Korvel->show();
    }
    // From the event loop, so that a box the checks open has its window to stand on.
    QMetaObject::invokeMethod(
        Korvel.get(), [this] { runGuarded(*m_messages, [this] { m_book->armKept(); }); },
        Qt::QueuedConnection);
    // After the kept alarm's checks, which may have asked for a player already.
    offerPlayerAtFirstStart(*Korvel, m_programFolder->userFolder() + firstPlayerOfferName,
                            m_autostarted);
    // The sound server is reached only when something needs it (an alarm armed, owed volumes, a
    // song followed, the tone); libpulse, its libraries, a first attempt asked for meanwhile, the
    // player path box and the tray icon wait until the window is drawn.
    const auto letGo = [this, &pulse] {
        pulse.hold(false);
        makePlayerPathDialog();
        makeTrayIcon();
    };
    // A window that is not drawn (minimized, on another desktop) holds nothing for long.
    QTimer::singleShot(m_autostarted ? 0 : 1000, &pulse, letGo);
    if (!m_autostarted) {
        afterFirstPaint(*Korvel, letGo);
    }
    const int status = m_application->exec();
    // The time typed last, when the user ended Korvel without leaving its box.
    try {
        m_keeper->keep(m_book->firstSession()->kept(), true);
    } catch (const FileError &error) {
        std::fprintf(stderr, "korvel: cannot keep the alarm: %s\n", error.what());
    }
    m_book->keepSettled();
    // What the server has answered for is no longer owed, and leaves the state file.
    pulse.flush(PulseConnection::exitMsecs);
    m_book->giveVolumesBack();
    return status;
}
