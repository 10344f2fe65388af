# Korvel's own alarm tone: its pattern by rule, and its stream against real sound servers, each
# group with private servers of its own (the outage cases stop and kill theirs), and once with
# no server at all.

korvel_test(tst_tonepattern SOURCES tst_tonepattern.cpp LIBS korvel_system)

qt_add_executable(tst_alarmtone tst_alarmtone.cpp)
target_include_directories(tst_alarmtone PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tst_alarmtone PRIVATE Qt6::Test korvel_system)
add_test(NAME tst_alarmtone_noserver COMMAND tst_alarmtone withoutServer)
set_tests_properties(tst_alarmtone_noserver PROPERTIES ENVIRONMENT "${KORVEL_TEST_ENVIRONMENT}"
                     TIMEOUT 60)
add_test(NAME tst_alarmtone_noglib COMMAND tst_alarmtone withoutGlib)
set_tests_properties(tst_alarmtone_noglib PROPERTIES
                     ENVIRONMENT "${KORVEL_TEST_ENVIRONMENT};QT_NO_GLIB=1" TIMEOUT 60)

korvel_pulse_test(tst_alarmtone_server tone TARGET tst_alarmtone
                  SINKS "${KORVEL_PULSE_STEREO}" "${KORVEL_PULSE_MONO}"
                  CASES playsOnTheDefaultOutput followsTheOutputVolume startAgainWhilePlaying
                        endsByItself playsThroughNestedLoops rememberedMuteIsIgnored)
korvel_pulse_test(tst_alarmtone_outage tone_outage TARGET tst_alarmtone
                  SINKS "${KORVEL_PULSE_STEREO}"
                  CASES frozenServer serverComesBack)
# PulseAudio alone can be set to flat volumes; the case sets its own server so.
korvel_sound_server_test(tst_alarmtone_flat tone_flat pulseaudio TARGET tst_alarmtone
                         SINKS "${KORVEL_PULSE_STEREO}" CASES flatVolumes)
# PipeWire without its session manager, which links no stream to a sink, so none ever plays.
korvel_sound_server_test(tst_alarmtone_unlinked tone_unlinked pipewire TARGET tst_alarmtone
                         SINKS "${KORVEL_PULSE_STEREO}" CASES neverLinked
                         ENVIRONMENT KORVEL_PIPEWIRE_SESSION_MANAGER=none)
