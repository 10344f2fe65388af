#include "fakes/fakes.h"

#include "alarm/fade.h"
#include "app/Unit1.h"
#include "platform/sound/pulseconnection.h"
#include "platform/sound/pulsestreams.h"
#include "platform/sound/pulsetone.h"
#include "platform/sound/pulsevolume.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Korvel on a machine whose libpulse cannot be used: the devices count as none, and the
// alarm still starts the player.
class tst_NoPulse : public QObject
{
    Q_OBJECT

private slots:
    void volumeCallsDoNothing();
    void alarmStillFires_data();
    void alarmStillFires();
    void toneDoesNothing();
};

void tst_NoPulse::volumeCallsDoNothing()
{
    QVERIFY2(qEnvironmentVariableIsSet("LD_LIBRARY_PATH")
                 && qEnvironmentVariable("PULSE_SERVER").endsWith(QLatin1String("/nopulse/socket")),
             "run through CTest");
    // Without this the cases below would pass as well with the real libpulse and no server.
    QVERIFY2(!PulseVolume::libpulseUsable(), "the stand-in library did not take libpulse's place");
    PulseConnection pulse;
    PulseVolume volume(pulse);
    for (int call = 0; call < 3; ++call) {
        QCOMPARE(volume.deviceCount(), 0);
        volume.setVolume(0, 0xFFFFFFFF);
        setEveryDevice(volume, 0);
        QVERIFY(volume.settings().isEmpty());
        volume.restore({DeviceSettings{QStringLiteral("stereo"), {0x10000, 0x10000}, true}});
    }
}

void tst_NoPulse::alarmStillFires_data()
{
    QTest::addColumn<bool>("playerGone"); // after arming

    QTest::newRow("the player starts") << false;
    // The tone cannot sound here; the error box still says why the song was not heard.
    QTest::newRow("the player is gone: the box alone") << true;
}

void tst_NoPulse::alarmStillFires()
{
    QFETCH(bool, playerGone);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FakeServices fakes;
    fakes.folder.folder = folder.path() + QLatin1Char('/');
    PulseConnection pulse;
    PulseVolume volume(pulse);
    PulseTone tone(pulse);
    PulseStreams streams(pulse);
    const Services services{
        fakes.clock, fakes.messages, fakes.fileDialogs,    fakes.modal,       fakes.launcher,
        volume,      fakes.folder,   fakes.sleepInhibitor, fakes.wakeAlarm,   fakes.wakeAbility,
        tone,        streams,        fakes.notifier,       fakes.clockTicker, fakes.fadeTicker};
    AlarmSession session(alarmServices(services));
    const ProgramState &state = session.state();
    TKorvel w(services, session);

    // Any file that can be read does as the song; the fake launcher plays nothing.
    session.setSong(QCoreApplication::applicationFilePath());
    session.setPlayerPath(QStringLiteral("/usr/bin/player"));
    w.Edit2->setText(QStringLiteral("07:30"));
    w.Button2->click();
    QCOMPARE(w.Button2->text(), QStringLiteral("Stop Alarm"));
    if (playerGone) {
        fakes.launcher.reasons.insert(state.PlayerPath,
                                      QStringLiteral("No such file or directory"));
    }
    fakes.clock.set(7, 29, 0);
    fakes.clockTicker.tick();
    fakes.clock.set(7, 30, 0);
    fakes.clockTicker.tick();
    for (int tick = 0; tick < 130; ++tick) {
        QCoreApplication::processEvents();
        fakes.fadeTicker.tick();
    }
    QCOMPARE(fakes.launcher.launches, (QList<QStringList>{{"/usr/bin/player", state.SongPath}}));
    QCOMPARE(fakes.messages.errors,
             playerGone ? QStringList{"Cannot start /usr/bin/player: No such file or directory."}
                        : QStringList());
    QVERIFY(!session.fade().FadeActive);
}

void tst_NoPulse::toneDoesNothing()
{
    QVERIFY(!PulseVolume::libpulseUsable());
    PulseConnection pulse;
    PulseTone tone(pulse, 1000);
    QElapsedTimer calls;
    calls.start();
    for (int round = 0; round < 3; ++round) {
        tone.start();
        tone.start();
        tone.stop();
    }
    tone.start();
    const qint64 callsMsecs = calls.elapsed();
    // Past the limit, which ends the tone that never sounded.
    QTest::qWait(1300);
    tone.stop();
    qInfo("ten calls took %lld ms", callsMsecs);
    QVERIFY(callsMsecs < 500);
}

QTEST_MAIN(tst_NoPulse)
#include "tst_nopulse.moc"
