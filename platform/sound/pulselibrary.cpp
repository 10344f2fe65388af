#include "pulselibrary.h"

#include <QtDebug>

#include <dlfcn.h>

#include <optional>

namespace {

void *load(const char *file)
{
    void *library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        qWarning("Korvel cannot reach the sound server: %s", dlerror());
    }
    return library;
}

template<typename Function>
bool resolve(void *library, const char *file, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        qWarning("Korvel cannot reach the sound server: %s has no %s", file, name);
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
        PulseLibrary functions;
        bool complete = true;
        const char *file = "libpulse.so.0";
        void *library = load(file);
#define KORVEL_PULSE_RESOLVE(name)                                                                 \
    complete = complete && resolve(library, file, #name, functions.name);
        if (library) {
            KORVEL_PULSE_FUNCTIONS(KORVEL_PULSE_RESOLVE)
        }
        // After libpulse, whose functions it calls.
        file = "libpulse-mainloop-glib.so.0";
        library = library && complete ? load(file) : nullptr;
        if (library) {
            KORVEL_PULSE_GLIB_FUNCTIONS(KORVEL_PULSE_RESOLVE)
        }
#undef KORVEL_PULSE_RESOLVE
        if (!library || !complete) {
            return std::nullopt;
        }
        return functions;
    }();
    return loaded ? &*loaded : nullptr;
}
