# Korvel's CPU while it follows the song's stream. `cmake --build . --target run_bench_streams`
# runs it against a private PulseAudio and a private PipeWire.
qt_add_executable(bench_streams bench_streams.cpp)
target_link_libraries(bench_streams PRIVATE korvel_system korvel_rules)

add_custom_target(run_bench_streams
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/run_streams.sh $<TARGET_FILE:bench_streams>
            ${CMAKE_CURRENT_BINARY_DIR}/streams
    DEPENDS bench_streams
    USES_TERMINAL)
