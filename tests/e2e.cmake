# Korvel as a user meets it: the real program on an X server, a sound server and a player that
# the tests start themselves, and the installed program. Without python3 they still exist, and
# fail saying so.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
    set(KORVEL_PYTHON ${Python3_EXECUTABLE})
else()
    message(WARNING "python3 not found: the end-to-end tests will fail until it is installed "
                    "(Debian package python3; scripts/test installs it)")
    set(KORVEL_PYTHON sh -c "echo 'FAIL: python3 is not installed (Debian package python3)' >&2 && exit 1" sh)
endif()
korvel_script(KORVEL_E2E_ALARM e2e/alarm_test.py)
korvel_script(KORVEL_E2E_INSTALL e2e/install_test.py)
korvel_script(KORVEL_E2E_LOOK e2e/look_test.py)
korvel_script(KORVEL_E2E_RESTORE e2e/restore_test.py)
korvel_script(KORVEL_E2E_WAKE e2e/wake_test.py)
korvel_script(KORVEL_E2E_REPEAT e2e/repeat_test.py)
korvel_script(KORVEL_E2E_SUSPEND e2e/suspend_test.py)
korvel_script(KORVEL_E2E_BACKGROUND e2e/background_test.py)
korvel_script(KORVEL_E2E_ALARMS e2e/alarms_test.py)

# Taken into Korvel's process beside libfaketime, so the players it starts keep the real clock.
add_library(korvel_e2e_unpreload MODULE ${CMAKE_CURRENT_SOURCE_DIR}/e2e/unpreload.cpp)

set(KORVEL_E2E_ENVIRONMENT ${KORVEL_TEST_ENVIRONMENT})
list(FILTER KORVEL_E2E_ENVIRONMENT EXCLUDE REGEX "^QT_QPA_PLATFORM=")

# Each scenario of the alarm a test of its own, against PulseAudio and against PipeWire with its
# PulseAudio service, as the GNOME desktop runs it. Tests run side by side, so each keeps its
# screenshots in a folder of its own.
foreach(scenario ring late hand unheard)
    foreach(server pulseaudio pipewire)
        set(name e2e_alarm_${scenario})
        if(server STREQUAL pipewire)
            string(APPEND name _pipewire)
        endif()
        add_test(NAME ${name}
                 COMMAND ${KORVEL_PYTHON} ${KORVEL_E2E_ALARM}
                         $<TARGET_FILE:korvel> $<TARGET_FILE:korvel_e2e_unpreload>
                         ${CMAKE_CURRENT_BINARY_DIR}/screenshots/${name} ${scenario})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${KORVEL_E2E_ENVIRONMENT}"
                             TIMEOUT 300 LABELS e2e PROCESSORS ${KORVEL_BUSY_SLOTS})
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT KORVEL_E2E_SERVER=${server})
    endforeach()
endforeach()
# Several alarms set from the command line on a running Korvel, over a Friday and a weekend.
foreach(name e2e_alarms e2e_alarms_pipewire)
    add_test(NAME ${name}
             COMMAND ${KORVEL_PYTHON} ${KORVEL_E2E_ALARMS}
                     $<TARGET_FILE:korvel> $<TARGET_FILE:korvel_e2e_unpreload>
                     ${CMAKE_CURRENT_BINARY_DIR}/screenshots/${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${KORVEL_E2E_ENVIRONMENT}"
                         TIMEOUT 300 LABELS e2e PROCESSORS ${KORVEL_BUSY_SLOTS})
endforeach()
set_property(TEST e2e_alarms_pipewire APPEND PROPERTY ENVIRONMENT KORVEL_E2E_SERVER=pipewire)
add_test(NAME e2e_restore
         COMMAND ${KORVEL_PYTHON} ${KORVEL_E2E_RESTORE} $<TARGET_FILE:korvel>
                 $<TARGET_FILE:korvel-guardian>)
add_test(NAME e2e_restore_pipewire
         COMMAND ${KORVEL_PYTHON} ${KORVEL_E2E_RESTORE} $<TARGET_FILE:korvel>
                 $<TARGET_FILE:korvel-guardian>)
add_test(NAME e2e_install
         COMMAND ${KORVEL_PYTHON} ${KORVEL_E2E_INSTALL} ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
add_test(NAME e2e_look
         COMMAND ${KORVEL_PYTHON} ${KORVEL_E2E_LOOK} $<TARGET_FILE:korvel>
                 ${CMAKE_CURRENT_BINARY_DIR}/screenshots/e2e_look)
# The wake-from-suspend timer that Korvel's helper holds, read from the kernel.
add_test(NAME e2e_wake
         COMMAND ${KORVEL_PYTHON} ${KORVEL_E2E_WAKE}
                 $<TARGET_FILE:korvel> $<TARGET_FILE:korvel-wake>
                 $<TARGET_FILE:korvel_e2e_unpreload> ${CMAKE_CURRENT_BINARY_DIR}/screenshots/e2e_wake)
# A repeated alarm over a weekend, the kept alarm after SIGTERM and its autostart entry, a
# second start, and a missed alarm.
add_test(NAME e2e_repeat
         COMMAND ${KORVEL_PYTHON} ${KORVEL_E2E_REPEAT}
                 $<TARGET_FILE:korvel> $<TARGET_FILE:korvel_e2e_unpreload>
                 ${CMAKE_CURRENT_BINARY_DIR}/screenshots/e2e_repeat)
# A real suspend to RAM and the wake-up by the helper's timer, in virtual machines.
# The start at login under a window manager.
add_test(NAME e2e_background COMMAND ${KORVEL_PYTHON} ${KORVEL_E2E_BACKGROUND} $<TARGET_FILE:korvel>)
add_test(NAME e2e_suspend COMMAND ${KORVEL_PYTHON} ${KORVEL_E2E_SUSPEND} $<TARGET_FILE:korvel-wake>)
set_tests_properties(e2e_restore e2e_restore_pipewire e2e_install
                     e2e_look e2e_wake e2e_repeat e2e_suspend e2e_background PROPERTIES
                     ENVIRONMENT "${KORVEL_E2E_ENVIRONMENT}" TIMEOUT 300 LABELS e2e
                     PROCESSORS ${KORVEL_BUSY_SLOTS})
set_tests_properties(e2e_suspend PROPERTIES PROCESSORS ${KORVEL_EVERY_SLOT})
set_property(TEST e2e_restore_pipewire APPEND PROPERTY ENVIRONMENT KORVEL_E2E_SERVER=pipewire)
