# The player launch meets a real child process: a stand-in player that records how it
# was started.
add_executable(korvel_recorder launcher/recorder.cpp)

korvel_test(tst_launcher SOURCES tst_launcher.cpp LIBS korvel_system)
# The program check where the kernel has other binary formats registered.
korvel_test(tst_programfile SOURCES tst_programfile.cpp LIBS korvel_system)
add_dependencies(tst_launcher korvel_recorder)
target_compile_definitions(tst_launcher PRIVATE
                           KORVEL_RECORDER="$<TARGET_FILE:korvel_recorder>")
