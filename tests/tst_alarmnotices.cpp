#include "fakes/alarmfakes.h"
#include "fakes/testfiles.h"

#include "alarm/alarmnotices.h"
#include "alarm/alarmsession.h"
#include "alarm/arming.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

Q_DECLARE_METATYPE(SongState)

// The notifications of one alarm, with the session and a fake notifier: what each says and
// offers, what each action does, and when each goes.
class tst_AlarmNotices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rangText_data();
    void rangText();
    void ringSaysAndOffers_data();
    void ringSaysAndOffers();
    void nextRoundFollowsTheRounds();
    void ringInTheRegionsTime_data();
    void ringInTheRegionsTime();
    void whenTheRingGoes_data();
    void whenTheRingGoes();
    void failures_data();
    void failures();
    void missedIsPassing();
    void keepsRunningOverNothingElse();

private:
    void ring(bool snooze);
    void run(const QStringList &steps);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<AlarmFakes> m_fakes;
    FakeNotifier m_notifier;
    std::unique_ptr<AlarmSession> m_session;
    std::unique_ptr<AlarmNotices> m_notices;
    int m_windowWanted = 0;
    QString m_activationToken;
};

void tst_AlarmNotices::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_fakes = std::make_unique<AlarmFakes>();
    m_fakes->clock.set(7, 10, 15);
    m_fakes->launcher.playersKeepRunning = true;
    m_notifier = FakeNotifier();
    m_session = std::make_unique<AlarmSession>(m_fakes->services());
    m_notices = std::make_unique<AlarmNotices>(*m_session, m_notifier);
    m_windowWanted = 0;
    connect(m_notices.get(), &AlarmNotices::windowWanted, this, [this](const QString &token) {
        ++m_windowWanted;
        m_activationToken = token;
    });
    // As the window does: its Stop Snooze button's handler.
    connect(m_notices.get(), &AlarmNotices::snoozeStopWanted, this,
            [this] { m_session->stopSnooze(); });
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    m_session->setSong(readableSong(*m_folder, QStringLiteral("Morning Song.mp3")));
}

void tst_AlarmNotices::cleanup()
{
    m_notices.reset();
    m_session.reset();
    m_fakes.reset();
    m_folder.reset();
}

// Armed for 07:30, then the clock reaches it.
void tst_AlarmNotices::ring(bool snooze)
{
    m_session->setSnoozeMode(snooze);
    m_session->setWakeTime(QStringLiteral("7:30"));
    m_session->arm();
    m_fakes->clock.set(7, 30, 0);
    m_session->tick(m_fakes->clock.now());
    QVERIFY(!m_session->isArmed());
}

// The steps a row names, as the user, the player and the desktop take them.
void tst_AlarmNotices::run(const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step == QLatin1String("song ends")) {
            m_fakes->launcher.end(0, 0, 180000);
        } else if (step == QLatin1String("song stopped")) {
            m_fakes->launcher.end(0, SIGTERM, 20000, true);
        } else if (step == QLatin1String("stop snooze")) {
            m_session->stopSnooze();
        } else if (step == QLatin1String("arm")) {
            m_session->setWakeTime(QStringLiteral("8:00"));
            m_session->arm();
        } else if (step == QLatin1String("box closed")) {
            m_session->failureClosed();
        } else if (step.startsWith(QLatin1String("choose "))) {
            m_notifier.choose(step.mid(7));
        } else {
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
        }
    }
}

void tst_AlarmNotices::rangText_data()
{
    QTest::addColumn<SongState>("state");
    QTest::addColumn<QString>("text");

    QTest::newRow("the song starting") << SongState::Starting << "Rang at 07:30";
    QTest::newRow("playing") << SongState::Playing << "Rang at 07:30\nThe song is playing.";
    QTest::newRow("ended") << SongState::Ended << "Rang at 07:30\nThe song has ended.";
    QTest::newRow("stopped") << SongState::Stopped << "Rang at 07:30\nThe song was stopped.";
}

void tst_AlarmNotices::rangText()
{
    QFETCH(SongState, state);
    QFETCH(QString, text);
    QCOMPARE(::rangText(QStringLiteral("07:30"), state), text);
}

void tst_AlarmNotices::ringSaysAndOffers_data()
{
    QTest::addColumn<bool>("snooze");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("actions");

    QTest::newRow("regular") << false << "Morning Song" << QStringList{"default", "stop-song"};
    QTest::newRow("snooze") << true << "Morning Song\nNext round at 07:35"
                            << QStringList{"default", "stop-song", "stop-snooze"};
}

