# The wake timer's costs: `cmake --build . --target run_bench_wake` arms and releases the real
# helper 50 times.
qt_add_executable(bench_wake bench_wake.cpp)
target_link_libraries(bench_wake PRIVATE korvel_system)
add_dependencies(bench_wake korvel-wake)

add_custom_target(run_bench_wake
    COMMAND bench_wake $<TARGET_FILE:korvel-wake> 50
    DEPENDS bench_wake korvel-wake
    USES_TERMINAL)
