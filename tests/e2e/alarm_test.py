"""Korvel as a user meets it: a real X server, a real sound server with null sinks and a real
mpg123, the window driven with the pointer and the keyboard only, and a clock that libfaketime
runs ten times faster, so that the wake-up minute, the fade and the snooze come in seconds.

Usage: alarm_test.py KORVEL_EXECUTABLE UNPRELOAD_LIBRARY SCREENSHOT_FOLDER [SCENARIO...]
The scenarios (every one when none is named): ring, the alarm rung with the fade and the snooze;
late, a clock set forward past the wake-up minute; hand, a sink turned down during the fade;
unheard, the alarm tone when the song cannot be heard.
UNPRELOAD_LIBRARY takes libfaketime out of the environment that Korvel hands to the players.
KORVEL_E2E_SERVER=pipewire runs it against PipeWire instead of PulseAudio."""

import array
import calendar
import math
import os
import select
import shutil
import socket
import subprocess
import sys
import time

# The harness beside this script, without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (BUTTON1, BUTTON2, BUTTON4, EDIT2, IS_SNOOZE, Failure, MainWindow, Pulse,
                     Screen, Session, WAIT, alive, check, choose_in_file_dialog, command_line,
                     faketime_library, log, main, missing_tools,
                     save_player_path, start_ticks,
                     start_window, start_xvfb, wait_until)
from harness import SERVERS, sound_server

RATE = int(os.environ.get("KORVEL_E2E_RATE", "10"))
FAKE_START = "2026-12-21 07:28:00"
FULL = 0x10000  # PulseAudio's 100 %
STEP = 0x0202
FADE_LEVELS = [FULL * STEP * k / 0xFFFF for k in range(127)]  # 0 to 0xFCFC of 0xFFFF
SNOOZE_TICKS = 300
TOOLS = ["Xvfb", "xdotool", "xwininfo", "xprop", "xwd", "pactl", "parec", "mpg123", "sox", "lame"]

WINDOW_COLOUR = (162, 211, 225)
PANEL_COLOUR = (149, 180, 210)
FRAME_COLOUR = (60, 133, 187)
SONG_BOX_COLOUR = (85, 151, 223)
SILVER = (192, 192, 192)
LIME = (0, 255, 0)
RED = (255, 0, 0)
DIALOG_COLOUR = (35, 113, 190)
PATH_BOX_COLOUR = (128, 180, 232)


class Korvel(MainWindow):
    """The main window of a Korvel whose clock starts at FAKE_START and runs RATE times fast."""

    def __init__(self, screen, process, started):
        super().__init__(screen, process)
        self.started = started
        self.fake_start = calendar.timegm(time.strptime(FAKE_START, "%Y-%m-%d %H:%M:%S"))

    def fake_now(self):
        """What Korvel's clock reads now, as seconds since the epoch."""
        return self.fake_start + RATE * (time.time() - self.started)

    def real_time_of(self, fake):
        return self.started + (fake - self.fake_start) / RATE


class MovedKorvel(MainWindow):
    """The main window of a Korvel whose wall clock runs at real speed, moved by `offset`
    seconds through the libfaketime file that it reads again every second."""

    def __init__(self, screen, process, clock_file):
        super().__init__(screen, process)
        self.clock_file = clock_file
        self.offset = 0

    def fake_now(self):
        return time.time() + self.offset

    def move_clock(self, seconds):
        self.offset += seconds
        with open(self.clock_file, "w") as file:
            file.write(f"{self.offset:+d}\n")


def expect_colours(image, what, expectations):
    """expectations: (description, x, y, colour) with colour an RGB tuple or a test."""
    wrong = []
    for description, x, y, colour in expectations:
        found = image.pixel(x, y)
        good = colour(found) if callable(colour) else found == colour
        if not good:
            wanted = getattr(colour, "text", colour)
            wrong.append(f"{description} at {x},{y} is {found}, not {wanted}")
    check(not wrong, f"{what}: " + "; ".join(wrong))


def dark(colour):
    return max(colour) < 90


dark.text = "a dark border"


def not_colour(colour):
    def test(found):
        return found != colour
    test.text = f"anything but {colour}"
    return test


def make_song(session):
    """A constant tone: any rise on the monitor comes from the sinks' volume, not the song."""
    folder = session.path("music")
    os.makedirs(folder)
    wave = os.path.join(folder, "tone.wav")
    song = os.path.join(folder, "wake up tone.mp3")
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", wave,
                    "synth", "50", "sine", "440", "vol", "0.5"], check=True)
    subprocess.run(["lame", "--quiet", "-b", "96", wave, song], check=True)
    os.remove(wave)
    return song


