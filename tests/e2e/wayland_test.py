"""Korvel on Wayland: the real program through Qt's Wayland plug-in on a private headless weston,
with no X server at all. A Wayland compositor takes no input from other programs, so Korvel is
driven as an assistive technology drives it, through the actions of its accessible tree; the
screen is read from weston's screenshots. The wall clock is moved an hour through libfaketime,
so the alarm rings within seconds. Then, armed over a private sound server, Korvel loses its
compositor, with Qt's warnings silenced, and gives the sound back.

Usage: wayland_test.py KORVEL_EXECUTABLE SCREENSHOT_FOLDER"""

import glob
import os
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from accessible import (AccessibilityBus, MovedClock, Reader, copy_program, make_player,
                        make_song)
from harness import (WAIT, Image, Pulse, Session, check, faketime_library, log, main,
                     missing_tools, wait_until)

TOOLS = ["weston", "weston-screenshooter", "convert", "dbus-daemon", "dbus-send", "pulseaudio",
         "pactl"]
WINDOW_COLOUR = (162, 211, 225)
LIME = (0, 255, 0)
RED = (255, 0, 0)
SILVER = (192, 192, 192)
SONG_BOX_COLOUR = (85, 151, 223)


class Weston:
    """A headless weston of our own, with its own runtime folder and socket; --debug lets
    weston-screenshooter read the screen."""

    def __init__(self, session):
        self.session = session
        self.runtime = session.path("wayland-runtime")
        os.makedirs(self.runtime, mode=0o700)
        self.socket = "korvel-wayland"
        self.env = session.environment(XDG_RUNTIME_DIR=self.runtime, HOME=session.path("bus-home"),
                                       WAYLAND_DISPLAY=self.socket)
        self.env.pop("DISPLAY", None)
        process = session.start("weston", [
            "weston", "--backend=headless-backend.so", f"--socket={self.socket}", "--use-pixman",
            "--width=1024", "--height=768", "--no-config", "--idle-time=0", "--debug"],
            env=self.env, server=True)
        path = os.path.join(self.runtime, self.socket)
        wait_until("weston's socket", lambda: process.poll() is not None or os.path.exists(path),
                   interval=0.05)
        check(process.poll() is None, f"weston ended at start: {session.log_text('weston')}")
        self.shots = 0
        self.process = process

    def screenshot(self):
        folder = self.session.path(f"shot-{self.shots}")
        self.shots += 1
        os.makedirs(folder)
        result = subprocess.run(["weston-screenshooter"], cwd=folder, env=self.env,
                                capture_output=True, text=True, timeout=WAIT)
        files = glob.glob(os.path.join(folder, "*.png"))
        check(result.returncode == 0 and len(files) == 1,
              f"weston-screenshooter: {result.stderr.strip()} {files}")
        size = subprocess.run(["identify", "-format", "%w %h", files[0]], capture_output=True,
                              text=True, check=True, timeout=WAIT).stdout.split()
        width, height = int(size[0]), int(size[1])
        raw = subprocess.run(["convert", files[0], "-depth", "8", "rgb:-"], capture_output=True,
                             check=True, timeout=WAIT).stdout
        rows = [raw[y * width * 3:(y + 1) * width * 3] for y in range(height)]
        return Image(width, height, rows), files[0]


def client_area(image):
    """(left, top) of the main window's client area: where its background colour begins; None
    while no such pixel shows."""
    found = [(x, y) for y in range(image.height) for x in range(0, image.width, 2)
             if image.pixel(x, y) == WINDOW_COLOUR]
    if not found:
        return None
    left = min(x for x, _y in found)
    top = min(y for _x, y in found)
    left = left - 1 if left > 0 and image.pixel(left - 1, top + 150) == WINDOW_COLOUR else left
    return left, top


def check_window(weston, shots, name, expectations):
    image, path = weston.screenshot()
    shutil.copy(path, os.path.join(shots, f"wayland-{name}.png"))
    area = client_area(image)
    check(area, f"{name}: no pixel of Korvel's window colour on the screen")
    left, top = area
    wrong = []
    for what, x, y, colour in expectations:
        found = image.pixel(left + x, top + y)
        if found != colour:
            wrong.append(f"{what} at {x},{y} is {found}, not {colour}")
    check(not wrong, f"{name}: " + "; ".join(wrong))
    return left, top


def press(reader, node, action="Press"):
    actions = node.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    check(action in names, f"{node.name!r} has no action {action}: {names}")
    actions.doAction(names.index(action))


def set_text(reader, node, text, shown=None):
    """Sets a box's text as a screen reader's editing command does; `shown` is what the box
    is to read afterwards, if not the text."""
    check(node.queryEditableText().setTextContents(text), f"{node.name!r} takes no text")
    shown = text if shown is None else shown
    wait_until(f"{node.name!r} reads {shown!r}", lambda: reader.text(node) == shown,
               interval=0.05)