void tst_AlarmNotices::ringSaysAndOffers()
{
    QFETCH(bool, snooze);
    QFETCH(QString, body);
    QFETCH(QStringList, actions);

    ring(snooze);
    QCOMPARE(m_notifier.shown.size(), 1);
    QVERIFY(m_notifier.current);
    const Notification &shown = *m_notifier.current;
    QCOMPARE(shown.summary, QStringLiteral("Alarm 07:30"));
    QCOMPARE(shown.body, body);
    QCOMPARE(shown.urgency, Notification::Urgency::Critical);
    QVERIFY(shown.resident);
    QVERIFY(shown.silent);
    QCOMPARE(m_notifier.actionKeys(), actions);
    QCOMPARE(shown.actions.at(1).label, QStringLiteral("Stop the Song"));
    if (snooze) {
        QCOMPARE(shown.actions.at(2).label, QStringLiteral("Stop The Snooze Mode"));
    }
    // Clicked: the window is wanted, with the desktop's token, and the notification stays.
    m_notifier.choose(QStringLiteral("default"), QStringLiteral("wl-token"));
    QCOMPARE(m_windowWanted, 1);
    QCOMPARE(m_activationToken, QStringLiteral("wl-token"));
    QVERIFY(m_notifier.current);
}

// The line moves on with each round, also with one the still playing song lets pass, and goes
// with the snooze.
void tst_AlarmNotices::nextRoundFollowsTheRounds()
{
    ring(true);
    QCOMPARE(m_notifier.current->body, QStringLiteral("Morning Song\nNext round at 07:35"));
    run({QStringLiteral("song ends")});
    for (int second = 0; second < 300; ++second) {
        m_fakes->clock.advanceSeconds(1);
        m_session->fadeTick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 2);
    QCOMPARE(m_notifier.current->body, QStringLiteral("Morning Song\nNext round at 07:40"));
    // The second round's song plays on through the third round's time.
    for (int second = 0; second < 300; ++second) {
        m_fakes->clock.advanceSeconds(1);
        m_session->fadeTick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 2);
    QCOMPARE(m_notifier.current->body, QStringLiteral("Morning Song\nNext round at 07:45"));
    m_session->stopSnooze();
    QCOMPARE(m_notifier.current->body, QStringLiteral("Morning Song"));
    QCOMPARE(m_notifier.actionKeys(), (QStringList{"default", "stop-song"}));
}

// The heading in the region's short form: on a 12-hour clock with the AM or PM the alarm was
// typed with; a time typed without one rings in both halves of the day, and says so by having none.
void tst_AlarmNotices::ringInTheRegionsTime_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QTime>("ringsAt");
    QTest::addColumn<QString>("summary");

    QTest::newRow("en_US evening") << "en_US"
                                   << "7:30 pm" << QTime(19, 30) << "Alarm 7:30 PM";
    QTest::newRow("en_US morning") << "en_US"
                                   << "07:30 AM" << QTime(7, 30) << "Alarm 7:30 AM";
    QTest::newRow("en_US without AM or PM") << "en_US"
                                            << "7:30" << QTime(7, 30) << "Alarm 07:30";
    QTest::newRow("ko_KR, designator first")
        << "ko_KR" << QString::fromUtf8("7:30 오후") << QTime(19, 30)
        << QString::fromUtf8("Alarm 오후 7:30");
    QTest::newRow("de_DE, 24 hours") << "de_DE"
                                     << "19:30" << QTime(19, 30) << "Alarm 19:30";
    QTest::newRow("C, 24 hours") << "C"
                                 << "7:30" << QTime(7, 30) << "Alarm 07:30";
}

void tst_AlarmNotices::ringInTheRegionsTime()
{
    QFETCH(QString, region);
    QFETCH(QString, typed);
    QFETCH(QTime, ringsAt);
    QFETCH(QString, summary);

    m_fakes->clock.format = timeFormatFromLocale(QLocale(region));
    m_session->setWakeTime(typed);
    m_session->arm();
    QVERIFY(m_session->isArmed());
    m_fakes->clock.set(ringsAt.hour(), ringsAt.minute(), 0);
    m_session->tick(m_fakes->clock.now());
    QVERIFY(!m_session->isArmed());
    QVERIFY(m_notifier.current);
    QCOMPARE(m_notifier.current->summary, summary);
}

