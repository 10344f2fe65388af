# The set-up steps of scripts/: the package step against stand-ins for dpkg-query, apt-get, sudo
# and id, the reading of ctest's reports against a small CTest project of its own, and
# scripts/test's verdict against stand-ins for cmake and ctest.
korvel_script(KORVEL_PACKAGES_TEST scripts/packages_test.sh)
korvel_script(KORVEL_SKIPS_TEST scripts/skips_test.sh)
korvel_script(KORVEL_VERDICT_TEST scripts/verdict_test.sh)
add_test(NAME scripts_packages COMMAND bash ${KORVEL_PACKAGES_TEST} ${PROJECT_SOURCE_DIR}/scripts/lib.sh)
add_test(NAME scripts_skips COMMAND bash ${KORVEL_SKIPS_TEST} ${PROJECT_SOURCE_DIR}/scripts/lib.sh)
add_test(NAME scripts_verdict COMMAND bash ${KORVEL_VERDICT_TEST} ${PROJECT_SOURCE_DIR}/scripts)
set_tests_properties(scripts_packages scripts_skips scripts_verdict PROPERTIES
                     ENVIRONMENT "${KORVEL_TEST_ENVIRONMENT}" TIMEOUT 60)
