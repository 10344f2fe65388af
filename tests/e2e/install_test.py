"""Installs Korvel into a temporary prefix, starts the installed program from its link as the
desktop entry names it, saves a player path through the dialog, and finds PlayerPath.cfg in
the installed program's own folder.

Usage: install_test.py CMAKE_COMMAND BUILD_FOLDER"""

import configparser
import filecmp
import os
import shlex
import subprocess
import sys

# The harness beside this script, without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (BUTTON4, Failure, MainWindow, Screen, Session, WAIT, check,
                     failing_setcap_path, log, main, missing_tools, save_player_path,
                     start_window, start_xvfb)

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOLS = ["Xvfb", "xdotool", "xwininfo", "xwd", "desktop-file-validate", "getcap"]


def install(cmake, build, prefix, env=None):
    result = subprocess.run([cmake, "--install", build, "--prefix", prefix],
                            capture_output=True, text=True, timeout=300, env=env)
    check(result.returncode == 0, f"cmake --install failed:\n{result.stdout}{result.stderr}")
    log(result.stdout.strip())
    return result.stdout + result.stderr


def check_wake_capability(output, prefix):
    """Root gives the wake helper its capability; anyone else is told the command."""
    helper = os.path.join(prefix, "lib", "korvel", "korvel-wake")
    held = subprocess.run(["getcap", helper], capture_output=True, text=True,
                          timeout=60).stdout
    command = f"setcap cap_wake_alarm+ep {helper}"
    if os.geteuid() == 0:
        check("cap_wake_alarm=ep" in held, f"{helper} holds no cap_wake_alarm: {held!r}")
        check(f"Korvel may wake this computer from sleep: {command}" in output,
              f"the install does not say it gave the capability:\n{output}")
        log(f"the installed helper holds {held.split()[-1]}")
    else:
        check(f"sudo {command}" in output, f"the install names no setcap command:\n{output}")


def failed_setcap(session, cmake, build):
    """A setcap that fails, as on a file system without capabilities: the install still
    succeeds and says in one warning why Korvel cannot wake the computer."""
    prefix = session.path("no capabilities")
    env = session.environment(PATH=failing_setcap_path(session))
    output = install(cmake, build, prefix, env)
    helper = os.path.join(prefix, "lib", "korvel", "korvel-wake")
    check(os.access(helper, os.X_OK), f"no wake helper at {helper}")
    flat = " ".join(output.split())
    check("Korvel cannot wake this computer from sleep: Failed to set capabilities on file: "
          "Operation not supported." in flat,
          f"a failing setcap gave no clear warning:\n{output}")
    log("a failing setcap: the install went on, with a warning")


INSTALLED = {"bin/korvel", "lib/korvel/korvel", "lib/korvel/korvel-wake",
             "lib/korvel/korvel-guardian",
             "share/applications/korvel.desktop",
             "share/icons/hicolor/scalable/apps/korvel.svg", "share/man/man1/korvel.1",
             "share/metainfo/org.korvel.Korvel.metainfo.xml"}


def check_tree(prefix):
    found = {os.path.relpath(os.path.join(folder, name), prefix)
             for folder, _folders, names in os.walk(prefix) for name in names}
    check(found == INSTALLED, f"installed {sorted(found)}, not {sorted(INSTALLED)}")
    program = os.path.join(prefix, "lib", "korvel", "korvel")
    link = os.path.join(prefix, "bin", "korvel")
    check(os.path.isfile(program) and not os.path.islink(program) and os.access(program, os.X_OK),
          f"no program at {program}")
    check(os.path.islink(link), f"{link} is not a symbolic link")
    check(os.readlink(link) == "../lib/korvel/korvel",
          f"{link} points to {os.readlink(link)}, not ../lib/korvel/korvel")
    check(os.path.samefile(link, program), f"{link} does not reach {program}")
    icon = os.path.join(prefix, "share", "icons", "hicolor", "scalable", "apps", "korvel.svg")
    check(os.path.isfile(icon) and filecmp.cmp(icon, os.path.join(SOURCE, "data", "icons",
                                                                  "korvel.svg"), shallow=False),
          f"no program icon at {icon}")
    return link


