# The device volume against real sound servers: PulseAudio, and PipeWire with its PulseAudio
# service as the GNOME desktop runs it. Each group of cases has a private server of each kind,
# started and ended by fixtures: the outage cases kill and stop theirs. Without a server's
# programs its fixtures fail, saying which package is missing.

qt_add_executable(tst_pulsevolume tst_pulsevolume.cpp)
target_include_directories(tst_pulsevolume PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tst_pulsevolume PRIVATE Qt6::Test korvel_windows)

korvel_script(KORVEL_PULSE_SCRIPT_pulseaudio pulse/server.sh)
korvel_script(KORVEL_PULSE_SCRIPT_pipewire pipewire/server.sh)

# A socket path may not be longer than 107 bytes; a deep build tree moves the servers to /tmp.
# PipeWire's own socket lies deepest.
set(KORVEL_PULSE_ROOT ${CMAKE_CURRENT_BINARY_DIR}/pulse)
string(LENGTH "${KORVEL_PULSE_ROOT}/outage_pipewire/runtime/pipewire-0" KORVEL_PULSE_SOCKET_LENGTH)
if(KORVEL_PULSE_SOCKET_LENGTH GREATER 100)
    string(MD5 KORVEL_PULSE_HASH "${CMAKE_CURRENT_BINARY_DIR}")
    string(SUBSTRING "${KORVEL_PULSE_HASH}" 0 12 KORVEL_PULSE_HASH)
    set(KORVEL_PULSE_ROOT /tmp/korvel-pulse-${KORVEL_PULSE_HASH})
endif()

# korvel_pulse_test(NAME DIR [TARGET <test program>] SINKS <null sink arguments...>
# CASES <test functions...> [ENVIRONMENT <variables...>] [RUNNER <command...>]) registers NAME
# against PulseAudio and NAME_pipewire against PipeWire, each with a server in a folder of its
# own. The program is tst_pulsevolume unless named; a runner runs it.
function(korvel_pulse_test name server)
    korvel_sound_server_test(${name} ${server} pulseaudio ${ARGN})
    korvel_sound_server_test(${name}_pipewire ${server}_pipewire pipewire ${ARGN})
endfunction()

function(korvel_sound_server_test name server kind)
    cmake_parse_arguments(ARG "" "TARGET" "SINKS;CASES;ENVIRONMENT;RUNNER" ${ARGN})
    if(NOT ARG_TARGET)
        set(ARG_TARGET tst_pulsevolume)
    endif()
    set(dir ${KORVEL_PULSE_ROOT}/${server})
    set(script ${KORVEL_PULSE_SCRIPT_${kind}})
    if(ARG_RUNNER)
        add_test(NAME ${name} COMMAND ${ARG_RUNNER} $<TARGET_FILE:${ARG_TARGET}> ${ARG_CASES})
    else()
        add_test(NAME ${name} COMMAND ${ARG_TARGET} ${ARG_CASES})
    endif()
    set(environment ${KORVEL_TEST_ENVIRONMENT} PULSE_SERVER=unix:${dir}/socket HOME=${dir}/home
        XDG_RUNTIME_DIR=${dir}/runtime PULSE_RUNTIME_PATH=${dir}/runtime
        KORVEL_PULSE_DIR=${dir} KORVEL_PULSE_SCRIPT=${script} ${ARG_ENVIRONMENT})
    add_test(NAME ${name}_server_start COMMAND bash ${script} start ${dir} ${ARG_SINKS})
    add_test(NAME ${name}_server_stop COMMAND bash ${script} stop ${dir})
    set_tests_properties(${name}_server_start PROPERTIES FIXTURES_SETUP ${name}_server TIMEOUT 60
                         ENVIRONMENT "${environment}")
    set_tests_properties(${name}_server_stop PROPERTIES FIXTURES_CLEANUP ${name}_server TIMEOUT 60
                         ENVIRONMENT "${environment}")
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_server
                         ENVIRONMENT "${environment}" TIMEOUT 180)
endfunction()

set(KORVEL_PULSE_STEREO "sink_name=stereo channels=2 channel_map=front-left,front-right")
set(KORVEL_PULSE_SURROUND
    "sink_name=surround channels=6 channel_map=front-left,front-right,rear-left,rear-right,front-center,lfe")
set(KORVEL_PULSE_MONO "sink_name=mono channels=1 channel_map=mono")

korvel_pulse_test(tst_pulsevolume levels
                  SINKS "${KORVEL_PULSE_STEREO}" "${KORVEL_PULSE_SURROUND}" "${KORVEL_PULSE_MONO}"
                  CASES fadeOnEveryChannel levelsByChannel sinksComeAndGo sinkVanishesMidRound
                        mutedSinkIsHeard userSettingsComeBack awaySinkComesBack
                        userSettingsBackAfterStopTheSong retryFollowsNeeds letGoBeforeLibpulsesTurn
                        reachedOnlyWhenNeeded)
korvel_pulse_test(tst_pulsevolume_outage outage
                  SINKS "${KORVEL_PULSE_STEREO}" "${KORVEL_PULSE_MONO}"
                  CASES killedServer stoppedServer ticksWhileServerStopped restartedWhileIdle
                        stoppedServerAtStop)

# No usable libpulse: a library of that name without its functions comes first on the path.
add_library(korvel_nopulse_stub SHARED nopulse/stub.cpp)
set_target_properties(korvel_nopulse_stub PROPERTIES
    OUTPUT_NAME pulse SOVERSION 0 LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/nopulse)
korvel_test(tst_nopulse SOURCES tst_nopulse.cpp LIBS korvel_windows)
add_dependencies(tst_nopulse korvel_nopulse_stub)
set_property(TEST tst_nopulse APPEND PROPERTY ENVIRONMENT
             LD_LIBRARY_PATH=${CMAKE_CURRENT_BINARY_DIR}/nopulse
             PULSE_SERVER=unix:${CMAKE_CURRENT_BINARY_DIR}/nopulse/socket)

# The guardian program against each server: it gives back what a killed Korvel owed.
qt_add_executable(tst_guardian tst_guardian.cpp)
target_include_directories(tst_guardian PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
target_link_libraries(tst_guardian PRIVATE Qt6::Test korvel_system)
target_compile_definitions(tst_guardian PRIVATE KORVEL_GUARDIAN="$<TARGET_FILE:korvel-guardian>")
add_dependencies(tst_guardian korvel-guardian)
korvel_pulse_test(tst_guardian guardian TARGET tst_guardian
                  SINKS "${KORVEL_PULSE_STEREO}" "${KORVEL_PULSE_MONO}"
                  CASES givesBackAtKorvelsEnd startedAlone clientsListComesBack)