def inspect_player_dialog(screen, dialog, shots):
    left, top, width, height = screen.geometry(dialog)
    log(f"player path dialog at {left},{top}, client area {width} x {height}")
    check((left, top) == (192, 189), f"player path dialog at {left},{top}, not 192,189")
    hints = screen.run("xprop", "-id", str(dialog), "WM_NORMAL_HINTS")
    check("maximum size" not in hints, f"the player path dialog cannot be resized: {hints}")
    image = screen.screenshot(dialog)
    image.save_png(os.path.join(shots, "player-path-dialog.png"))
    expect_colours(image, "player path dialog", [
        ("background", 4, 4, DIALOG_COLOUR),
        ("background left of Edit1", 7, 65, DIALOG_COLOUR),
        ("Edit1's left end", 8, 65, PATH_BOX_COLOUR),
        ("Edit1's right end", 300, 65, PATH_BOX_COLOUR),
        ("background right of Edit1", 301, 65, DIALOG_COLOUR),
        ("background above Edit1", 290, 55, DIALOG_COLOUR),
        ("Edit1's top", 290, 56, PATH_BOX_COLOUR),
        ("Edit1's bottom", 290, 74, PATH_BOX_COLOUR),
        ("background below Edit1", 290, 75, DIALOG_COLOUR),
        ("Button3 (Browse)", 12, 120, not_colour(DIALOG_COLOUR)),
        ("between Browse and OK", 100, 120, DIALOG_COLOUR),
        ("Button2 (OK)", 120, 120, not_colour(DIALOG_COLOUR)),
        ("between OK and Cancel", 207, 120, DIALOG_COLOUR),
        ("Button1 (Cancel)", 295, 120, not_colour(DIALOG_COLOUR)),
        ("background below the buttons", 150, 136, DIALOG_COLOUR),
    ])


def set_player_path(korvel, player, shots):
    save_player_path(korvel, player,
                     lambda dialog: inspect_player_dialog(korvel.screen, dialog, shots))
    stored = os.path.join(os.path.dirname(korvel.process.args[0]), "PlayerPath.cfg")
    with open(stored, "rb") as file:
        content = file.read()
    check(content == player.encode() + b"\r\n",
          f"PlayerPath.cfg holds {content!r}, not the player's path and CR LF")
    log(f"the dialog saved {content!r} beside the program")


def load_song(korvel, song, shots):
    known = set(korvel.windows())
    korvel.click_control(*BUTTON1)
    choose_in_file_dialog(korvel, known, song)
    image = korvel.client_pixels()
    image.save_png(os.path.join(shots, "main-window-song.png"))
    # The song box shows the song's title in white.
    white = [(x, y) for x in range(14, 215) for y in range(154, 171)
             if min(image.pixel(x, y)) >= 230]
    check(white, "the song box shows no white text after the song was chosen")


def sinks_at(volumes, predicate):
    return all(predicate(value, muted) for values, muted in volumes.values() for value in values)


def on_fade_level(value):
    return any(abs(value - level) <= 1 for level in FADE_LEVELS)


def wait_for_mute(pulse, user_muted=()):
    """Polls until every sink is at level 0, noting whether a player was already there. The
    mute flags stay as the user set them: only the sinks in user_muted are muted."""
    def probe():
        volumes = pulse.sink_volumes()
        if sinks_at(volumes, lambda value, _muted: value == 0):
            return volumes, pulse.players()
        return None
    volumes, players = wait_until("every sink at level 0 after arming", probe, interval=0.02)
    flagged = sorted(name for name, (_values, muted) in volumes.items() if muted)
    check(flagged == sorted(user_muted),
          f"arming changed the mute flags: {flagged} muted, not {sorted(user_muted)}")
    return volumes, players


def follow_fade(pulse, end_level, timeout):
    """The successive distinct volumes of each sink, once they have held end_level a while,
    or once they have not moved for a hundred fake seconds, so check_fade can tell why."""
    history = {}
    changed = time.monotonic()
    deadline = changed + timeout
    while True:
        volumes = pulse.sink_volumes()
        for name, (values, _muted) in volumes.items():
            seen = history.setdefault(name, [])
            if not seen or seen[-1] != values:
                seen.append(values)
                changed = time.monotonic()
        still = time.monotonic() - changed
        # Two seconds hold twenty fake ticks: a fade still running would show in them.
        if still > 2.0 and sinks_at(volumes, lambda value, _m: abs(value - end_level) <= 1):
            return history
        if still > 100 / RATE or time.monotonic() > deadline:
            return history
        time.sleep(0.01)


def check_fade(history, end_level):
    for name, seen in history.items():
        levels = [values[0] for values in seen]
        check(all(len(set(values)) == 1 for values in seen),
              f"sink {name}: channels differ during the fade: {seen}")
        check(all(on_fade_level(level) for level in levels),
              f"sink {name}: volumes off the fade's steps of 0x0202: "
              f"{[level for level in levels if not on_fade_level(level)]}")
        check(all(b > a for a, b in zip(levels, levels[1:])),
              f"sink {name}: the volume does not rise monotonically: {levels}")
        # At ten ticks a second and a poll every few milliseconds most steps are seen.
        check(len(levels) >= 20, f"sink {name}: only {len(levels)} distinct volumes: {levels}")
        check(abs(levels[-1] - end_level) <= 1,
              f"sink {name}: the fade ends at {levels[-1]}, not {end_level:.0f}")
        log(f"sink {name}: {len(levels)} distinct volumes, {levels[:4]} ... {levels[-3:]}")


