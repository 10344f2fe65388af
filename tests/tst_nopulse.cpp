#include "fakes/fakes.h"

#include "alarm/fade.h"
#include "app/Unit1.h"
#include "platform/pulsevolume.h"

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
    void alarmStillFires();
};

void tst_NoPulse::volumeCallsDoNothing()
{
    QVERIFY2(qEnvironmentVariableIsSet("LD_LIBRARY_PATH")
                 && qEnvironmentVariable("PULSE_SERVER").endsWith(QLatin1String("/nopulse/socket")),
             "run through CTest");
    // Without this the cases below would pass as well with the real libpulse and no server.
    QVERIFY2(!PulseVolume::libpulseUsable(), "the stand-in library did not take libpulse's place");
    PulseVolume volume;
    for (int call = 0; call < 3; ++call) {
        QCOMPARE(volume.deviceCount(), 0);
        volume.setVolume(0, 0xFFFFFFFF);
        setEveryDevice(volume, 0);
        QVERIFY(volume.settings().isEmpty());
        volume.restore({DeviceSettings{QStringLiteral("stereo"), {0x10000, 0x10000}, true}});
    }
}

void tst_NoPulse::alarmStillFires()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FakeServices fakes;
    fakes.folder.folder = folder.path() + QLatin1Char('/');
    PulseVolume volume;
    const Services services{fakes.clock,  fakes.messages,       fakes.fileDialogs,
                            fakes.modal,  fakes.launcher,       volume,
                            fakes.folder, fakes.sleepInhibitor, fakes.wakeAlarm};
    ProgramState state;
    TKorvel w(services, state);
    w.Timer1->stop();
    w.Timer2->stop();

    // Any file that can be read does as the song; the fake launcher plays nothing.
    state.SongPath = QCoreApplication::applicationFilePath();
    state.PlayerPath = QStringLiteral("/usr/bin/player");
    w.Edit2->setText(QStringLiteral("07:30"));
    w.Button2->click();
    fakes.clock.set(7, 29, 0);
    w.Timer1Timer();
    fakes.clock.set(7, 30, 0);
    w.Timer1Timer();
    for (int tick = 0; tick < 130; ++tick) {
        w.Timer2Timer();
    }
    QCOMPARE(fakes.launcher.launches, (QList<QStringList>{{"/usr/bin/player", state.SongPath}}));
    QVERIFY(fakes.messages.errors.isEmpty());
    QVERIFY(!state.FadeActive);
}

QTEST_MAIN(tst_NoPulse)
#include "tst_nopulse.moc"
