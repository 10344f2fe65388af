# Start-up time and memory of Korvel against a minimal Qt Widgets program.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb xcb-damage)

qt_add_executable(startup_reference startup/reference.cpp)
target_link_libraries(startup_reference PRIVATE Qt6::Widgets)

add_executable(startup_probe startup/probe.cpp)
target_link_libraries(startup_probe PRIVATE PkgConfig::XCB)

add_custom_target(bench_startup
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/startup/run $<TARGET_FILE:korvel>
            $<TARGET_FILE:startup_reference> $<TARGET_FILE:startup_probe>
    DEPENDS korvel startup_reference startup_probe
    USES_TERMINAL VERBATIM)
