# Following the player's stream: real players (mpg123, mpv, xdg-open) on private PulseAudio and
# PipeWire servers.
qt_add_executable(tst_soundstreams tst_soundstreams.cpp)
target_include_directories(tst_soundstreams PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tst_soundstreams PRIVATE Qt6::Test korvel_system korvel_rules)
korvel_pulse_test(tst_soundstreams streams TARGET tst_soundstreams
                  SINKS "${KORVEL_PULSE_STEREO}")
# "Stop the Song" by the stream the alarm follows: players a script left behind or set in a
# session of their own, and a stranger's player taken for the song, on private servers.
qt_add_executable(tst_stopstream tst_stopstream.cpp)
target_include_directories(tst_stopstream PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tst_stopstream PRIVATE Qt6::Test Qt6::DBus korvel_system korvel_rules)
korvel_pulse_test(tst_stopstream stopstream TARGET tst_stopstream
                  SINKS "${KORVEL_PULSE_STEREO}")
# The players a user meets, as they are: Audacious and VLC handing the song to a copy already
# open, VLC and Audacious staying open after the song, VLC closed by the user during the fade,
# mpv with its MPRIS plug-in and mpg123. VLC refuses root, so the test runs as nobody under
# root. PulseAudio only: the server's kind changes nothing here, and the players are slow.
korvel_script(KORVEL_UNPRIVILEGED scripts/unprivileged.sh)
qt_add_executable(tst_players tst_players.cpp)
target_include_directories(tst_players PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tst_players PRIVATE Qt6::Test Qt6::DBus korvel_system korvel_rules)
korvel_sound_server_test(tst_players players pulseaudio TARGET tst_players
                         SINKS "${KORVEL_PULSE_STEREO}" RUNNER sh ${KORVEL_UNPRIVILEGED})
set_tests_properties(tst_players PROPERTIES PROCESSORS ${KORVEL_BUSY_SLOTS})
# VLC and Audacious with their windows on an X server of the test's own, started as Korvel
# starts them: one copy and one window after the ring and two TESTs, the song heard each time.
qt_add_executable(tst_playerwindows tst_playerwindows.cpp)
target_include_directories(tst_playerwindows PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tst_playerwindows PRIVATE Qt6::Test Qt6::DBus korvel_system korvel_rules)
korvel_sound_server_test(tst_playerwindows playerwindows pulseaudio TARGET tst_playerwindows
                         SINKS "${KORVEL_PULSE_STEREO}" RUNNER sh ${KORVEL_UNPRIVILEGED})
set_tests_properties(tst_playerwindows PROPERTIES PROCESSORS 3)