def check_entry(prefix, link):
    entry_path = os.path.join(prefix, "share", "applications", "korvel.desktop")
    check(os.path.isfile(entry_path), f"no desktop entry at {entry_path}")
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(entry_path, encoding="utf-8")
    entry = parser["Desktop Entry"]
    expected = {"Type": "Application", "Name": "Korvel", "Icon": "korvel",
                "Categories": "Utility;Clock;"}
    for key, value in expected.items():
        check(entry.get(key) == value, f"desktop entry: {key}={entry.get(key)}, not {value}")
    # The prefix holds a blank, so the entry must quote the command; the file's escapes are
    # undone before the quoting is read.
    exec_line = entry["Exec"].replace("\\\\", "\\")
    command = shlex.split(exec_line)
    check(command == [link], f"desktop entry: Exec={entry['Exec']} does not start {link}")
    log(f"desktop entry: Exec={entry['Exec']}")

    result = subprocess.run(["desktop-file-validate", entry_path], capture_output=True,
                            text=True, timeout=60)
    check(result.returncode == 0 and not result.stdout.strip(),
          f"desktop-file-validate: {result.stdout}{result.stderr}")
    log("desktop-file-validate accepts the entry")
    return command


def run(cmake, build):
    missing = missing_tools(TOOLS)
    if missing:
        log(f"FAIL: missing {' '.join(missing)} (scripts/test installs them)")
        sys.exit(1)
    session = Session("install")
    keep = False
    try:
        prefix = session.path("my prefix")
        output = install(cmake, build, prefix)
        link = check_tree(prefix)
        check_wake_capability(output, prefix)
        if os.geteuid() == 0:
            failed_setcap(session, cmake, build)
        command = check_entry(prefix, link)

        players = session.path("players")
        os.makedirs(players)
        player = os.path.join(players, "wake player.exe")
        with open(player, "w") as file:
            file.write("#!/bin/sh\n")
        os.chmod(player, 0o755)

        screen = Screen(session, start_xvfb(session))
        os.makedirs(session.path("runtime"), mode=0o700)
        os.makedirs(session.path("elsewhere"))
        env = session.environment(
            DISPLAY=screen.display, QT_QPA_PLATFORM="xcb", TZ="UTC", LANG="C.UTF-8",
            LC_ALL="C.UTF-8", XDG_RUNTIME_DIR=session.path("runtime"),
            # No sound server: the volume calls have nothing to reach and give up at once.
            PULSE_SERVER="unix:" + session.path("no-sound-server"))
        # Started from another folder, so a file written into the working folder would show.
        korvel = start_window(session, screen, command, env,
                              lambda process, _started: MainWindow(screen, process),
                              cwd=session.path("elsewhere"))
        process = korvel.process
        save_player_path(korvel, player)

        stored = os.path.join(prefix, "lib", "korvel", "PlayerPath.cfg")
        check(os.path.isfile(stored), f"no PlayerPath.cfg in {os.path.dirname(stored)}")
        with open(stored, "rb") as file:
            content = file.read()
        check(content == player.encode() + b"\r\n",
              f"PlayerPath.cfg holds {content!r}, not {player!r} and CR LF")
        for folder in (os.path.join(prefix, "bin"), session.path("elsewhere")):
            check(not os.path.exists(os.path.join(folder, "PlayerPath.cfg")),
                  f"PlayerPath.cfg was written into {folder} too")
        log(f"the installed Korvel saved {content!r} in {os.path.dirname(stored)}")

        korvel.click_control(*BUTTON4)
        status = process.wait(timeout=WAIT)
        check(status == 0, f"the installed Korvel exited with status {status}")
        log("PASS")
    except Failure:
        keep = os.environ.get("KORVEL_E2E_KEEP") == "1"
        log(f"--- Korvel's output:\n{session.log_text('korvel')}")
        raise
    finally:
        session.close(keep=keep)


if __name__ == "__main__":
    main(run)
