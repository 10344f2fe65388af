# The set-up steps of scripts/: the package step against stand-ins for dpkg-query, apt-get, sudo
# and id, the reading of ctest's reports against a small CTest project of its own,
# scripts/test's verdict against stand-ins for cmake and ctest, and what scripts/run and
# scripts/package build, with how many jobs, against stand-ins for cmake and dpkg's tools.
korvel_script(KORVEL_PACKAGES_TEST scripts/packages_test.sh)
korvel_script(KORVEL_SKIPS_TEST scripts/skips_test.sh)
korvel_script(KORVEL_VERDICT_TEST scripts/verdict_test.sh)
korvel_script(KORVEL_JOBS_TEST scripts/jobs_test.sh)
add_test(NAME scripts_packages COMMAND bash ${KORVEL_PACKAGES_TEST} ${PROJECT_SOURCE_DIR}/scripts/lib.sh)
add_test(NAME scripts_skips COMMAND bash ${KORVEL_SKIPS_TEST} ${PROJECT_SOURCE_DIR}/scripts/lib.sh)
add_test(NAME scripts_verdict COMMAND bash ${KORVEL_VERDICT_TEST} ${PROJECT_SOURCE_DIR}/scripts)
add_test(NAME scripts_jobs COMMAND bash ${KORVEL_JOBS_TEST} ${PROJECT_SOURCE_DIR}/scripts)
set_tests_properties(scripts_packages scripts_skips scripts_verdict scripts_jobs PROPERTIES
                     ENVIRONMENT "${KORVEL_TEST_ENVIRONMENT}" TIMEOUT 60)

# No #include runs up a layer or across to one beside it.
add_test(NAME layers COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/layers_test.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(layers PROPERTIES TIMEOUT 60)