void tst_AlarmNotices::whenTheRingGoes_data()
{
    QTest::addColumn<bool>("snooze");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("actions"); // of the one left on the screen; empty: none
    QTest::addColumn<int>("stops");           // of the launcher
    QTest::addColumn<bool>("roundsToCome");

    const QStringList ring{"default", "stop-song"};
    const QStringList ringWithSnooze{"default", "stop-song", "stop-snooze"};
    QTest::newRow("the song ends")
        << false << QStringList{"song ends"} << QStringList{} << 0 << false;
    QTest::newRow("the song ends with a snooze round to come")
        << true << QStringList{"song ends"} << ringWithSnooze << 0 << true;
    QTest::newRow("Stop the Song stops the player, and the notification waits for its end")
        << false << QStringList{"choose stop-song"} << ring << 1 << false;
    QTest::newRow("Stop the Song, then the player ends")
        << false << QStringList{"choose stop-song", "song stopped"} << QStringList{} << 1 << false;
    QTest::newRow("Stop the Song leaves the snooze rounds")
        << true << QStringList{"choose stop-song", "song stopped"} << ringWithSnooze << 1 << true;
    QTest::newRow("Stop The Snooze Mode leaves the song playing")
        << true << QStringList{"choose stop-snooze"} << ring << 0 << false;
    QTest::newRow("the snooze stopped in the window, then the song ends")
        << true << QStringList{"stop snooze", "song ends"} << QStringList{} << 0 << false;
    QTest::newRow("both stopped from the notification")
        << true << QStringList{"choose stop-song", "song stopped", "choose stop-snooze"}
        << QStringList{} << 1 << false;
    QTest::newRow("armed again") << false << QStringList{"arm"} << QStringList{} << 0 << false;
}

void tst_AlarmNotices::whenTheRingGoes()
{
    QFETCH(bool, snooze);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, actions);
    QFETCH(int, stops);
    QFETCH(bool, roundsToCome);

    ring(snooze);
    run(steps);
    QCOMPARE(m_notifier.actionKeys(), actions);
    QCOMPARE(bool(m_notifier.current), !actions.isEmpty());
    QCOMPARE(m_fakes->launcher.stops, stops);
    QCOMPARE(m_session->snoozeMode() && m_session->state().SnoozeRunning, roundsToCome);
    // A player stopped on the user's command is no failure: no tone.
    QCOMPARE(m_fakes->alarmTone.starts, 0);
}

void tst_AlarmNotices::failures_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("tone");

    QTest::newRow("shown with the tone") << QStringList{} << true << true;
    QTest::newRow("Stop the Tone: the tone stops and the notification goes")
        << QStringList{"choose stop-tone"} << false << false;
    QTest::newRow("the box closed") << QStringList{"box closed"} << false << false;
}

void tst_AlarmNotices::failures()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, open);
    QFETCH(bool, tone);

    const QString reason = QStringLiteral("No such file or directory");
    m_fakes->launcher.reasons.insert(QStringLiteral("/usr/bin/player"), reason);
    // A test playback's failure is for the window alone.
    m_session->playSong();
    QVERIFY(m_notifier.shown.isEmpty());
    m_session->failureClosed();

    ring(false);
    QCOMPARE(m_notifier.shown.size(), 2);
    const Notification &failure = m_notifier.shown.last();
    QCOMPARE(failure.summary, QStringLiteral("Alarm 07:30"));
    QCOMPARE(failure.body, launchError(QStringLiteral("/usr/bin/player"), reason));
    QCOMPARE(failure.urgency, Notification::Urgency::Critical);
    QVERIFY(failure.resident);
    QCOMPARE(failure.actions.last().label, QStringLiteral("Stop the Tone"));
    QVERIFY(m_fakes->alarmTone.playing);
    run(steps);
    QCOMPARE(bool(m_notifier.current), open);
    QCOMPARE(m_fakes->alarmTone.playing, tone);
}

void tst_AlarmNotices::missedIsPassing()
{
    m_notices->missed(QStringLiteral("The alarm was missed."));
    QVERIFY(m_notifier.current);
    QCOMPARE(m_notifier.current->urgency, Notification::Urgency::Normal);
    QVERIFY(!m_notifier.current->resident);
    QCOMPARE(m_notifier.current->body, QStringLiteral("The alarm was missed."));
    QCOMPARE(m_notifier.actionKeys(), QStringList{"default"});
    // The next arming takes it away.
    m_session->setWakeTime(QStringLiteral("8:00"));
    m_session->arm();
    QVERIFY(!m_notifier.current);
}

// The close box's notice never takes the place of the ring's, which holds Stop the Song.
void tst_AlarmNotices::keepsRunningOverNothingElse()
{
    QVERIFY(m_notices->keepsRunning());
    QCOMPARE(m_notifier.current->summary, QStringLiteral("Korvel keeps running"));
    QCOMPARE(
        m_notifier.current->body,
        QStringLiteral("Korvel keeps running so that the alarm can ring. File > Quit ends it."));
    QVERIFY(!m_notifier.current->resident);
    QCOMPARE(m_notifier.actionKeys(), QStringList{"default"});

    ring(false);
    const Notification shownAtRing = *m_notifier.current;
    QVERIFY(!m_notices->keepsRunning());
    QCOMPARE(m_notifier.current->summary, shownAtRing.summary);
    QCOMPARE(m_notifier.actionKeys(), (QStringList{"default", "stop-song"}));
}

QTEST_GUILESS_MAIN(tst_AlarmNotices)
#include "tst_alarmnotices.moc"
