# cmake --install puts Korvel under a prefix, by default the user's own ~/.local.
# Korvel keeps PlayerPath.cfg beside its program, so the program gets a folder of its own that
# its user can write, and bin/ holds only a link to it.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND NOT "$ENV{HOME}" STREQUAL "")
    set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local"
        CACHE PATH "Install path prefix, prepended onto install directories." FORCE)
endif()

set(KORVEL_PROGRAM_DIR "lib/korvel"
    CACHE STRING "Folder of the Korvel program and its PlayerPath.cfg, relative to the prefix")
if(IS_ABSOLUTE "${KORVEL_PROGRAM_DIR}")
    message(FATAL_ERROR "KORVEL_PROGRAM_DIR must be relative to the prefix, not ${KORVEL_PROGRAM_DIR}")
endif()

# Korvel needs only the system's libraries; the $ORIGIN search path Qt's project set-up adds
# would point into folders of the prefix that hold no library of Korvel's.
set_target_properties(korvel korvel-wake korvel-guardian PROPERTIES INSTALL_RPATH "")
install(TARGETS korvel RUNTIME DESTINATION "${KORVEL_PROGRAM_DIR}")
install(TARGETS korvel-wake korvel-guardian RUNTIME DESTINATION "${KORVEL_PROGRAM_DIR}")

# The wake helper needs cap_wake_alarm to wake a suspended computer. Only root can give it; a
# staged install (DESTDIR) leaves it to the package, since a package's files lose it.
install(CODE "set(korvel_wake_dir \"${KORVEL_PROGRAM_DIR}\")")
install(CODE [[
    set(korvel_wake "${CMAKE_INSTALL_PREFIX}/${korvel_wake_dir}/korvel-wake")
    set(korvel_wake_command "setcap cap_wake_alarm+ep ${korvel_wake}")
    execute_process(COMMAND id -u OUTPUT_VARIABLE korvel_uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT "$ENV{DESTDIR}" STREQUAL "")
        message(STATUS "Left to the package: ${korvel_wake_command}")
    elseif(NOT korvel_uid STREQUAL "0")
        message(STATUS "To let Korvel wake this computer from sleep, run once: "
                       "sudo ${korvel_wake_command}")
    else()
        find_program(korvel_setcap setcap PATHS /usr/sbin /sbin NO_CACHE)
        if(NOT korvel_setcap)
            set(korvel_setcap_error "setcap is missing (Debian package libcap2-bin)")
        else()
            execute_process(COMMAND "${korvel_setcap}" cap_wake_alarm+ep "${korvel_wake}"
                            RESULT_VARIABLE korvel_setcap_result
                            ERROR_VARIABLE korvel_setcap_error OUTPUT_QUIET
                            ERROR_STRIP_TRAILING_WHITESPACE)
            if(korvel_setcap_result EQUAL 0)
                unset(korvel_setcap_error)
            elseif(korvel_setcap_error STREQUAL "")
                set(korvel_setcap_error "setcap ended with ${korvel_setcap_result}")
            endif()
        endif()
        if(DEFINED korvel_setcap_error)
            string(REPLACE "
" " " korvel_setcap_error "${korvel_setcap_error}")
            message(WARNING "Korvel cannot wake this computer from sleep: ${korvel_setcap_error}."
                            " The file system may not keep file capabilities; once it can, run "
                            "${korvel_wake_command}")
        else()
            message(STATUS "Korvel may wake this computer from sleep: ${korvel_wake_command}")
        endif()
    endif()
]])

# A relative link, so the installed tree still works when moved or installed with DESTDIR.
set(korvel_link "${CMAKE_CURRENT_BINARY_DIR}/install/bin/korvel")
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/install/bin")
file(CREATE_LINK "../${KORVEL_PROGRAM_DIR}/korvel" "${korvel_link}" SYMBOLIC)
install(FILES "${korvel_link}" DESTINATION bin)

install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/data/icons/korvel.svg"
        DESTINATION share/icons/hicolor/scalable/apps)

# The desktop entry names the link by its full path, which is known only once the prefix of
# this very installation is: cmake --install --prefix may differ from the configured one.
install(CODE "set(korvel_desktop_source \"${CMAKE_CURRENT_SOURCE_DIR}/data/korvel.desktop\")
              set(korvel_desktop_built \"${CMAKE_CURRENT_BINARY_DIR}/install/korvel.desktop\")")
install(CODE [[
    set(korvel_command "${CMAKE_INSTALL_PREFIX}/bin/korvel")
    # The entry's quoting rules: reserved characters call for double quotes, inside which
    # " ` $ and \ take a backslash; then the file's own escapes double every backslash.
    if(korvel_command MATCHES "[] \t\n\"'\\><~|&;$*?#()`[]")
        string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" korvel_command "${korvel_command}")
        set(korvel_command "\"${korvel_command}\"")
    endif()
    string(REPLACE "\\" "\\\\" korvel_command "${korvel_command}")
    string(REPLACE "%" "%%" korvel_command "${korvel_command}")
    file(READ "${korvel_desktop_source}" korvel_entry)
    # A plain replacement: a regular expression's would undo the doubled backslashes.
    string(FIND "${korvel_entry}" "\nExec=korvel\n" korvel_at)
    if(korvel_at LESS 0)
        message(FATAL_ERROR "${korvel_desktop_source} has no line Exec=korvel")
    endif()
    string(REPLACE "\nExec=korvel\n" "\nExec=${korvel_command}\n" korvel_entry "${korvel_entry}")
    file(WRITE "${korvel_desktop_built}" "${korvel_entry}")
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
         FILES "${korvel_desktop_built}")
]])

# What software centres show of Korvel, and its manual page, whose version is the project's.
install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/data/org.korvel.Korvel.metainfo.xml"
        DESTINATION share/metainfo)
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/data/korvel.1.in"
               "${CMAKE_CURRENT_BINARY_DIR}/install/korvel.1" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/install/korvel.1" DESTINATION share/man/man1)
