# The alarm tone's latency and its CPU time. `cmake --build . --target run_bench_tone` runs it
# against a private PulseAudio and a private PipeWire.
qt_add_executable(bench_tone bench_tone.cpp)
target_link_libraries(bench_tone PRIVATE korvel_system)

add_custom_target(run_bench_tone
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/run_tone.sh $<TARGET_FILE:bench_tone>
            ${CMAKE_CURRENT_BINARY_DIR}/tone
    DEPENDS bench_tone
    USES_TERMINAL)
