#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a small file at a name held, read without blocking on whatever stands there: a named
// pipe with no writer reads as empty, and nothing is read past one byte beyond the bound. The
// callers word each outcome as their users know it.
struct BoundedRead
{
    enum class Outcome {
        Read,
        // open(2) found no file: nothing at the name, a missing folder, or a link to nothing.
        Absent,
        OpenFailed,
        Folder,
        NotRegular,
        // More than the bound, or a first line longer than it.
        TooLong,
        // The type that cannot be asked of the open file counts here too.
        ReadFailed,
    };
    Outcome outcome = Outcome::Absent;
    // The file, or its first line without the line end; empty unless it was read.
    QByteArray content;
    // errno for Absent, OpenFailed and ReadFailed.
    int error = 0;
};

enum class FileKinds {
    RegularOnly,
    // Devices and named pipes are read as far as the bound; a folder never is.
    AnyButFolder,
};

// With lineEnds, reading stops at the first of those bytes and the content is the line
// before it, so only the first line counts against the bound.
BoundedRead readBounded(const QString &fileName, qint64 bound, FileKinds kinds,
                        QByteArrayView lineEnds = {});
