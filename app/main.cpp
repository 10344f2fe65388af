#include "Unit1.h"
#include "app/dialogs/look.h"
#include "menubarstyle.h"
#include "pngimages.h"

#include "alarm/autostart.h"
#include "alarm/keptalarm.h"
#include "alarm/volumestate.h"
#include "app/Unit2.h"
#include "app/dialogs/messageboxes.h"
#include "app/dialogs/modal.h"
#include "app/dialogs/qtfiledialogs.h"
#include "app/dialogs/qtmodal.h"
#include "platform/choosingwakealarm.h"
#include "platform/clockwatch.h"
#include "platform/endsignals.h"
#include "platform/exitrestore.h"
#include "platform/process/executablefolder.h"
#include "platform/process/helperwakealarm.h"
#include "platform/process/processlauncher.h"
#include "platform/process/systemwakeability.h"
#include "platform/session/accessibilityrelay.h"
#include "platform/session/dbusnotifier.h"
#include "platform/session/dbussleepinhibitor.h"
#include "platform/session/kdewakealarm.h"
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
#include <QDir>
#include <QFont>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // One Korvel per user and display: a second start raises the first and touches nothing.
    const QString instanceName = singleInstanceName(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                                    qEnvironmentVariable("WAYLAND_DISPLAY"),
                                                    qEnvironmentVariable("DISPLAY"), ::getuid());
    // The desktop's token for this start's window goes to the window that is raised instead.
    const QString activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (SingleInstance::handOver(instanceName, 1000, activationToken)) {
        return 0;
    }

    // Before the display is needed: a Korvel that was killed while it held the user's sound
    // finds what it owes here. The sound server is reached in the event loop, so the outputs
    // get it back once they are known, within a tick of the fade's timer; until then the
    // state file keeps it.
    PulseConnection pulse;
    PulseVolume volume(pulse);
    VolumeStateFile volumeState(volumeStatePlaces(qEnvironmentVariable("XDG_STATE_HOME"),
                                                  QDir::homePath(),
                                                  qEnvironmentVariable("XDG_RUNTIME_DIR")));
    const Resumed resumed = volumeState.claim(volume);
    for (const QString &warning : resumed.warnings) {
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    }

    // fontconfig reads its configuration and font caches (several milliseconds) when the first
    // label measures its text; here that overlaps Qt's connecting to the display instead.
    std::thread fontSetUp([] { FcInit(); });
    QApplication application(argc, argv);
    SingleInstance instance(instanceName);
    const SingleInstance::Claim claim = instance.claim(1000, activationToken);
    if (claim == SingleInstance::Claim::HandedOver) {
        fontSetUp.join();
        return 0;
    }
    if (claim == SingleInstance::Claim::Alone) {
        std::fprintf(stderr, "%s\n", qPrintable(instance.refusal()));
    }
    const bool autostarted = application.arguments().contains(autostartArgument);
    EndSignals endSignals;
    // Over the style the application chose, so -style and QT_STYLE_OVERRIDE still hold.
    QApplication::setStyle(new MenuBarStyle(QApplication::style()));
    application.setWindowIcon(pngIcon(QStringLiteral("korvel")));
    // The windows are laid out for Liberation Sans; the menus and message boxes take the same
    // family at the desktop's size, so a second font family never has to be loaded.
    QFont font = QApplication::font();
    font.setFamily(look::windowFont().family());
    QApplication::setFont(font);

    SystemClock clock;
    MessageBoxes messages(QStringLiteral("Korvel"));
    QtFileDialogs fileDialogs;
    QtModal modal;
    // Before the first widget; the inhibitor, the notifier and Stop wait for no answer, so they
    // keep the bus.
    // Under X11 Qt's bridge finds the accessibility bus through the display, bus or none.
    SpareBus spareBus;
    const bool spareForQt = !QGuiApplication::platformName().startsWith(QLatin1String("xcb"));
    SessionBusWatch sessionBus(1000, 5000, spareForQt ? &spareBus : nullptr);
    std::unique_ptr<AccessibilityRelay> accessibilityRelay;
    if (sessionBus.sparedQt()) {
        accessibilityRelay = std::make_unique<AccessibilityRelay>(sessionBus.address(),
                                                                  QDBusConnection::sessionBus());
        QObject::connect(&sessionBus, &SessionBusWatch::answered, accessibilityRelay.get(),
                         &AccessibilityRelay::start);
    }
    ProcessLauncher launcher({{"DBUS_SESSION_BUS_ADDRESS", sessionBus.userVariable()}},
                             sessionBus.address());
    ExecutableFolder programFolder;
    DBusSleepInhibitor sleepInhibitor(sessionBus.address());
    DBusNotifier notifier(sessionBus.address());
    const QString wakeHelper = programFolder.path() + QStringLiteral("korvel-wake");
    HelperWakeAlarm helperWakeAlarm(wakeHelper);
    KdeWakeAlarm kdeWakeAlarm(sessionBus.address());
    ChoosingWakeAlarm wakeAlarm(kdeWakeAlarm, helperWakeAlarm);
    SystemWakeAbility wakeAbility(QStringLiteral("/sys"), wakeHelper);
    PulseTone alarmTone(pulse);
    PulseStreams streams(pulse);
    const Services services{clock,     messages,      fileDialogs,    modal,     launcher,
                            volume,    programFolder, sleepInhibitor, wakeAlarm, wakeAbility,
                            alarmTone, streams,       notifier};

    fontSetUp.join();
    AlarmSession session(alarmServices(services));
    // From the event loop: the arming that finds no place for the file goes on meanwhile.
    session.keepVolumesIn(
        std::move(volumeState), resumed.owed, [&application, &messages](const QString &text) {
            QTimer::singleShot(0, &application, [&messages, text] { messages.showMessage(text); });
        });
    const QString keptFile = programFolder.userFolder() + keptAlarmFileName;
    AlarmKeeper keeper(
        keptFile,
        QDir::cleanPath(programFolder.userFolder() + QStringLiteral("../autostart/korvel.desktop")),
        QCoreApplication::applicationFilePath());
    const KeptAlarmLoad kept = loadKeptAlarm(keptFile);
    if (!kept.setAside.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(kept.setAside));
    }
    if (kept.alarm) {
        session.restore(*kept.alarm);
        keeper.found(*kept.alarm);
    }
    TKorvel Korvel(services, session);
    TForm2 Form2(services, session.state());
    Korvel.setPlayerPathDialog(&Form2);
    messages.setParentWindow(&Korvel);
    Korvel.keepAlarmWith(&keeper);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &Korvel, &TKorvel::bringToFront);
    // The end of the session by a signal is the Quit item. When the display goes away Qt ends
    // the process at once from its plug-in, and the volumes come back at that end; the sleep
    // inhibitor goes with the process's bus connection.
    QObject::connect(&endSignals, &EndSignals::received, &Korvel, &TKorvel::Quit1Click);
    // Qt ends the process at once on some of these ends, with no event loop to send what the
    // give-back asked the server for.
    const ExitRestore exitRestore([&session, &pulse] {
        session.giveVolumesBack();
        pulse.flush(PulseConnection::exitMsecs);
        session.giveVolumesBack();
    });
    ClockWatch clockWatch;
    QObject::connect(&clockWatch, &ClockWatch::changed, &session, &AlarmSession::clockChanged);
    if (autostarted) {
        Korvel.showMinimized();
    } else {
        Korvel.show();
    }
    // From the event loop, so that a box the checks open has its window to stand on.
    QMetaObject::invokeMethod(&Korvel, &TKorvel::armKeptAlarm, Qt::QueuedConnection);
    QTimer::singleShot(0, &pulse, &PulseConnection::open);
    const int status = application.exec();
    // What the server has answered for is no longer owed, and leaves the state file.
    pulse.flush(PulseConnection::exitMsecs);
    session.giveVolumesBack();
    return status;
}
