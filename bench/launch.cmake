# What starting the player costs Korvel's event loop, and how soon its end is known.
# `cmake --build . --target run_bench_launch` runs it.
qt_add_executable(bench_launch bench_launch.cpp)
target_link_libraries(bench_launch PRIVATE korvel_system)

add_custom_target(run_bench_launch COMMAND bench_launch DEPENDS bench_launch USES_TERMINAL)