def loudness_by_second(recording):
    """RMS amplitude of each whole second of a raw 44.1 kHz s16le stereo recording."""
    size = os.path.getsize(recording)
    seconds = size // (44100 * 4)
    values = []
    for second in range(seconds):
        result = subprocess.run(["sox", "-t", "raw", "-r", "44100", "-e", "signed", "-b", "16",
                                 "-c", "2", recording, "-n", "trim", str(second), "1", "stat"],
                                capture_output=True, text=True, check=True)
        for line in result.stderr.splitlines():
            if line.startswith("RMS     amplitude:"):
                values.append(float(line.split(":")[1]))
    return values


def check_louder(recording):
    rms = loudness_by_second(recording)
    log("monitor of the sink, RMS amplitude second by second: "
        + " ".join(f"{value:.4f}" for value in rms))
    check(len(rms) >= 6, f"only {len(rms)} s recorded while the song faded in")
    first = sum(rms[:2]) / 2
    last = sum(rms[-2:]) / 2
    # Full volume gives about 0.35 for this tone; the last seconds are near it.
    check(last > 0.1, f"the song never gets loud: {last:.4f} RMS at the end")
    check(first < last / 4, f"no clear rise: {first:.4f} RMS at first, {last:.4f} at the end")


def check_layout(korvel, shots):
    image = korvel.client_pixels()
    image.save_png(os.path.join(shots, "main-window-armed.png"))
    expect_colours(image, "armed main window", [
        ("background", 2, 140, WINDOW_COLOUR),
        ("background below the frame", 5, 265, WINDOW_COLOUR),
        ("background right of the frame", 225, 200, WINDOW_COLOUR),
        ("Panel1", 92, 54, PANEL_COLOUR),
        ("Panel1's left border", 88, 54, dark),
        ("background left of Panel1", 87, 54, WINDOW_COLOUR),
        ("Panel1's right border", 164, 54, dark),
        ("background right of Panel1", 165, 54, WINDOW_COLOUR),
        ("Panel1's bottom border", 92, 64, dark),
        ("Edit2 (disabled)", 160, 82, PANEL_COLOUR),
        ("Panel2", 16, 220, FRAME_COLOUR),
        ("Panel2 between the buttons", 114, 220, FRAME_COLOUR),
        ("Panel2's left border", 12, 220, dark),
        ("background left of Panel2", 11, 220, WINDOW_COLOUR),
        ("Panel2's right border", 216, 220, dark),
        ("background right of Panel2", 217, 220, WINDOW_COLOUR),
        ("Panel2's top border", 114, 184, dark),
        ("background above Panel2", 114, 183, WINDOW_COLOUR),
        ("Panel2's bottom border", 114, 256, dark),
        ("background below Panel2", 114, 257, WINDOW_COLOUR),
        ("OnOff (armed)", 208, 142, LIME),
        ("background right of OnOff", 215, 142, WINDOW_COLOUR),
        ("TimerShow", 24, 196, SILVER),
        ("TimerShow", 105, 213, SILVER),
        ("TimeBar over the song box", 200, 162, not_colour(SONG_BOX_COLOUR)),
    ])


def check_disarmed(korvel):
    expect_colours(korvel.client_pixels(), "main window at start", [
        ("OnOff (disarmed)", 208, 142, RED),
        ("edit1", 200, 162, SONG_BOX_COLOUR),
        ("Edit2", 160, 82, PANEL_COLOUR),
    ])


