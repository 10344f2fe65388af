# Where the player path file lives, as the windows meet it.
korvel_test(tst_playerpathplace SOURCES tst_playerpathplace.cpp LIBS korvel_windows)
# The About box shows the project's version.
target_compile_definitions(tst_mainwindow PRIVATE KORVEL_VERSION="${PROJECT_VERSION}")

# The Debian package, built once with scripts/package in a folder of its own, then checked and
# run from its unpacked files as a user who cannot write its program folder. The package is
# built from the source with its own options, so the sanitizer build does not build it again.
korvel_script(KORVEL_PACKAGE_TEST package/package_test.py)
if(NOT KORVEL_SANITIZE)
add_test(NAME package_deb
         COMMAND ${KORVEL_PYTHON} ${KORVEL_PACKAGE_TEST} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION}
                 ${CMAKE_CURRENT_BINARY_DIR}/package)
set_tests_properties(package_deb PROPERTIES ENVIRONMENT "${KORVEL_E2E_ENVIRONMENT}"
                     TIMEOUT 1800 LABELS e2e PROCESSORS ${KORVEL_EVERY_SLOT})
endif()
