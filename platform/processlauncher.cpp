#include "processlauncher.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Found
{
    QByteArray file;
    int error = 0;
};

int cannotExecute(const QByteArray &file)
{
    struct stat info;
    if (::stat(file.constData(), &info) != 0) {
        return errno;
    }
    // exec refuses a folder or any other file that is not a regular one with this word.
    if (!S_ISREG(info.st_mode) || ::access(file.constData(), X_OK) != 0) {
        return EACCES;
    }
    return 0;
}

// The file that exec would run, found the way execvp finds it: a name with a slash as it
// stands, any other in each folder of PATH in turn (an empty entry is the current folder).
Found find(const QString &program)
{
    const QByteArray name = QFile::encodeName(program);
    if (name.isEmpty()) {
        return {name, ENOENT};
    }
    if (name.contains('/')) {
        return {name, cannotExecute(name)};
    }
    const char *path = std::getenv("PATH");
    const QByteArray folders = path ? QByteArray(path) : QByteArrayLiteral("/bin:/usr/bin");
    int error = ENOENT;
    for (const QByteArray &folder : folders.split(':')) {
        const QByteArray file = (folder.isEmpty() ? QByteArrayLiteral(".") : folder) + '/' + name;
        const int found = cannotExecute(file);
        if (found == 0) {
            return {file, 0};
        }
        // A file that is there but cannot run says more than the folders that lack it.
        if (found == EACCES) {
            error = EACCES;
        }
    }
    return {name, error};
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

std::optional<QString> ProcessLauncher::cannotStart(const QString &program) const
{
    if (const int error = find(program).error) {
        return reason(error);
    }
    return std::nullopt;
}

std::optional<QString> ProcessLauncher::launch(const QString &program, const QString &argument)
{
    const Found found = find(program);
    if (found.error) {
        return reason(found.error);
    }
    QProcess process;
    process.setProgram(QFile::decodeName(found.file));
    process.setArguments({argument});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // startDetached forks twice, so no zombie is left behind.
    if (!process.startDetached()) {
        return process.errorString();
    }
    return std::nullopt;
}
