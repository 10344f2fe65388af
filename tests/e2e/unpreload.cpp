#include <cstdlib>

// Loaded beside libfaketime into Korvel alone: the programs Korvel starts must not inherit the
// faked clock, so the preload list is taken out of the environment once both are loaded.
[[gnu::constructor]] static void forgetPreload()
{
    unsetenv("LD_PRELOAD");
}
