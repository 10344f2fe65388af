#pragma once

#include <pulse/context.h>
#include <pulse/glib-mainloop.h>
#include <pulse/introspect.h>
#include <pulse/mainloop-api.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/volume.h>

// The exported functions Korvel calls, typed by the headers. The helpers that they define inline
// (PA_CONTEXT_IS_GOOD, PA_VOLUME_NORM) need no entry.
#define KORVEL_PULSE_FUNCTIONS(F)                                                                  \
    F(pa_context_connect)                                                                          \
    F(pa_context_disconnect)                                                                       \
    F(pa_context_get_index)                                                                        \
    F(pa_context_get_sink_info_by_index)                                                           \
    F(pa_context_get_sink_info_list)                                                               \
    F(pa_context_get_sink_input_info)                                                              \
    F(pa_context_get_sink_input_info_list)                                                         \
    F(pa_context_get_state)                                                                        \
    F(pa_context_new_with_proplist)                                                                \
    F(pa_context_set_sink_input_mute)                                                              \
    F(pa_context_set_sink_input_volume)                                                            \
    F(pa_context_set_sink_mute_by_index)                                                           \
    F(pa_context_set_sink_volume_by_index)                                                         \
    F(pa_context_set_state_callback)                                                               \
    F(pa_context_set_subscribe_callback)                                                           \
    F(pa_context_subscribe)                                                                        \
    F(pa_context_unref)                                                                            \
    F(pa_cvolume_init)                                                                             \
    F(pa_cvolume_set)                                                                              \
    F(pa_operation_cancel)                                                                         \
    F(pa_operation_get_state)                                                                      \
    F(pa_operation_unref)                                                                          \
    F(pa_proplist_free)                                                                            \
    F(pa_proplist_gets)                                                                            \
    F(pa_proplist_new)                                                                             \
    F(pa_proplist_sets)                                                                            \
    F(pa_stream_connect_playback)                                                                  \
    F(pa_stream_disconnect)                                                                        \
    F(pa_stream_get_index)                                                                         \
    F(pa_stream_get_state)                                                                         \
    F(pa_stream_new_with_proplist)                                                                 \
    F(pa_stream_set_state_callback)                                                                \
    F(pa_stream_set_write_callback)                                                                \
    F(pa_stream_unref)                                                                             \
    F(pa_stream_writable_size)                                                                     \
    F(pa_stream_write)

// libpulse's main loop on GLib's, from libpulse-mainloop-glib.so.0.
#define KORVEL_PULSE_GLIB_FUNCTIONS(F)                                                             \
    F(pa_glib_mainloop_free)                                                                       \
    F(pa_glib_mainloop_get_api)                                                                    \
    F(pa_glib_mainloop_new)

struct PulseLibrary
{
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name, which takes no parentheses
#define KORVEL_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    KORVEL_PULSE_FUNCTIONS(KORVEL_PULSE_MEMBER)
    KORVEL_PULSE_GLIB_FUNCTIONS(KORVEL_PULSE_MEMBER)
#undef KORVEL_PULSE_MEMBER
};

// libpulse's functions, or nothing when libpulse.so.0 or libpulse-mainloop-glib.so.0 cannot be
// loaded with every one of them.
const PulseLibrary *pulseLibrary();