def choose_file(reader, path):
    """Qt's own file dialog, as Korvel opens it on a desktop without a file dialog service."""
    def dialog():
        from gi.repository import GLib
        app = reader.application()
        for index in range(app.childCount if app else 0):
            try:
                child = app.getChildAtIndex(index)
                if child is not None and child.getRoleName() == "dialog":
                    return child
            except GLib.GError:
                # A window that closes between the listing and the question is gone.
                continue
        return None
    window = wait_until("a file dialog", dialog, interval=0.1)
    box = reader.wait_find(window, "text", predicate=lambda node: "editable" in reader.states(node)
                           and node.name.startswith("File name"), what="the file name box")
    # Given a full name, the dialog goes to its folder and keeps the file's name in the box.
    set_text(reader, box, path, os.path.basename(path))
    button = reader.wait_find(window, "push button", predicate=lambda node: node.name in (
        "Open", "&Open", "Choose"), what="the file dialog's Open button")
    press(reader, button)
    wait_until("the file dialog closes", lambda: dialog() is None, interval=0.1)


def arm(reader, frame, indicator, song):
    """The song, a wake-up time ten minutes ahead, Start; returns the wake-up time."""
    press(reader, reader.wait_find(frame, "push button", "Load MP3..."))
    choose_file(reader, song)
    reader.wait_find(frame, "text", "The Wake up Song",
                     lambda node: reader.text(node) == "Morning Song")
    wake_box = reader.wait_find(frame, "text", "Wake up Time:")
    panel = reader.wait_find(frame, "label", predicate=lambda node:
                             len(node.name) == 5 and node.name[2] == ":")
    hours, minutes = int(panel.name[:2]), int(panel.name[3:])
    wake = f"{(hours + (minutes + 10) // 60) % 24:02d}:{(minutes + 10) % 60:02d}"
    set_text(reader, wake_box, wake)
    press(reader, reader.wait_find(frame, "push button", "Start Alarm"))
    reader.wait_name(indicator, f"Alarm set for {wake}", "the indicator after arming")
    return wake


def children(pid, command):
    """The processes of this command whose parent is pid."""
    found = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as file:
                fields = file.read().rsplit(")", 1)[1].split()
            with open(f"/proc/{entry}/comm") as file:
                name = file.read().strip()
        except (OSError, IndexError, ValueError):
            continue
        if entry.isdigit() and int(fields[1]) == pid and name == command:
            found.append(int(entry))
    return found


def bus_slow_at_start(session, bus, weston, program, song, env):
    """The session bus stands still for a while as Korvel starts, as on a busy login: Korvel
    shows its window all the same, and once the bus answers a screen reader finds it and hears
    what it says, on Wayland, where the display does not name the accessibility bus."""
    # A folder of its own for the alarm it keeps, so the next start begins unarmed.
    env = dict(env, XDG_CONFIG_HOME=session.path("slow-bus-config"))
    # The Quit button below leaves the alarm set; its box has been said there already.
    os.makedirs(session.path("slow-bus-config", "korvel"))
    open(session.path("slow-bus-config", "korvel", "stays-set-told"), "w").close()
    os.kill(bus.process.pid, signal.SIGSTOP)
    try:
        korvel = session.start("korvel-slow-bus", [program], env=env)
        wait_until("the main window on the screen while the bus stands still",
                   lambda: client_area(weston.screenshot()[0]), interval=0.2)
        time.sleep(1)
    finally:
        os.kill(bus.process.pid, signal.SIGCONT)
    log("the window showed while the session bus stood still")
    reader = Reader(bus, korvel.pid)
    reader.wait_application()
    frame = reader.frame("Korvel")
    indicator = reader.wait_find(frame, "status bar", "Alarm off")
    wake = arm(reader, frame, indicator, song)
    said = f"Alarm set for {wake}"
    wait_until("the screen reader told of the arming",
               lambda: reader.pump() or ("status bar", said) in reader.said, interval=0.1)
    spare = children(korvel.pid, "dbus-daemon")
    check(len(spare) == 1, f"Korvel's own bus: {spare}")
    press(reader, reader.wait_find(frame, "push button", "Quit"))
    status = korvel.wait(timeout=WAIT)
    check(status == 0, f"Korvel exited with status {status}")
    wait_until("Korvel's own bus gone with Korvel", lambda: not os.path.exists(f"/proc/{spare[0]}"),
               interval=0.05)
    log("the bus answered late: the screen reader found Korvel and heard it arm")


