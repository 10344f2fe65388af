# The cost of setting every device on a kept connection, and of one tick of each timer.
# `cmake --build . --target run_bench_volume` runs it against private servers with 3 and 16
# null sinks.
qt_add_executable(bench_volume bench_volume.cpp)
target_include_directories(bench_volume PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_volume PRIVATE korvel_windows)

add_custom_target(run_bench_volume
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/run_volume.sh $<TARGET_FILE:bench_volume>
            ${CMAKE_CURRENT_BINARY_DIR}/pulse
    DEPENDS bench_volume
    USES_TERMINAL)
