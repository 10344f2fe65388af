#include "alarmcommands.h"
#include "application.h"

int main(int argc, char *argv[])
{
    // Before the running Korvel is asked to show its window: an alarm option opens none.
    if (const std::optional<int> status = runCommandLine(argc, argv)) {
        return *status;
    }
    // A second start raises the first and touches nothing.
    if (KorvelApplication::handOverToRunningKorvel()) {
        return 0;
    }
    KorvelApplication korvel(argc, argv);
    return korvel.exec();
}
