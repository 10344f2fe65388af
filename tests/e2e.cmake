# Korvel as a user meets it: the real program on an X server, a sound server and a player that
# the tests start themselves, and the installed program. Exit status 77 means a tool is missing.
find_package(Python3 COMPONENTS Interpreter)

if(Python3_Interpreter_FOUND)
    # Taken into Korvel's process beside libfaketime, so the players it starts keep the real clock.
    add_library(korvel_e2e_unpreload MODULE ${CMAKE_CURRENT_SOURCE_DIR}/e2e/unpreload.cpp)

    set(KORVEL_E2E_ENVIRONMENT ${KORVEL_TEST_ENVIRONMENT})
    list(FILTER KORVEL_E2E_ENVIRONMENT EXCLUDE REGEX "^QT_QPA_PLATFORM=")

    add_test(NAME e2e_alarm
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/alarm_test.py
                     $<TARGET_FILE:korvel> $<TARGET_FILE:korvel_e2e_unpreload>
                     ${CMAKE_CURRENT_BINARY_DIR}/screenshots)
    # The same against PipeWire with its PulseAudio service, as the GNOME desktop runs it.
    add_test(NAME e2e_alarm_pipewire
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/alarm_test.py
                     $<TARGET_FILE:korvel> $<TARGET_FILE:korvel_e2e_unpreload>
                     ${CMAKE_CURRENT_BINARY_DIR}/screenshots-pipewire)
    add_test(NAME e2e_install
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/install_test.py
                     ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_alarm e2e_alarm_pipewire e2e_install PROPERTIES
                         ENVIRONMENT "${KORVEL_E2E_ENVIRONMENT}" TIMEOUT 300 SKIP_RETURN_CODE 77
                         LABELS e2e)
    set_property(TEST e2e_alarm_pipewire APPEND PROPERTY ENVIRONMENT KORVEL_E2E_SERVER=pipewire)
else()
    message(STATUS "Python 3 not found: the end-to-end tests are left out")
endif()
