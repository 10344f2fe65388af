"""Korvel as a blind user meets it: the real program on a private X server, its accessible tree
read over a private accessibility bus as a screen reader reads it, and the alarm set, armed and
followed with the keyboard alone. The wall clock is moved an hour through libfaketime, so the
alarm rings within seconds.

Usage: atspi_test.py KORVEL_EXECUTABLE"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from accessible import (AccessibilityBus, MovedClock, Reader, copy_program, make_player,
                        make_song)
from harness import (Failure, MainWindow, Screen, Session, check, faketime_library, log, main,
                     missing_tools, start_window, start_xvfb, wait_until)

TOOLS = ["Xvfb", "xdotool", "dbus-daemon", "dbus-send"]
WORDS = re.compile(r"^(\d+ hours?)?( ?\d+ minutes?)? left$")


def keys(screen, *names):
    screen.run("xdotool", "key", "--delay", "60", *names)


def choose_from_menu(screen, pid, opener, item):
    """Opens a menu by its key and picks an item by its key once the menu shows: a key typed
    before the menu has the keyboard, as on a busy machine, goes to the window behind it."""
    before = set(screen.windows(pid))
    keys(screen, opener)
    menu = wait_until(f"the menu of {opener}",
                      lambda: [w for w in screen.windows(pid) if w not in before], interval=0.05)
    keys(screen, item)
    wait_until(f"the menu of {opener} closes",
               lambda: not set(menu) & set(screen.windows(pid)), interval=0.05)


def give_focus(screen, window):
    """What a window manager does for a new window; the user's hands stay on the keyboard."""
    screen.run("xdotool", "windowfocus", "--sync", str(window))


def choose_file(screen, pid, known, path, back):
    """Types a full file name into the file dialog that has just opened, confirms it, and gives
    the window `back` the keyboard again, as a window manager would."""
    def opened():
        new = [window for window in screen.windows(pid) if window not in known]
        return new[0] if new else None
    dialog = wait_until("a file dialog", opened, interval=0.1)
    give_focus(screen, dialog)
    keys(screen, "ctrl+a")
    screen.run("xdotool", "type", "--delay", "30", path)
    keys(screen, "Return")
    wait_until("the file dialog closes", lambda: dialog not in screen.windows(pid), interval=0.1)
    give_focus(screen, back)


def check_named(reader, frame):
    """Every control that shows is named; the frame behind the buttons is not in the tree."""
    unnamed = [node.getRoleName() for _depth, node in reader.nodes(frame)
               if "showing" in reader.states(node) and not node.name
               and node.getRoleName() not in ("filler", "menu bar", "popup menu")]
    check(not unnamed, f"controls without a name: {unnamed}")


def set_player_path(screen, reader, korvel, player, program_folder):
    pid = korvel.process.pid
    known = set(screen.windows(pid))
    choose_from_menu(screen, pid, "alt+s", "p")
    dialog = reader.frame("MP3 Player path...")
    box = reader.wait_find(dialog, "text", "Path of your MP3 Player")
    check(reader.labelled_by(box) == ["Path of your MP3 Player"],
          f"the player path box is labelled by {reader.labelled_by(box)}")
    window = wait_until("the player path dialog's window",
                        lambda: [w for w in screen.windows(pid) if w not in known], interval=0.1)[0]
    known.add(window)
    keys(screen, "alt+b")
    choose_file(screen, pid, known, player, window)
    # Alt+B leaves the focus in the box, where Return does what OK does.
    wait_until("the focus in the player path box",
               lambda: "focused" in reader.states(box), interval=0.1)
    keys(screen, "Return")
    wait_until("the player path dialog closes", lambda: window not in screen.windows(pid),
               interval=0.1)
    give_focus(screen, korvel.window)
    with open(os.path.join(program_folder, "PlayerPath.cfg"), "rb") as file:
        stored = file.read()
    check(stored == player.encode() + b"\r\n", f"PlayerPath.cfg holds {stored!r}")
    log("player path set with Alt+S P, Alt+B, the file dialog and Return")


