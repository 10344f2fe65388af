#include "platform/activationtoken.h"

#include <QTest>

class tst_ActivationToken : public QObject
{
    Q_OBJECT

private slots:
    void lentForTheActivationOnly_data();
    void lentForTheActivationOnly();
};

void tst_ActivationToken::lentForTheActivationOnly_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("lent");

    QTest::newRow("Wayland") << "wayland"
                             << "wl-1" << true;
    QTest::newRow("Wayland with EGL") << "wayland-egl"
                                      << "wl-1" << true;
    QTest::newRow("Wayland, no token") << "wayland"
                                       << "" << false;
    QTest::newRow("X11") << "xcb"
                         << "wl-1" << false;
    QTest::newRow("offscreen") << "offscreen"
                               << "wl-1" << false;
}

void tst_ActivationToken::lentForTheActivationOnly()
{
    QFETCH(QString, platform);
    QFETCH(QString, token);
    QFETCH(bool, lent);

    const char *const variable = "XDG_ACTIVATION_TOKEN";
    qunsetenv(variable);
    {
        const OfferedActivationToken offered(platform, token);
        QCOMPARE(qEnvironmentVariableIsSet(variable), lent);
        if (lent) {
            QCOMPARE(qEnvironmentVariable(variable), token);
        }
    }
    // Taken back, so no program started later inherits it.
    QVERIFY(!qEnvironmentVariableIsSet(variable));
}

QTEST_GUILESS_MAIN(tst_ActivationToken)
#include "tst_activationtoken.moc"
