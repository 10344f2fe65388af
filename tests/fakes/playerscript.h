#pragma once

#include "alarm/songstream.h"
#include "ports/soundstreams.h"

#include <QFile>
#include <QList>
#include <QString>

#include <optional>

// A player as a user sets one up: a shell script of one line at `path`, given the song as "$1".
inline QString writePlayerScript(const QString &path, const QString &line)
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly)) {
        return QString();
    }
    script.write("#!/bin/sh\n" + line.toUtf8() + " \"$1\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return script.fileName();
}

// The stream of a player, not the test's own, that plays now.
inline std::optional<PlaybackStream> playingPlayerStream(const QList<PlaybackStream> &streams)
{
    for (const PlaybackStream &stream : streams) {
        if (!stream.own && !stream.processes.isEmpty() && isPlaying(stream)) {
            return stream;
        }
    }
    return std::nullopt;
}
