#include "alarm/autostart.h"
#include "files/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_Autostart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void entryStartsTheProgram_data();
    void entryStartsTheProgram();
    void putAndRemoved();
    void speaksTheLanguagesOfTheMenuEntry();

private:
    std::optional<QTemporaryDir> m_folder;
    QString m_entry;
};

void tst_Autostart::init()
{
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
    m_entry = m_folder->filePath(QStringLiteral("config/autostart/korvel.desktop"));
}

void tst_Autostart::entryStartsTheProgram_data()
{
    QTest::addColumn<QString>("folder");

    QTest::newRow("plain") << "bin";
    QTest::newRow("a blank") << "my programs";
    QTest::newRow("quotes, a dollar, a backslash, a backquote") << "it's \"$HOME\\`x`";
    QTest::newRow("a semicolon and a hash") << "a;b#c";
    QTest::newRow("a percent sign") << "100%";
    QTest::newRow("a field code") << "%f %u";
    QTest::newRow("percent signs with blanks, quotes and the rest")
        << "50% of \"$HOME\" \\ `x` 'y' %%";
    QTest::newRow("an equals sign after a percent sign") << "a%b=c";
    QTest::newRow("a tab and a line end") << "a\tb\nc";
}

void tst_Autostart::entryStartsTheProgram()
{
    QFETCH(QString, folder);

    const QString program = m_folder->filePath(folder + QStringLiteral("/korvel"));
    QVERIFY(QDir().mkpath(QFileInfo(program).path()));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$KORVEL_ARGUMENTS\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner));
    setAutostart(m_entry, program, true);

    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {m_entry});
    QVERIFY(validate.waitForFinished());
    QCOMPARE(validate.readAll(), QByteArray());
    QCOMPARE(validate.exitCode(), 0);

    // GLib's reader starts it, as a desktop session does at login; with no bus to tell of it.
    const QString arguments = m_folder->filePath(QStringLiteral("arguments"));
    QProcess gio;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KORVEL_ARGUMENTS"), arguments);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + m_folder->filePath(QStringLiteral("no-bus")));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    gio.setProcessEnvironment(environment);
    gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), m_entry});
    QVERIFY(gio.waitForFinished());
    QCOMPARE(gio.readAllStandardError(), QByteArray());
    QTRY_VERIFY(QFileInfo(arguments).size() > 0);
    QFile got(arguments);
    QVERIFY(got.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(got.readAll()), program + QStringLiteral("\n--autostart\n"));
}

void tst_Autostart::putAndRemoved()
{
    setAutostart(m_entry, QStringLiteral("/usr/bin/korvel"), true);
    QFile entry(m_entry);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QCOMPARE(entry.readAll(), autostartEntry(QStringLiteral("/usr/bin/korvel")));
    QVERIFY(autostartEntry(QStringLiteral("/usr/bin/korvel"))
                .contains("\nExec=/usr/bin/korvel --autostart\n"));
    setAutostart(m_entry, QStringLiteral("/usr/bin/korvel"), false);
    QVERIFY(!QFileInfo::exists(m_entry));
    // Removing what is gone is no error: Stop after the ring of a one-shot alarm.
    setAutostart(m_entry, QStringLiteral("/usr/bin/korvel"), false);
    QVERIFY(QDir().mkpath(m_entry));
    QVERIFY_THROWS_EXCEPTION(FileError,
                             setAutostart(m_entry, QStringLiteral("/usr/bin/korvel"), false));
    QVERIFY_THROWS_EXCEPTION(FileError,
                             setAutostart(m_entry, QStringLiteral("/usr/bin/korvel"), true));
}

namespace {

// The languages of the translated comments, with the text each one has.
QMap<QString, QString> translatedComments(const QByteArray &entry)
{
    static const QRegularExpression key(QStringLiteral("^Comment\\[([^]]+)\\]=(.*)$"));
    QMap<QString, QString> comments;
    for (const QString &line : QString::fromUtf8(entry).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = key.match(line);
        if (match.hasMatch()) {
            comments.insert(match.captured(1), match.captured(2));
        }
    }
    return comments;
}

} // namespace

void tst_Autostart::speaksTheLanguagesOfTheMenuEntry()
{
    QFile menuEntry(QStringLiteral(KORVEL_DESKTOP_ENTRY));
    QVERIFY(menuEntry.open(QIODevice::ReadOnly));
    const QMap<QString, QString> menu = translatedComments(menuEntry.readAll());
    const QMap<QString, QString> autostart =
        translatedComments(autostartEntry(QStringLiteral("/usr/bin/korvel")));
    QVERIFY(!menu.isEmpty());
    QCOMPARE(autostart.keys(), menu.keys());
    for (auto it = autostart.cbegin(); it != autostart.cend(); ++it) {
        QVERIFY2(!it.value().trimmed().isEmpty(), qPrintable(it.key()));
        QVERIFY2(it.value() != menu.value(it.key()), qPrintable(it.key()));
    }
}

QTEST_GUILESS_MAIN(tst_Autostart)
#include "tst_autostart.moc"
