#include "Unit1.h"
#include "look.h"
#include "menubarstyle.h"
#include "pngimages.h"

#include "platform/dbussleepinhibitor.h"
#include "platform/helperwakealarm.h"
#include "platform/messageboxes.h"
#include "platform/modal.h"
#include "platform/processlauncher.h"
#include "platform/programfolder.h"
#include "platform/pulsevolume.h"
#include "platform/qtfiledialogs.h"
#include "platform/qtmodal.h"
#include "platform/systemclock.h"
#include "settings/Unit2.h"

#include <QApplication>
#include <QFont>

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char *argv[])
{
    // fontconfig reads its configuration and font caches (several milliseconds) when the first
    // label measures its text; here that overlaps Qt's connecting to the display instead.
    std::thread fontSetUp([] { FcInit(); });
    QApplication application(argc, argv);
    // Over the style the application chose, so -style and QT_STYLE_OVERRIDE still hold.
    QApplication::setStyle(new MenuBarStyle(QApplication::style()));
    application.setWindowIcon(pngIcon(QStringLiteral("korvel")));
    // The windows are laid out for Liberation Sans; the menus and message boxes take the same
    // family at the desktop's size, so a second font family never has to be loaded.
    QFont font = QApplication::font();
    font.setFamily(look::windowFont().family());
    QApplication::setFont(font);

    SystemClock clock;
    MessageBoxes messages(applicationTitle(QCoreApplication::applicationFilePath()));
    QtFileDialogs fileDialogs;
    QtModal modal;
    ProcessLauncher launcher;
    PulseVolume volume;
    ExecutableFolder programFolder;
    DBusSleepInhibitor sleepInhibitor;
    HelperWakeAlarm wakeAlarm(programFolder.path() + QStringLiteral("korvel-wake"));
    const Services services{clock,  messages,      fileDialogs,    modal,    launcher,
                            volume, programFolder, sleepInhibitor, wakeAlarm};

    fontSetUp.join();
    ProgramState state;
    TKorvel Korvel(services, state);
    TForm2 Form2(services, state);
    Korvel.setPlayerPathDialog(&Form2);
    Korvel.show();
    return application.exec();
}
