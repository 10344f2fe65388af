#include "pulselibrary.h"

#include <QtDebug>

#include <dlfcn.h>

#include <optional>

namespace {

template<typename Function>
bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        qWarning("Korvel cannot reach the sound server: libpulse.so.0 has no %s", name);
    }
    return function != nullptr;
}

} // namespace

// libpulse and the twenty libraries it pulls in cost start-up time and memory, and Korvel
// needs the sound server only once an alarm is armed. It is never unloaded, so no context
// can outlive its code; a failure is remembered, so every later call is as cheap as with an
// absent server.
const PulseLibrary *pulseLibrary()
{
    static const std::optional<PulseLibrary> loaded = []() -> std::optional<PulseLibrary> {
        void *library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            qWarning("Korvel cannot reach the sound server: %s", dlerror());
            return std::nullopt;
        }
        PulseLibrary functions;
        bool complete = true;
#define KORVEL_PULSE_RESOLVE(name) complete = complete && resolve(library, #name, functions.name);
        KORVEL_PULSE_FUNCTIONS(KORVEL_PULSE_RESOLVE)
#undef KORVEL_PULSE_RESOLVE
        if (!complete) {
            return std::nullopt;
        }
        return functions;
    }();
    return loaded ? &*loaded : nullptr;
}
