#pragma once

#include "alarm/volumestate.h"

#include <QString>

#include <memory>
#include <set>
#include <thread>

class AccessibilityRelay;
class AlarmBook;
class AlarmKeeper;
class AlarmSession;
class ChoosingWakeAlarm;
class ClockWatch;
class DBusNotifier;
class DBusSleepInhibitor;
class EndSignals;
class ExecutableFolder;
class GuardianClient;
class HelperWakeAlarm;
class KdeWakeAlarm;
class KeptAlarmWatch;
class KeptAlarmsWatch;
class Languages;
class MessageBoxes;
class MprisPlayers;
class ProcessLauncher;
class PulseConnection;
class PulseStreams;
class PulseTone;
class PulseVolume;
class QApplication;
class QtFileDialogs;
class QtModal;
class SecondTicker;
class SessionBusWatch;
class SingleInstance;
class SpareBus;
class SystemClock;
class SystemWakeAbility;
class TForm2;
class TKorvel;
class TrayIcon;
struct Services;

// Korvel's run: the system's services, the alarm session and the two windows, made in the
// order start-up needs them and wired together. What is made last goes first at the end.
class KorvelApplication
{
public:
    // One Korvel per user and display: whether one runs already and was asked to raise its
    // window, so that this start can end before it touches anything.
    static bool handOverToRunningKorvel();
    // Where the Korvel of this user and display listens.
    static QString instanceName();

    KorvelApplication(int &argc, char **argv);
    ~KorvelApplication();
    KorvelApplication(const KorvelApplication &) = delete;
    KorvelApplication &operator=(const KorvelApplication &) = delete;

    // Shows the main window and runs until Korvel quits; the program's status.
    int exec();

private:
    void claimOwedVolumes();
    void setLook();
    void makeServices();
    void makeSession();
    void restoreKeptAlarm();
    void makeWindows();
    TForm2 &makePlayerPathDialog();
    void makeTrayIcon();
    void followFirstAlarm();
    void connectEnds();
    void followServerNeeds();

    const QString m_instanceName;
    const QString m_activationToken;
    std::unique_ptr<PulseConnection> m_pulse;
    std::unique_ptr<PulseVolume> m_volume;
    std::unique_ptr<VolumeStateFile> m_volumeState;
    Resumed m_resumed;
    std::thread m_fontSetUp;
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<Languages> m_languages;
    std::unique_ptr<SingleInstance> m_instance;
    // Another Korvel took the start over while this one claimed the name.
    bool m_handedOver = false;
    bool m_autostarted = false;
    std::unique_ptr<EndSignals> m_endSignals;

    std::unique_ptr<SystemClock> m_clock;
    std::unique_ptr<MessageBoxes> m_messages;
    std::unique_ptr<QtFileDialogs> m_fileDialogs;
    std::unique_ptr<QtModal> m_modal;
    std::unique_ptr<SpareBus> m_spareBus;
    std::unique_ptr<SessionBusWatch> m_sessionBus;
    std::unique_ptr<AccessibilityRelay> m_accessibilityRelay;
    std::unique_ptr<MprisPlayers> m_mediaPlayers;
    std::unique_ptr<ProcessLauncher> m_launcher;
    std::unique_ptr<ExecutableFolder> m_programFolder;
    std::unique_ptr<DBusSleepInhibitor> m_sleepInhibitor;
    std::unique_ptr<DBusNotifier> m_notifier;
    std::unique_ptr<HelperWakeAlarm> m_helperWakeAlarm;
    std::unique_ptr<KdeWakeAlarm> m_kdeWakeAlarm;
    std::unique_ptr<ChoosingWakeAlarm> m_wakeAlarm;
    std::unique_ptr<SystemWakeAbility> m_wakeAbility;
    std::unique_ptr<PulseTone> m_alarmTone;
    std::unique_ptr<PulseStreams> m_streams;
    // The clock's and the sound's one-second beats; each alarm runs on beats of its own.
    std::unique_ptr<SecondTicker> Timer1;
    std::unique_ptr<SecondTicker> Timer2;
    std::unique_ptr<Services> m_services;
    // Before the session, which tells it what is owed up to its own end.
    std::unique_ptr<GuardianClient> m_guardian;

    // The user's alarms; the window shows the first one's session.
    std::unique_ptr<AlarmBook> m_book;
    // The alarms whose snooze rounds run, which need the sound server as the ringing ones do.
    std::set<const AlarmSession *> m_snoozing;
    AlarmSession *m_session = nullptr;
    std::unique_ptr<AlarmKeeper> m_keeper;
    std::unique_ptr<KeptAlarmWatch> m_keptWatch;
    std::unique_ptr<KeptAlarmsWatch> m_keptAlarmsWatch;
    std::unique_ptr<TKorvel> Korvel;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<ClockWatch> m_clockWatch;
};