def run(program_build):
    missing = missing_tools(TOOLS) + ([] if faketime_library() else ["libfaketime"])
    if missing:
        log(f"FAIL: missing {' '.join(missing)} (scripts/test installs them)")
        sys.exit(1)
    session = Session("atspi")
    clock = MovedClock(session)
    try:
        display = start_xvfb(session)
        screen = Screen(session, display)
        bus = AccessibilityBus(session, display)
        player, played = make_player(session)
        song = make_song(session)
        folder, program = copy_program(session, program_build)
        os.makedirs(session.path("runtime"), mode=0o700)
        env = session.environment(
            DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=session.path("bus-home"),
            XDG_RUNTIME_DIR=session.path("runtime"),
            PULSE_SERVER="unix:" + session.path("no-sound-server"),
            **clock.environment(), **bus.client_environment())
        korvel = start_window(session, screen, [program], env,
                              lambda process, _started: MainWindow(screen, process))
        pid = korvel.process.pid
        give_focus(screen, korvel.window)

        reader = Reader(bus, pid)
        reader.wait_application()
        frame = reader.frame("Korvel")
        wake_box = reader.wait_find(frame, "text", "Wake up Time:",
                                    lambda node: "focused" in reader.states(node),
                                    what="the wake-up box, named and focused")
        check(reader.labelled_by(wake_box) == ["Wake up Time:"],
              f"the wake-up box is labelled by {reader.labelled_by(wake_box)}")
        indicator = reader.wait_find(frame, "status bar", "Alarm off")
        reader.wait_find(frame, "image", "Korvel")
        check_named(reader, frame)
        log("accessible tree before arming:\n" + reader.dump(frame))

        set_player_path(screen, reader, korvel, player, folder)
        known = set(screen.windows(pid))
        choose_from_menu(screen, pid, "alt+f", "l")
        choose_file(screen, pid, known, song, korvel.window)
        reader.wait_find(frame, "text", "The Wake up Song",
                         lambda node: reader.text(node) == "Morning Song")
        wait_until("the focus back in the wake-up box",
                   lambda: "focused" in reader.states(wake_box), interval=0.1)

        # The quick settings from the Menu key: "In 1 Hour" is the first item.
        known = set(screen.windows(pid))
        keys(screen, "Menu")
        wait_until("the quick settings menu",
                   lambda: [w for w in screen.windows(pid) if w not in known], interval=0.1)
        keys(screen, "Down", "Return")
        wake = wait_until("a wake-up time from In 1 Hour",
                          lambda: re.fullmatch(r"\d\d:\d\d", reader.text(wake_box) or "")
                          and reader.text(wake_box), interval=0.1)
        choose_from_menu(screen, pid, "alt+f", "s")
        reader.wait_name(indicator, f"Alarm set for {wake}", "the indicator after arming")
        log(f"armed with the keyboard alone for {wake}")

        countdown = reader.wait_find(frame, "label", predicate=lambda node: WORDS.match(node.name)
                                     and "showing" in reader.states(node),
                                     what="the countdown in words")
        check(countdown.name in ("1 hour left", "59 minutes left", "1 hour 1 minute left"),
              f"an hour ahead, the countdown says {countdown.name!r}")
        bar = reader.find(frame, "progress bar", "Time left")
        check(bar is not None and "showing" in reader.states(bar), "no countdown bar shows")
        check(bar.description == countdown.name,
              f"the bar says {bar.description!r}, the panel {countdown.name!r}")
        load = reader.find(frame, "push button", "Load MP3...")
        check("sensitive" not in reader.states(load),
              "the covered Load MP3... button can still be reached")
        check("sensitive" not in reader.states(wake_box), "the wake-up box takes input while armed")
        check_named(reader, frame)
        log("accessible tree after arming:\n" + reader.dump(frame))

        clock.move(3700)
        reader.wait_name(indicator, f"Alarm rang at {wake}", "the indicator once the alarm rang")
        wait_until("the player's note", lambda: os.path.exists(played), interval=0.1)
        with open(played) as file:
            check(file.read() == song + "\n", "the player was not given the song")
        reader.pump()
        said = [name for role, name in reader.said if role == "status bar"]
        check(said == [f"Alarm set for {wake}", f"Alarm rang at {wake}"],
              f"the indicator announced {said}")
        log(f"announced by the indicator: {said}")
        log("accessible tree after the alarm rang:\n" + reader.dump(frame))

        choose_from_menu(screen, pid, "alt+f", "q")
        status = korvel.process.wait(timeout=60)
        check(status == 0, f"Korvel exited with status {status}")
        log("PASS")
    except Failure:
        log(f"--- Korvel's output:\n{session.log_text('korvel')}")
        raise
    finally:
        session.close()
        clock.forget()


if __name__ == "__main__":
    main(run)
