#include "playercommand.h"

#include <QCoreApplication>
#include <QStandardPaths>

std::optional<QString> playerCommandPath(const QString &command)
{
    if (command.contains(QLatin1Char('/'))) {
        return command;
    }
    const QString found = QStandardPaths::findExecutable(command);
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return found;
}

QList<OfferedPlayer> installedPlayers()
{
    const std::pair<QString, QString> known[] = {
        {QStringLiteral("mpv"), QStringLiteral("mpv")},
        {QStringLiteral("VLC"), QStringLiteral("vlc")},
        {QStringLiteral("Audacious"), QStringLiteral("audacious")},
        {QStringLiteral("mpg123"), QStringLiteral("mpg123")},
        {QCoreApplication::translate("TForm2", "the desktop's default player"),
         QStringLiteral("xdg-open")},
    };
    QList<OfferedPlayer> players;
    for (const auto &[name, command] : known) {
        const QString found = QStandardPaths::findExecutable(command);
        if (!found.isEmpty()) {
            players.append({name, found});
        }
    }
    return players;
}