def korvel_environment(session, screen, pulse, unpreload, clock=None, time_locale=None, bus=None,
                       no_glib=False):
    # Korvel takes only the name of the time locale, so it need not be installed on the machine.
    locale = {"LC_ALL": "", "LC_TIME": time_locale} if time_locale else {"LC_ALL": "C.UTF-8"}
    env = session.environment(
        **({"DBUS_SESSION_BUS_ADDRESS": bus} if bus else {}),
        # A user's setting that takes GLib's main loop, and libpulse's with it, from Qt's.
        **({"QT_NO_GLIB": "1"} if no_glib else {}),
        DISPLAY=screen.display, QT_QPA_PLATFORM="xcb", TZ="UTC", LANG="C.UTF-8", **locale,
        PULSE_SERVER=pulse.server, XDG_RUNTIME_DIR=session.path("runtime"),
        HOME=session.path("home"),
        # Only Korvel runs on the fast clock: the second library takes the preload out of the
        # environment that the players inherit (libpulse in a player that merely carries
        # libfaketime, even switched off for it, times out connecting).
        LD_PRELOAD=f"{faketime_library()} {unpreload}",
        **(clock or {"FAKETIME": f"@{FAKE_START} x{RATE}"}),
        # Only the clock: with faked file times fontconfig finds the machine's font caches
        # stale, scans every font and rewrites them, and the next program to start does the same.
        NO_FAKE_STAT="1",
        # A sanitizer build wants its runtime first of all libraries; preloading puts
        # libfaketime before it, which is harmless.
        ASAN_OPTIONS=":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                            "verify_asan_link_order=0"])))
    os.makedirs(session.path("runtime"), mode=0o700, exist_ok=True)
    os.makedirs(session.path("home"), exist_ok=True)
    return env


# The Korvels the running scenario started, the last one's window shown when it fails.
STARTED = []


def start_korvel(session, screen, pulse, program, unpreload, clock=None,
                 make=lambda screen, process, started: Korvel(screen, process, started),
                 time_locale=None, bus=None, no_glib=False):
    env = korvel_environment(session, screen, pulse, unpreload, clock, time_locale, bus, no_glib)
    korvel = start_window(session, screen, [program], env,
                          lambda process, started: make(screen, process, started))
    STARTED.append(korvel)
    return korvel


def forget_fake_clock(session):
    """libfaketime keeps its clock in two shared memory objects named after each process it
    runs in; they stay behind when such a process is killed rather than ends."""
    for _server, process in session.processes:
        for name in (f"faketime_shm_{process.pid}", f"sem.faketime_sem_{process.pid}"):
            if os.path.exists(f"/dev/shm/{name}"):
                os.remove(f"/dev/shm/{name}")


def check_real_clock(pid):
    with open(f"/proc/{pid}/environ", "rb") as environ:
        check(b"LD_PRELOAD=" not in environ.read(), f"player {pid} inherited LD_PRELOAD")
    with open(f"/proc/{pid}/maps") as maps:
        check("libfaketime" not in maps.read(), f"player {pid} runs with libfaketime")


def arm(korvel, snooze):
    """Ticks the snooze box if asked, types a wake-up time a little ahead and starts the alarm.
    Returns the wake-up minute on Korvel's clock."""
    if snooze:
        korvel.click(IS_SNOOZE[0] + 60, IS_SNOOZE[1] + 8)  # on the caption
    # Some real seconds to type the time and press the button before the minute begins.
    wake = math.ceil((korvel.fake_now() + 4 * RATE) / 60) * 60
    # Without its leading zero: Korvel must add it, or the alarm never fires.
    typed = time.strftime("%H:%M", time.gmtime(wake)).lstrip("0")
    korvel.click_control(*EDIT2)
    korvel.screen.key("ctrl+a")
    korvel.screen.type(typed)
    korvel.click_control(*BUTTON2)
    log(f"armed for {typed}; Korvel's clock reads about "
        f"{time.strftime('%H:%M:%S', time.gmtime(korvel.fake_now()))}")
    return wake


def check_playing(pulse, pid, stream):
    """PipeWire shows a new stream paused until its session manager has linked it to a sink,
    which takes a moment on a busy machine; a player started paused stays so."""
    def unpaused():
        current = pulse.players().get(pid)
        return current if current and not current["corked"] else None
    paused = time.monotonic()
    try:
        wait_until("the player's stream plays", unpaused, interval=0.02)
    except Failure:
        raise Failure(f"the player's stream is paused: {pulse.players().get(pid, stream)}")
    if stream["corked"]:
        log(f"the player's stream showed paused for {time.monotonic() - paused:.2f} s")


def wait_for_player(korvel, pulse, wake, song):
    players = wait_until("the player's stream on the sound server", pulse.players,
                         timeout=WAIT + max(0.0, korvel.real_time_of(wake) - time.time()),
                         interval=0.02)
    seen_at = korvel.fake_now()
    check(len(players) == 1, f"more than one player: {players}")
    (pid, stream), = players.items()
    check(seen_at >= wake - 1, f"the player started {wake - seen_at:.0f} fake s early")
    check_playing(pulse, pid, stream)
    check(command_line(pid)[1:] == [song],
          f"the player runs as {command_line(pid)}, not with the song")
    check_real_clock(pid)
    log(f"player {pid} ({stream['properties'].get('application.process.binary')}) plays "
        f"{command_line(pid)[1:]} at {time.strftime('%H:%M:%S', time.gmtime(seen_at))} "
        "on Korvel's clock")
    return pid


def record_monitor(session, pulse):
    with open(session.path("monitor.raw"), "wb") as recording:
        return session.start(
            "parec", ["parec", "-d", "alpha.monitor", "--raw", "--format=s16le",
                      "--rate=44100", "--channels=2", "--latency-msec=50"],
            env=pulse.env, stdout=recording)


def wait_for_snooze(korvel, pulse, first, song, end_level):
    """The first replay comes while the first player still plays its song: it starts no second
    copy. The next one, after that song has ended, plays it again."""
    first_start = start_ticks(first)
    with open("/proc/uptime") as uptime:
        age = float(uptime.read().split()[0]) - first_start / os.sysconf("SC_CLK_TCK")
    replay = korvel.fake_now() + (SNOOZE_TICKS - age * RATE)
    deadline = time.monotonic() + WAIT
    # Some fake seconds past the first replay, the first player still playing alone.
    while korvel.fake_now() < replay + 3 * RATE:
        check(time.monotonic() < deadline, "the first replay does not come")
        check(list(pulse.players()) == [first],
              f"a second copy while the first still plays: {pulse.players()}")
        time.sleep(0.1)
    check(alive(first), "the first player ended before the first replay: make the song longer")
    log("the first replay left the player that still played alone")
    second = wait_until("the snooze's second playback",
                        lambda: [pid for pid in pulse.players() if pid != first],
                        timeout=WAIT + SNOOZE_TICKS / RATE * 3, interval=0.1)[0]
    # Process start times come from the kernel's clock, which libfaketime does not touch.
    gap = (start_ticks(second) - first_start) / os.sysconf("SC_CLK_TCK") * RATE
    log(f"second player {second} started {gap:.0f} fake s after the first")
    check(gap >= 2 * SNOOZE_TICKS - 10,
          f"the snooze played again after {gap:.0f} s, not at the replay after the song ended")
    check(not alive(first), "two players at once")
    check(command_line(second)[1:] == [song],
          f"the snooze's player runs as {command_line(second)}")
    check(sinks_at(pulse.sink_volumes(), lambda value, _muted: abs(value - end_level) <= 1),
          "the snooze's playback changed the volume")
    return second


def frozen_bus(session):
    """A session bus that takes connections and never says a word, as a hung one does: the
    kernel accepts them on its behalf."""
    path = session.path("frozen-bus")
    bus = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    bus.bind(path)
    bus.listen(8)
    return bus, f"unix:path={path}"


def quit_korvel(korvel, pulse, users):
    """The Quit button: the sinks named in USERS get those settings back, every other full
    volume."""
    korvel.click_control(*BUTTON4)
    clicked = time.monotonic()
    try:
        status = korvel.process.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        raise Failure(f"Korvel did not end within {WAIT} s of Quit") from None
    log(f"Korvel ended {time.monotonic() - clicked:.2f} s after Quit")
    check(status == 0, f"Korvel exited with status {status}")
    # Nothing of Korvel's may run on a timer once the application object has gone.
    wrong = [line for line in korvel.screen.session.log_text("korvel").splitlines()
             if line.startswith("QObject::") or line.startswith("QSocketNotifier:")]
    check(not wrong, f"Korvel's output at its end: {wrong}")
    volumes = pulse.sink_volumes()
    expected = {name: users.get(name, ([FULL] * len(values), False))
                for name, (values, _muted) in volumes.items()}
    check(volumes == expected, f"after Quit the sinks are {volumes}, not {expected}")
    log(f"Quit gave the sinks {volumes}")


def refused_start(korvel, pulse, users, shots):
    """A wake-up time the clock never shows: a warning, and the alarm stays off with the
    user's sound untouched."""
    korvel.click_control(*EDIT2)
    korvel.screen.key("ctrl+a")
    korvel.screen.type("24:00")
    known = set(korvel.windows())
    korvel.click_control(*BUTTON2)
    box = wait_until("the warning of a time the clock never shows",
                     lambda: [window for window in korvel.windows() if window not in known],
                     interval=0.1)[0]
    korvel.screen.screenshot(box).save_png(os.path.join(shots, "refused-start.png"))
    korvel.screen.focus(box)
    korvel.screen.key("Return")
    korvel.screen.wait_gone(korvel.process.pid, box)
    # Ticks enough for a first countdown tick, had the alarm armed.
    time.sleep(2.5)
    expect_colours(korvel.client_pixels(), "main window after the refused start", [
        ("OnOff (disarmed)", 208, 142, RED),
    ])
    volumes = pulse.sink_volumes()
    check(volumes == users, f"a refused start changed the sinks: {volumes}, not {users}")
    log("24:00 was refused with a warning; the sinks kept the user's settings")


def clock_set_forward(session, screen, pulse, program, unpreload, song, shots):
    """On a 12-hour clock, a clock set forward by 13 hours while armed, past the wake-up minute
    typed with its AM or PM: more than an hour late, the alarm does not ring; Korvel says so and
    gives the user's sound back. Armed again and set forward 40 minutes past the minute, it
    rings at the first tick after, once. Only the wall clock moves, as when a clock is set or a
    machine resumes after a night; the timers' own clock runs on."""
    clock_file = session.path("clock.rc")
    with open(clock_file, "w") as file:
        file.write("+0\n")
    korvel = start_korvel(
        session, screen, pulse, program, unpreload,
        clock={"FAKETIME_TIMESTAMP_FILE": clock_file, "FAKETIME_CACHE_DURATION": "1",
               "FAKETIME_DONT_FAKE_MONOTONIC": "1"},
        make=lambda screen, process, _started: MovedKorvel(screen, process, clock_file),
        time_locale="en_US.UTF-8")
    screen.focus(korvel.window)
    load_song(korvel, song, shots)
    user_muted = ["beta"]
    pulse.pactl("set-sink-volume", "alpha", "30%")
    pulse.pactl("set-sink-volume", "beta", "45%")
    pulse.pactl("set-sink-mute", "beta", "1")
    users = pulse.sink_volumes()
    refused_start(korvel, pulse, users, shots)

    def arm_ahead():
        # Ten minutes ahead: far enough that only the moved clock can reach it in this test.
        wake = math.ceil((korvel.fake_now() + 600) / 60) * 60
        # As one types it in a hurry: Korvel writes it as its clock does.
        typed = time.strftime("%I:%M%p", time.gmtime(wake)).lstrip("0").lower()
        korvel.click_control(*EDIT2)
        korvel.screen.key("ctrl+a")
        korvel.screen.type(typed)
        korvel.click_control(*BUTTON2)
        wait_for_mute(pulse, user_muted)
        return wake, typed

    wake, typed = arm_ahead()
    # Stopped before it fires: the user's own settings come back, and arming again mutes again.
    # Off the button's middle: xdotool's --sync waits long for a pointer already in place.
    korvel.click(BUTTON2[0] + 10, BUTTON2[1] + 10)
    wait_until("the user's volumes and mute flags after Stop",
               lambda: pulse.sink_volumes() == users, interval=0.05)
    log(f"Stop gave the user's settings back: {users}")
    korvel.click_control(*BUTTON2)
    wait_for_mute(pulse, user_muted)
    check(not pulse.players(), "a player started before the clock was moved")
    log(f"armed for {typed}, muted; moving the clock 13 hours forward")

    known = set(korvel.windows())
    korvel.move_clock(13 * 3600)
    box = wait_until("the box that tells the alarm was missed",
                     lambda: [window for window in korvel.windows() if window not in known],
                     interval=0.1)[0]
    wait_until("the user's volumes and mute flags after the missed alarm",
               lambda: pulse.sink_volumes() == users, interval=0.05)
    # Enough ticks for a late ring, had there been one.
    time.sleep(3)
    check(not pulse.players(), f"a missed alarm rang: {pulse.players()}")
    screen.focus(box)
    screen.key("Return")
    screen.wait_gone(korvel.process.pid, box)
    expect_colours(korvel.client_pixels(), "main window after the missed alarm", [
        ("OnOff (disarmed)", 208, 142, RED),
    ])
    log("13 hours late: not rung, told in a box, the user's sound given back")

    screen.focus(korvel.window)
    wake, typed = arm_ahead()
    korvel.move_clock(int(wake - korvel.fake_now()) + 40 * 60)
    moved_at = time.time()
    players = wait_until("the player after the clock was moved", pulse.players,
                         timeout=WAIT, interval=0.05)
    (pid, _stream), = players.items()
    check(command_line(pid)[1:] == [song], f"the late player runs as {command_line(pid)}")
    late = korvel.fake_now() - (wake + 60)
    check(late > 0, f"the player started {-late:.0f} s before the wake-up minute ended")
    log(f"player {pid} started {time.time() - moved_at:.1f} s after the move, "
        f"{late / 60:.0f} min after the wake-up minute")
    # Enough ticks for a second firing, had there been one.
    time.sleep(4)
    check(list(pulse.players()) == [pid], f"more than one player: {pulse.players()}")
    expect_colours(korvel.client_pixels(), "main window after the late alarm", [
        ("OnOff (disarmed)", 208, 142, RED),
    ])
    # The song plays on: Korvel still keeps the user's settings, and the Quit button gives them.
    quit_korvel(korvel, pulse, users)
    session.end(pid)


def hand_during_fade(session, screen, pulse, program, unpreload, song, shots):
    """A sink the user turns down while the fade rises keeps the user's level to the end; the
    other rises on."""
    korvel = start_korvel(session, screen, pulse, program, unpreload)
    screen.focus(korvel.window)
    load_song(korvel, song, shots)
    users = pulse.sink_volumes()
    wake = arm(korvel, snooze=False)
    wait_for_mute(pulse)
    player = wait_for_player(korvel, pulse, wake, song)
    wait_until("the fade ten steps up",
               lambda: pulse.sink_volumes()["alpha"][0][0] >= FADE_LEVELS[10], interval=0.02)
    # Presses of a volume key, as a woken hand gives them. One that reaches the server just
    # before the fade's next step is taken for that step, and the hand presses again.
    pulse.pactl("set-sink-volume", "beta", "8%")

    def pressed():
        pulse.pactl("set-sink-volume", "beta", "5%")
        alpha = pulse.sink_volumes()["alpha"][0][0]
        wait_until("the fade three steps on",
                   lambda: pulse.sink_volumes()["alpha"][0][0] >= alpha + 3 * FADE_LEVELS[1],
                   interval=0.02)
        return abs(pulse.sink_volumes()["beta"][0][0] - FULL * 0.05) <= 1

    wait_until("a press the fade leaves alone", pressed, interval=0)
    by_hand = pulse.sink_volumes()["beta"]
    end_level = FULL * 0xFCFC / 0xFFFF
    wait_until("alpha at the fade's end",
               lambda: abs(pulse.sink_volumes()["alpha"][0][0] - end_level) <= 1,
               timeout=WAIT + 127 / RATE * 3, interval=0.05)
    # Ticks enough to raise beta again, were the fade still on it.
    time.sleep(1)
    check(pulse.sink_volumes()["beta"] == by_hand,
          f"the fade took beta back from the user: {pulse.sink_volumes()['beta']}, "
          f"not {by_hand}")
    log(f"beta kept the user's {by_hand} while alpha rose to the fade's end")
    # Beta, turned by hand, is no longer Korvel's to give back: it gets full volume.
    quit_korvel(korvel, pulse, {"alpha": users["alpha"]})
    session.end(player)


TONE = "Korvel alarm tone"


def tone_streams(pulse):
    return [stream for stream in pulse.listing("sink-inputs")
            if stream.get("properties", {}).get("media.name") == TONE]


def monitor_peak(session, pulse, seconds):
    """The largest sample on the default sink's monitor over some real seconds."""
    recorder = record_monitor(session, pulse)
    # Seconds of sound recorded, however long parec takes to start.
    wait_until("the monitor recorded", lambda: os.path.getsize(session.path("monitor.raw"))
               >= seconds * 44100 * 4, interval=0.1)
    recorder.terminate()
    recorder.wait(timeout=10)
    with open(session.path("monitor.raw"), "rb") as recording:
        data = recording.read()
    samples = array.array("h", data[:len(data) - len(data) % 2])
    check(len(samples) > 44100, f"only {len(samples)} samples recorded")
    return max(abs(sample) for sample in samples)


def tone_when_unheard(session, screen, pulse, korvel_build, unpreload, song, shots):
    """At the wake-up time the song cannot be heard: Korvel says why in its error box and sounds
    its own tone on the default output, which the fade raises from silence like any other
    sound, until the box is closed."""
    folder = session.path("unheard")
    os.makedirs(folder)
    program = os.path.join(folder, "korvel")
    shutil.copy2(korvel_build, program)
    player = os.path.join(folder, "player")
    with open(os.path.join(folder, "PlayerPath.cfg"), "wb") as file:
        file.write(player.encode() + b"\r\n")
    copy = os.path.join(folder, "song.mp3")
    shutil.copy2(song, copy)

    def write_player():
        with open(player, "w") as file:
            file.write("#!/bin/sh\nexit 1\n")
        os.chmod(player, 0o755)

    write_player()
    end_level = FULL * 0xFCFC / 0xFFFF
    korvel = start_korvel(session, screen, pulse, program, unpreload)
    screen.focus(korvel.window)
    load_song(korvel, copy, shots)
    users = pulse.sink_volumes()
    cases = [("a player that ends at once with status 1", lambda: None, lambda: None),
             ("a player removed after arming", lambda: os.remove(player), write_player),
             ("a song removed after arming", lambda: os.remove(copy),
              lambda: shutil.copy2(song, copy))]
    for number, (name, break_it, mend_it) in enumerate(cases, 1):
        known = set(korvel.windows())
        wake = arm(korvel, snooze=False)
        wait_for_mute(pulse)
        break_it()
        check(not tone_streams(pulse), f"{name}: a tone before the wake-up time")
        wait_until(f"{name}: Korvel's tone on the sound server", lambda: tone_streams(pulse),
                   timeout=WAIT + max(0.0, korvel.real_time_of(wake) - time.time()),
                   interval=0.05)
        box = wait_until(f"{name}: the error box",
                         lambda: [window for window in korvel.windows() if window not in known],
                         interval=0.1)[0]
        korvel.screen.screenshot(box).save_png(os.path.join(shots, f"unheard-{number}.png"))
        # Forty fade ticks raise the outputs far enough from silence to be measured.
        wait_until(f"{name}: the fade forty steps up",
                   lambda: pulse.sink_volumes()["alpha"][0][0] >= FADE_LEVELS[40], interval=0.05)
        peak = monitor_peak(session, pulse, 1.5)
        log(f"{name}: the tone's stream is there, peak {peak} on the default sink's monitor")
        check(peak > 200, f"{name}: the default sink's monitor is nearly silent ({peak})")
        screen.focus(box)
        screen.key("Return")
        screen.wait_gone(korvel.process.pid, box)
        wait_until(f"{name}: the tone ends with its box", lambda: not tone_streams(pulse),
                   timeout=10, interval=0.05)
        mend_it()
        # A fade still running would raise the outputs again before the next alarm.
        wait_until(f"{name}: the fade's end",
                   lambda: sinks_at(pulse.sink_volumes(),
                                    lambda value, _muted: abs(value - end_level) <= 1),
                   timeout=WAIT, interval=0.1)
    # Each arming ended the last ring and gave its sinks back: the user's settings are kept.
    quit_korvel(korvel, pulse, users)


def ring_and_snooze(session, screen, pulse, korvel_build, unpreload, song, shots):
    """The whole way a user goes: the player path set in its dialog, the song loaded, snooze
    ticked and the alarm started; every sink muted before the player, the fade up to its end
    with the user's mute cleared, the snooze's replays, and Quit, with a session bus that
    never answers."""
    # Muted by the user's mute key: the song must be heard all the same.
    pulse.pactl("set-sink-mute", "alpha", "1")
    users = pulse.sink_volumes()
    program = copy_program(session, korvel_build)
    # Arming asks the session bus to keep the machine awake; a frozen bus must not keep
    # Korvel from ending.
    bus, bus_address = frozen_bus(session)
    korvel = start_korvel(session, screen, pulse, program, unpreload, bus=bus_address,
                          no_glib=True)
    check((korvel.left, korvel.top) == (229, 110),
          f"main window at {korvel.left},{korvel.top}, not 229,110")
    screen.focus(korvel.window)
    check_disarmed(korvel)

    set_player_path(korvel, shutil.which("mpg123"), shots)
    load_song(korvel, song, shots)
    wake = arm(korvel, snooze=True)

    volumes, players = wait_for_mute(pulse, ["alpha"])
    check(not players, f"a player started before the sinks were muted: {players}")
    log(f"every sink muted before the player started: {volumes}, "
        f"{wake - korvel.fake_now():.0f} fake s before the wake-up minute")
    check_layout(korvel, shots)

    first = wait_for_player(korvel, pulse, wake, song)
    with open(f"/proc/{first}/environ", "rb") as environ:
        check(b"\0QT_NO_GLIB=1\0" in b"\0" + environ.read(),
              f"player {first} lost the user's QT_NO_GLIB")
    recorder = record_monitor(session, pulse)
    end_level = FULL * 0xFCFC / 0xFFFF
    history = follow_fade(pulse, end_level, timeout=WAIT + 127 / RATE * 3)
    recorder.terminate()
    recorder.wait(timeout=10)
    check_fade(history, end_level)
    volumes = pulse.sink_volumes()
    check(not any(muted for _values, muted in volumes.values()),
          f"a sink is still muted after the fade: {volumes}")
    check_louder(session.path("monitor.raw"))

    image = korvel.client_pixels()
    image.save_png(os.path.join(shots, "main-window-fired.png"))
    expect_colours(image, "main window after the alarm", [
        ("OnOff (disarmed again)", 208, 142, RED),
        ("StopSnooze over the snooze box", 28, 116, not_colour(WINDOW_COLOUR)),
    ])

    check(not tone_streams(pulse), f"a tone beside a working player: {tone_streams(pulse)}")
    check(list(korvel.windows()) == [korvel.window],
          f"a box beside a working player: {korvel.windows()}")
    second = wait_for_snooze(korvel, pulse, first, song, end_level)
    check(select.select([bus], [], [], 0)[0], "Korvel never called the frozen bus")
    # Rounds still to come: the alarm is not over, and the user's settings, mute and all, are
    # still Korvel's to give back.
    quit_korvel(korvel, pulse, users)
    bus.close()
    # Korvel never stops its player, not even by ending.
    check(alive(second), "the snooze's player ended with Korvel")
    others = [pid for pid in session.marked_pids()
              if pid not in (first, second) and "mpg123" in " ".join(command_line(pid))]
    check(not others, f"players beyond the alarm's and the snooze's: {others}")
    for pid in (first, second):
        session.end(pid)


def copy_program(session, korvel_build, player=None):
    """A copy of its own, so PlayerPath.cfg is read and written beside the copy, not the build;
    with a player, its path is there already, as the dialog writes it."""
    folder = session.path("program")
    os.makedirs(folder)
    program = os.path.join(folder, "korvel")
    shutil.copy2(korvel_build, program)
    if player:
        with open(os.path.join(folder, "PlayerPath.cfg"), "wb") as file:
            file.write(player.encode() + b"\r\n")
    return program


def late_and_missed(session, screen, pulse, korvel_build, unpreload, song, shots):
    clock_set_forward(session, screen, pulse, copy_program(session, korvel_build,
                                                           shutil.which("mpg123")),
                      unpreload, song, shots)


def turned_by_hand(session, screen, pulse, korvel_build, unpreload, song, shots):
    hand_during_fade(session, screen, pulse, copy_program(session, korvel_build,
                                                          shutil.which("mpg123")),
                     unpreload, song, shots)


# Each scenario on a sound server, an X server and a Korvel of its own, so that each can be a
# test of its own and run beside the others.
SCENARIOS = {
    "ring": ring_and_snooze,
    "late": late_and_missed,
    "hand": turned_by_hand,
    "unheard": tone_when_unheard,
}


def run_scenario(name, korvel_build, unpreload, shots):
    session = Session(f"alarm-{name}")
    keep = False
    STARTED.clear()
    try:
        song = make_song(session)
        # The sound server before anything that might start a player: mpg123 with no server
        # spins at full speed.
        pulse = Pulse(session, ["sink_name=alpha", "sink_name=beta channels=1 channel_map=mono"])
        pulse.pactl("set-default-sink", "alpha")
        for sink in ("alpha", "beta"):
            pulse.pactl("set-sink-volume", sink, "70%")
        screen = Screen(session, start_xvfb(session))
        log(f"--- scenario {name}")
        SCENARIOS[name](session, screen, pulse, korvel_build, unpreload, song, shots)
        log(f"PASS: scenario {name}")
    except Failure:
        keep = os.environ.get("KORVEL_E2E_KEEP") == "1"
        log(f"--- Korvel's output:\n{session.log_text('korvel')}")
        for pid in session.marked_pids():
            log(f"--- running: {pid} {command_line(pid)}")
        korvel = STARTED[-1] if STARTED else None
        if korvel and korvel.process.poll() is None:
            korvel.client_pixels().save_png(os.path.join(shots, "main-window-failure.png"))
        raise
    finally:
        session.close(keep=keep)
        forget_fake_clock(session)


def run(korvel_build, unpreload, shots, *names):
    unknown = [name for name in names if name not in SCENARIOS]
    if unknown:
        log(f"FAIL: no scenario {' '.join(unknown)}; there are {' '.join(SCENARIOS)}")
        sys.exit(1)
    missing = missing_tools(TOOLS + SERVERS[sound_server()]) \
        + ([] if faketime_library() else ["libfaketime"])
    if missing:
        log(f"FAIL: missing {' '.join(missing)} (scripts/test installs them)")
        sys.exit(1)
    os.makedirs(shots, exist_ok=True)
    for name in names or SCENARIOS:
        run_scenario(name, korvel_build, unpreload, shots)
    log("PASS")


if __name__ == "__main__":
    main(run)
