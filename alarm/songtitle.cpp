#include "songtitle.h"

#include <QCoreApplication>

QString songFilter()
{
    //: The file dialog's filters: a name, "|", its patterns, "|", and so on; translate the names.
    return QCoreApplication::translate(
        "SongTitle",
        "Audio Files|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|"
        "Other audio files|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|"
        "All files (*)|*");
}

namespace {

// An extension is a dot and up to five letters or digits at the end; "Mr. Brightside" has none.
qsizetype extensionStart(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || name.size() - dot - 1 < 1 || name.size() - dot - 1 > 5) {
        return -1;
    }
    for (qsizetype i = dot + 1; i < name.size(); ++i) {
        if (!name.at(i).isLetterOrNumber()) {
            return -1;
        }
    }
    return dot;
}

} // namespace

QString songTitle(const QString &fileName)
{
    const qsizetype folderEnd =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = fileName.mid(folderEnd + 1);
    const qsizetype extension = extensionStart(name);
    if (extension >= 0) {
        return name.left(extension);
    }
    // Without an extension the name loses its last four characters, as the no-song name's
    // blanks expect.
    return name.size() > 4 ? name.left(name.size() - 4) : QString();
}
