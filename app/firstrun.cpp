#include "firstrun.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

namespace {

void offerPlayerOnce(TKorvel &window, const QString &markerPath)
{
    const AlarmSession &session = window.session();
    const std::optional<QString> &path = session.storedPlayerPath();
    const bool playerKnown = path && !path->isEmpty() && *path != playerPathPlaceholder();
    // A check that needed a player may have asked for one already.
    if (playerKnown || session.playerPathReadFailed() || QFileInfo::exists(markerPath)
        || QApplication::activeModalWidget() != nullptr) {
        return;
    }
    QDir().mkpath(QFileInfo(markerPath).path());
    QFile marker(markerPath);
    // A marker that cannot be written opens the dialog again at the next start, no worse.
    if (marker.open(QIODevice::WriteOnly)) {
        marker.write("Korvel opened its player dialog at its first start.\n");
    }
    window.Button3Click();
}

} // namespace

void offerPlayerAtFirstStart(TKorvel &window, const QString &markerPath, bool autostarted)
{
    if (autostarted) {
        return;
    }
    // From the event loop: the window's first frame is drawn before the dialog waits on it.
    QMetaObject::invokeMethod(
        &window, [&window, markerPath] { offerPlayerOnce(window, markerPath); },
        Qt::QueuedConnection);
}