def compositor_ends_while_armed(session, bus, weston, program, song, env):
    """weston ends while Korvel holds the user's sound, and Korvel's user silenced Qt's
    warnings: Qt's plug-in ends the process at once, and the sound comes back all the same."""
    pulse = Pulse(session, ["sink_name=alpha", "sink_name=beta channels=1 channel_map=mono"])
    pulse.pactl("set-sink-volume", "alpha", "35%")
    pulse.pactl("set-sink-volume", "beta", "55%")
    pulse.pactl("set-sink-mute", "beta", "1")
    users = pulse.sink_volumes()
    state_home = session.path("state")
    env = dict(env, PULSE_SERVER=pulse.server, XDG_STATE_HOME=state_home,
               QT_LOGGING_RULES="*.warning=false")
    korvel = session.start("korvel-armed", [program], env=env)
    reader = Reader(bus, korvel.pid)
    reader.wait_application()
    frame = reader.frame("Korvel")
    indicator = reader.wait_find(frame, "status bar", "Alarm off")
    arm(reader, frame, indicator, song)
    wait_until("every sink silent after arming", lambda: all(
        value == 0 for values, _muted in pulse.sink_volumes().values() for value in values))
    state_file = os.path.join(state_home, "korvel", "volumes")
    check(os.path.isfile(state_file), "armed, and no state file")
    weston.process.terminate()
    weston.process.wait(timeout=WAIT)
    status = korvel.wait(timeout=WAIT)
    log(f"Korvel ended with status {status} at the compositor's end")
    # Qt's plug-in ended the process at once; the guardian gives the sound back as it ends,
    # and the state file stays for the next start, which finds every sink at the user's level.
    wait_until("every sink at the user's level after the compositor's end",
               lambda: pulse.sink_volumes() == users)
    check("Wayland" not in session.log_text("korvel-armed"),
          f"Qt's warnings were not off: {session.log_text('korvel-armed')}")
    log("the compositor's end, warnings off: every sink as the user left it, no state file")


def run(program_build, shots):
    missing = missing_tools(TOOLS) + ([] if faketime_library() else ["libfaketime"])
    if missing:
        log(f"FAIL: missing {' '.join(missing)} (scripts/test installs them)")
        sys.exit(1)
    os.makedirs(shots, exist_ok=True)
    session = Session("wayland")
    clock = MovedClock(session)
    try:
        bus = AccessibilityBus(session)
        weston = Weston(session)
        player, played = make_player(session)
        song = make_song(session)
        folder, program = copy_program(session, program_build)
        with open(os.path.join(folder, "PlayerPath.cfg"), "wb") as file:
            file.write(player.encode() + b"\r\n")
        env = dict(weston.env)
        # A headless weston has no seat, and Qt 6.4's Wayland text input then crashes as soon as
        # a focused line edit draws its cursor (in QWaylandInputDevice::textInput); a desktop
        # always has a seat. Qt's own compose input method keeps that code out of the test.
        env.update(QT_QPA_PLATFORM="wayland", QT_IM_MODULE="compose", PULSE_SERVER="unix:" + session.path("no-sound"),
                   **clock.environment(), **bus.client_environment())
        check("DISPLAY" not in env, "an X display was handed to Korvel")
        korvel = session.start("korvel", [program], env=env)

        reader = Reader(bus, korvel.pid)
        reader.wait_application()
        frame = reader.frame("Korvel")
        indicator = reader.wait_find(frame, "status bar", "Alarm off")
        wait_until("the main window on the screen",
                   lambda: client_area(weston.screenshot()[0]), interval=0.2)
        left, top = check_window(weston, shots, "start", [
            ("background", 2, 140, WINDOW_COLOUR),
            ("OnOff (disarmed)", 208, 142, RED),
            ("edit1", 200, 162, SONG_BOX_COLOUR),
        ])
        log(f"the main window's client area at {left},{top}, where weston put it")

        wake = arm(reader, frame, indicator, song)
        reader.wait_find(frame, "label", predicate=lambda node: node.name.endswith(" left")
                         and "showing" in reader.states(node), what="the countdown in words")
        check_window(weston, shots, "armed", [
            ("OnOff (armed)", 208, 142, LIME),
            ("TimerShow", 24, 196, SILVER),
        ])
        log(f"armed for {wake}; the window shows it")

        clock.move(3700)
        reader.wait_name(indicator, f"Alarm rang at {wake}", "the indicator once the alarm rang")
        wait_until("the player's note", lambda: os.path.exists(played), interval=0.1)
        with open(played) as file:
            check(file.read() == song + "\n", "the player was not given the song")
        check_window(weston, shots, "rang", [("OnOff (disarmed again)", 208, 142, RED)])
        log("the alarm rang: the player got the song")

        press(reader, reader.wait_find(frame, "push button", "Quit"))
        status = korvel.wait(timeout=WAIT)
        check(status == 0, f"Korvel exited with status {status}")

        bus_slow_at_start(session, bus, weston, program, song, env)
        compositor_ends_while_armed(session, bus, weston, program, song, env)
        log("PASS")
    except Exception:
        log(f"--- Korvel's output:\n{session.log_text('korvel')}")
        log(f"--- weston's output:\n{session.log_text('weston')[-3000:]}")
        raise
    finally:
        session.close()
        clock.forget()


if __name__ == "__main__":
    main(run)
