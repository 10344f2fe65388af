#include "firstrun.h"
#include "Unit1.h"

#include "settings/playerpathplace.h"

#include "ports/programfolder.h"

#include <QFileInfo>
#include <QMetaObject>

bool isFirstStart(const ProgramFolder &folder)
{
    const PlayerPathFiles files = playerPathFiles(folder.path(), folder);
    return !QFileInfo::exists(files.load) && !QFileInfo::exists(files.save);
}

void offerPlayerAtFirstStart(TKorvel &window, const ProgramFolder &folder, bool autostarted)
{
    if (autostarted || !isFirstStart(folder)) {
        return;
    }
    // From the event loop: the window's first frame is drawn before the dialog waits on it.
    QMetaObject::invokeMethod(
        &window, [&window] { window.Button3Click(); }, Qt::QueuedConnection);
}
