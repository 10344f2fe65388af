#include "playercommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

std::optional<QString> playerCommandPath(const QString &command, const QString &path)
{
    if (command.isEmpty()) {
        return std::nullopt;
    }
    if (command.contains(QLatin1Char('/'))) {
        return QFileInfo(command).absoluteFilePath();
    }
    // An empty or relative folder would name the working folder, which changes from start to
    // start: a shell's habit that a stored player cannot keep.
    for (const QString &folder : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(folder)) {
            continue;
        }
        const QFileInfo candidate(QDir(folder).filePath(command));
        if (candidate.isFile() && candidate.isExecutable()) {
            return candidate.absoluteFilePath();
        }
    }
    return std::nullopt;
}

QList<OfferedPlayer> installedPlayers(const QString &path)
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
        if (const std::optional<QString> found = playerCommandPath(command, path)) {
            players.append({name, *found});
        }
    }
    return players;
}
