#include "processlauncher.h"

#include <QProcess>

void ProcessLauncher::launch(const QString &program, const QString &argument)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments({argument});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // startDetached forks twice, so no zombie is left behind.
    process.startDetached();
}
