#include "songtitle.h"

QString songTitle(const QString &fileName)
{
    const qsizetype folderEnd =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype start = folderEnd + 1;
    const qsizetype length = fileName.size() - start - 4;
    return length > 0 ? fileName.mid(start, length) : QString();
}
