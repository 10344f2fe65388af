#include "application.h"

int main(int argc, char *argv[])
{
    // A second start raises the first and touches nothing.
    if (KorvelApplication::handOverToRunningKorvel()) {
        return 0;
    }
    KorvelApplication korvel(argc, argv);
    return korvel.exec();
}
