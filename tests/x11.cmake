# The real program on a real X server that the test starts itself. It must reach X through xcb,
# so the offscreen platform of the other tests is left out.
set(KORVEL_X11_ENVIRONMENT ${KORVEL_TEST_ENVIRONMENT})
list(FILTER KORVEL_X11_ENVIRONMENT EXCLUDE REGEX "^QT_QPA_PLATFORM=")

korvel_script(KORVEL_X11_SCRIPT x11/window_test.sh)
add_test(NAME x11_mainwindow
         COMMAND bash ${KORVEL_X11_SCRIPT} $<TARGET_FILE:korvel>
                 ${CMAKE_CURRENT_BINARY_DIR}/screenshots/x11_mainwindow)
set_tests_properties(x11_mainwindow PROPERTIES ENVIRONMENT "${KORVEL_X11_ENVIRONMENT}" TIMEOUT 180
                     PROCESSORS ${KORVEL_BUSY_SLOTS})
