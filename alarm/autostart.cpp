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

} // namespace

QByteArray autostartEntry(const QString &program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Korvel\n"
                          "Comment=Rings the alarm Korvel keeps after each login\n"
                          "Exec=%1\n"
                          "Icon=korvel\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execLine(program))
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
