#include "autostart.h"

#include "files/atomicfile.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// One argument of Exec: quoted where the desktop entry rules reserve a character, and then
// escaped again as a string value, whose own escape is the backslash too.
QString execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString quoted = argument;
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (std::any_of(argument.cbegin(), argument.cend(),
                    [](QChar c) { return reserved.contains(c); })) {
        QString inner;
        for (const QChar c : quoted) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
                || c == QLatin1Char('\\')) {
                inner += QLatin1Char('\\');
            }
            inner += c;
        }
        quoted = QLatin1Char('"') + inner + QLatin1Char('"');
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    quoted.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return quoted;
}

// GLib looks the first word of Exec up as a program before it reads %% as one percent sign,
// so it would find no program at a path with one: such a path goes to the shell as an
// argument, which no lookup reads.
QString execLine(const QString &program)
{
    if (!program.contains(QLatin1Char('%'))) {
        return execArgument(program) + QLatin1Char(' ') + autostartArgument;
    }
    return QStringLiteral("/bin/sh -c ")
           + execArgument(QStringLiteral("exec \"$0\" ") + autostartArgument) + QLatin1Char(' ')
           + execArgument(program);
}

struct Translation
{
    const char *language;
    const char *text; // UTF-8
};

// The session lists this entry among the startup programs, in the user's own language.
constexpr Translation autostartComments[] = {
    {"de", "Lässt nach jeder Anmeldung den in Korvel gestellten Wecker klingeln"},
    {"fr", "Fait sonner l’alarme réglée dans Korvel après chaque connexion"},
    {"es", "Hace sonar la alarma programada en Korvel tras cada inicio de sesión"},
    {"it", "Fa suonare la sveglia impostata in Korvel dopo ogni accesso"},
    {"pt_BR", "Toca o alarme definido no Korvel após cada início de sessão"},
    {"nl", "Laat na elke aanmelding het in Korvel ingestelde alarm afgaan"},
    {"pl", "Uruchamia budzik ustawiony w programie Korvel po każdym zalogowaniu"},
    {"ru", "Подаёт сигнал будильника, заведённого в Korvel, после каждого входа в систему"},
    {"uk", "Подає сигнал будильника, встановленого в Korvel, після кожного входу до системи"},
    {"ja", "ログインするたびに、Korvel で設定したアラームを鳴らします"},
    {"zh_CN", "每次登录后响起在 Korvel 中设定的闹钟"},
    {"ar", "يُطلق المنبه المضبوط في Korvel بعد كل تسجيل دخول"},
};

} // namespace

QByteArray autostartEntry(const QString &program)
{
    QString comments;
    for (const auto &[language, text] : autostartComments) {
        comments += QStringLiteral("Comment[%1]=%2\n")
                        .arg(QLatin1String(language), QString::fromUtf8(text));
    }
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Korvel\n"
                          "Comment=Rings the alarm Korvel keeps after each login\n"
                          "%2"
                          "Exec=%1\n"
                          "Icon=korvel\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        // One pass over both, so that a percent sign in the path is not taken for another.
        .arg(execLine(program), comments)
        .toUtf8();
}

void setAutostart(const QString &fileName, const QString &program, bool wanted)
{
    if (wanted) {
        makeFolderOf(fileName);
        replaceFileContent(fileName, autostartEntry(program));
    } else if (::unlink(QFile::encodeName(fileName).constData()) != 0 && errno != ENOENT) {
        throw FileError(std::strerror(errno));
    }
}
