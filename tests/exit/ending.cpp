// Ends the process from inside a library, as a Qt plug-in does when its display goes away.
#include <cstdlib>

#include <unistd.h>

extern "C" {

__attribute__((visibility("default"))) void korvelEndByExit(int status)
{
    std::exit(status);
}

__attribute__((visibility("default"))) void korvelEndByUnderscoreExit(int status)
{
    ::_exit(status);
}
}
