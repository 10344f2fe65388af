# Korvel as a screen reader and Wayland meet it: the real program's accessible tree over a private
# accessibility bus, driven by the keyboard on a private X server, and on a private headless
# weston with no X server at all. pyatspi comes with Debian's own python3, so that one runs them.
find_program(KORVEL_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(KORVEL_SYSTEM_PYTHON)
    set(KORVEL_A11Y_PYTHON ${KORVEL_SYSTEM_PYTHON})
else()
    set(KORVEL_A11Y_PYTHON sh -c "echo 'FAIL: /usr/bin/python3 is not installed (Debian package python3)' >&2 && exit 1" sh)
endif()
korvel_script(KORVEL_E2E_ATSPI e2e/atspi_test.py)
korvel_script(KORVEL_E2E_WAYLAND e2e/wayland_test.py)
korvel_script(KORVEL_E2E_ACCESSIBLE e2e/accessible.py)

add_test(NAME e2e_atspi COMMAND ${KORVEL_A11Y_PYTHON} ${KORVEL_E2E_ATSPI} $<TARGET_FILE:korvel>)
add_test(NAME e2e_wayland
         COMMAND ${KORVEL_A11Y_PYTHON} ${KORVEL_E2E_WAYLAND} $<TARGET_FILE:korvel>
                 ${CMAKE_CURRENT_BINARY_DIR}/screenshots/e2e_wayland)
set_tests_properties(e2e_atspi e2e_wayland PROPERTIES
                     ENVIRONMENT "${KORVEL_E2E_ENVIRONMENT}" TIMEOUT 180 LABELS e2e
                     PROCESSORS ${KORVEL_BUSY_SLOTS})
