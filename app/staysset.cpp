#include "staysset.h"

#include "app/dialogs/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void tellAlarmStaysSet(Messages &messages, const QString &folder, const QString &time)
{
    const QString told = folder + staysSetToldFileName;
    if (QFileInfo::exists(told)) {
        return;
    }
    const bool notAgain = messages.showWithCheckBox(
        //: Said by the Quit button with an alarm set; %1 is its wake-up time.
        QCoreApplication::translate("TKorvel",
                                    "The alarm stays set for %1: Korvel starts again at login.")
            .arg(time),
        //: The check box of that box.
        QCoreApplication::translate("TKorvel", "Do not say this again"));
    // A choice that cannot be kept only means the box comes again.
    if (notAgain && QDir().mkpath(folder)) {
        QFile file(told);
        if (file.open(QIODevice::WriteOnly)) {
            file.close();
        }
    }
}
