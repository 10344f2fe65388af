#pragma once

#include <QByteArray>
#include <QString>

// What the kernel would say to running a file, read from the file alone, where a user's choice
// of a player can be wrong: the errno that execve would give, or 0 when it would start or only
// the launch can tell. ENOEXEC is left to the caller: a text file that the kernel cannot run is
// a shell script, as execvp and the shell take it.
int execError(const QByteArray &file);

// The same, with the formats registered in `binfmtFolder` (the kernel's is
// /proc/sys/fs/binfmt_misc) taken for those that the kernel's own loaders turn away.
int execError(const QByteArray &file, const QString &binfmtFolder);

// Whether a file the kernel refused with ENOEXEC is text that /bin/sh can read.
bool isShellScript(const QByteArray &file);
