"""Every way a night can end gives the user's sound back: the real program on a private X server
and sound server, armed through its window, then ended by SIGTERM, SIGHUP or SIGINT, by the X
server going away (Qt's warnings on or off), or killed with SIGKILL while armed and during the
fade, when the guardian gives the user's sound back at once, or killed and started again; a sink
turned by hand while armed keeps its level, a sink that is away at Stop gets its settings once it returns, a second Korvel leaves an
armed one alone, two armed Korvels never take each other's silence for the user's level, a state
folder that cannot be written hands the list to the runtime folder, the Quit button without a
sound server leaves the file for the next start, a link in the state file's place is replaced,
and a damaged state file is removed with one line on standard error and changes nothing.

Usage: restore_test.py KORVEL_EXECUTABLE GUARDIAN_EXECUTABLE
KORVEL_E2E_SERVER=pipewire runs it against PipeWire instead of PulseAudio."""

import os
import shutil
import signal
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (BUTTON1, BUTTON2, BUTTON3, BUTTON4, EDIT2, SERVERS, MainWindow, Pulse,
                     Screen, Session, WAIT, check, choose_in_file_dialog, forget_kept_alarm, log,
                     main, missing_tools, sound_server,
                     start_window, start_xvfb, wait_until)

TOOLS = ["Xvfb", "xdotool", "xwininfo", "pactl"]
STATE_HEADER = "Korvel owed volumes 1\n"


class Night:
    """One sound server, an X server that may be replaced, and Korvel started as often as the
    cases need, its state file in a folder of the test's own."""

    def __init__(self, session, program):
        self.session = session
        self.program = program
        self.pulse = Pulse(session, ["sink_name=alpha",
                                     "sink_name=beta channels=1 channel_map=mono"])
        self.gamma = None
        self.load_gamma()
        self.screen = None
        self.new_display()
        self.state_home = session.path("state")
        self.state_file = os.path.join(self.state_home, "korvel", "volumes")
        self.runtime_file = session.path("runtime", "korvel", "volumes")
        self.song = session.path("wake up.mp3")
        with open(self.song, "wb") as song:
            song.write(b"ID3" + bytes(64))
        with open(os.path.join(os.path.dirname(program), "PlayerPath.cfg"), "wb") as stored:
            stored.write(shutil.which("true").encode() + b"\r\n")

    def new_display(self):
        self.xvfb = len(self.session.processes)
        self.screen = Screen(self.session, start_xvfb(self.session))
        self.xvfb_process = self.session.processes[self.xvfb][1]

    def load_gamma(self):
        self.gamma = self.pulse.pactl("load-module", "module-null-sink",
                                      "sink_name=gamma").strip()

    def unload_gamma(self):
        self.pulse.pactl("unload-module", self.gamma)
        wait_until("gamma gone", lambda: "gamma" not in self.pulse.sink_volumes())

    def set_user_volumes(self):
        """The user's own settings: each sink at a level and flag of its own."""
        for sink, volume, muted in (("alpha", "35%", "1"), ("beta", "55%", "0"),
                                    ("gamma", "45%", "0")):
            self.pulse.pactl("set-sink-volume", sink, volume)
            self.pulse.pactl("set-sink-mute", sink, muted)
        return self.pulse.sink_volumes()

    def environment(self):
        return self.session.environment(
            DISPLAY=self.screen.display, QT_QPA_PLATFORM="xcb", TZ="UTC", LANG="C.UTF-8",
            LC_ALL="C.UTF-8", PULSE_SERVER=self.pulse.server,
            XDG_RUNTIME_DIR=self.session.path("runtime"), HOME=self.session.path("home"),
            XDG_STATE_HOME=self.state_home)

    def start(self, **extra):
        env = dict(self.environment(), **extra)
        # What comes back here is the user's sound, not the alarm.
        forget_kept_alarm(self.session)
        os.makedirs(self.session.path("runtime"), mode=0o700, exist_ok=True)
        os.makedirs(self.session.path("home"), exist_ok=True)
        self.output_from = len(self.session.log_text("korvel"))
        korvel = start_window(self.session, self.screen, [self.program], env,
                              lambda process, _started: MainWindow(self.screen, process))
        self.screen.focus(korvel.window)
        return korvel

    def output(self):
        return self.session.log_text("korvel")[self.output_from:]

    def arm(self, korvel, kept=True, wake=None):
        """The song, a wake-up time two hours ahead, Start; returns once every sink is silent
        and, unless kept is None, the state file is where kept says (True: the state folder)."""
        known = set(korvel.windows())
        korvel.click_control(*BUTTON1)
        choose_in_file_dialog(korvel, known, self.song)
        korvel.click_control(*EDIT2)
        korvel.screen.key("ctrl+a")
        korvel.screen.type(wake or time.strftime("%H:%M", time.gmtime(time.time() + 7200)))
        korvel.click_control(*BUTTON2)
        wait_until("every sink silent after arming", lambda: all(
            value == 0 for values, _muted in self.pulse.sink_volumes().values()
            for value in values), interval=0.05)
        if kept is not None:
            place = self.state_file if kept is True else kept
            # A Korvel armed over another's silence finds its sinks silent at once.
            wait_until(f"the state file at {place}", lambda: os.path.isfile(place),
                       timeout=5, interval=0.05)

    def armed(self, **extra):
        """The user's settings, and a Korvel armed over them."""
        users = self.set_user_volumes()
        korvel = self.start(**extra)
        self.arm(korvel)
        return users, korvel

    def set_by_hand(self, users, sink, volume):
        self.pulse.pactl("set-sink-volume", sink, volume)
        users[sink] = self.pulse.sink_volumes()[sink]

    def terminate(self, korvel, how="SIGTERM"):
        os.kill(korvel.process.pid, signal.SIGTERM)
        return self.ended(korvel, how)

    def ended(self, korvel, how):
        status = korvel.process.wait(timeout=WAIT)
        log(f"Korvel ended after {how} with status {status}")
        return status

    def guardians(self):
        """The process ids of the guardians started from the test's program folder."""
        guardian = os.path.join(os.path.dirname(self.program), "korvel-guardian")
        found = []
        for entry in os.listdir("/proc"):
            try:
                if entry.isdigit() and os.readlink(f"/proc/{entry}/exe") == guardian:
                    with open(f"/proc/{entry}/stat") as stat:
                        if stat.read().rsplit(")", 1)[1].split()[0] != "Z":
                            found.append(int(entry))
            except OSError:
                pass
        return found

    def expect_at_once(self, users, how):
        """The user's settings back within a few seconds, without a new start, and the guardian
        gone."""
        ended = time.monotonic()
        wait_until(f"the user's settings after {how}, without a new start",
                   lambda: self.pulse.sink_volumes() == users, timeout=5, interval=0.05)
        log(f"{how}: every sink as the user left it {time.monotonic() - ended:.1f} s after")
        wait_until(f"the guardian gone after {how}", lambda: not self.guardians(), timeout=5,
                   interval=0.05)

    def expect(self, users, how):
        wait_until(f"the user's settings after {how}",
                   lambda: self.pulse.sink_volumes() == users, timeout=10, interval=0.05)
        # An entry leaves the file at the fade timer's tick after the server has answered for it.
        wait_until(f"the state file gone after {how}",
                   lambda: not os.path.exists(self.state_file), timeout=3, interval=0.05)
        log(f"{how}: every sink as the user left it, and no state file")


def signals_end_korvel(night):
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        users, korvel = night.armed()
        if number == signal.SIGHUP:
            # A modal dialog's own event loop must end too.
            korvel.click_control(*BUTTON3)
            night.screen.wait_window(korvel.process.pid, "MP3 Player path...")
        os.kill(korvel.process.pid, number)
        status = night.ended(korvel, number.name)
        check(status == 0, f"{number.name} while armed: exit status {status}")
        night.expect(users, f"{number.name} while armed")
    status = night.terminate(night.start(), "SIGTERM while not armed")
    check(status == 0, f"SIGTERM while not armed: exit status {status}")


def display_goes_away(night):
    # Also for a user who silenced Qt's warnings: nothing may hang on what Qt prints.
    for rules in (None, "*.warning=false"):
        users, korvel = night.armed(**({"QT_LOGGING_RULES": rules} if rules else {}))
        night.xvfb_process.terminate()
        night.xvfb_process.wait(timeout=WAIT)
        how = f"the X server's end, {'warnings off' if rules else 'warnings on'}"
        night.ended(korvel, how)
        lost = "The X11 connection broke" in night.output()
        check(lost != bool(rules), f"{how}: Qt's output was {night.output()!r}")
        night.expect_at_once(users, how)
        night.new_display()
        # Qt ended the process at once: the state file is left, and the next start finds
        # every sink at the user's level and removes it, changing nothing.
        korvel = night.start()
        night.expect(users, f"{how} and a new start")
        night.terminate(korvel)


def killed_at_once(night):
    """SIGKILL while armed, and during the fade: the guardian gives every sink back at once."""
    users, korvel = night.armed()
    check(night.guardians(), "no guardian runs beside an armed Korvel")
    os.kill(korvel.process.pid, signal.SIGKILL)
    night.ended(korvel, "SIGKILL while armed")
    night.expect_at_once(users, "SIGKILL while armed")
    korvel = night.start()
    night.expect(users, "SIGKILL while armed and a new start")
    night.terminate(korvel)

    users = night.set_user_volumes()
    korvel = night.start()
    # The next minute, so that the ring comes soon; a minute that has almost begun would ring
    # before the arming has silenced the sinks.
    ring = time.time() + (60 if time.gmtime().tm_sec < 50 else 120)
    night.arm(korvel, wake=time.strftime("%H:%M", time.gmtime(ring)))
    quietest = min(value for name, (values, muted) in users.items() if not muted
                   for value in values)

    def fading():
        levels = [value for values, _muted in night.pulse.sink_volumes().values()
                  for value in values]
        return all(0 < value < quietest for value in levels) and min(levels) >= 0x800
    wait_until("every sink on its way up in the fade", fading, timeout=150, interval=0.1)
    # Owed through the fade, for what no process survives.
    check(os.path.isfile(night.state_file), "no state file during the fade")
    log(f"killed during the fade at {night.pulse.sink_volumes()}")
    os.kill(korvel.process.pid, signal.SIGKILL)
    night.ended(korvel, "SIGKILL during the fade")
    night.expect_at_once(users, "SIGKILL during the fade")
    korvel = night.start()
    night.expect(users, "SIGKILL during the fade and a new start")
    night.terminate(korvel)


def killed_then_started(night):
    """Without a guardian beside it, the state file alone gives the sound back at the next
    start."""
    guardian = os.path.join(os.path.dirname(night.program), "korvel-guardian")
    os.rename(guardian, guardian + ".away")
    try:
        users, korvel = night.armed()
        check("cannot start" in night.output() and guardian in night.output(),
              f"no line that the guardian cannot start: {night.output()!r}")
        os.kill(korvel.process.pid, signal.SIGKILL)
        night.ended(korvel, "SIGKILL")
    finally:
        os.rename(guardian + ".away", guardian)
    check(os.path.isfile(night.state_file), "no state file after SIGKILL")
    # While Korvel is gone the user turns beta up: that is theirs, and stays.
    night.set_by_hand(users, "beta", "80%")
    korvel = night.start()
    night.expect(users, "SIGKILL and a new start")
    night.terminate(korvel)


def by_hand_and_away(night):
    users, korvel = night.armed()
    night.set_by_hand(users, "beta", "70%")
    night.unload_gamma()
    # Off the button's middle: xdotool's --sync waits long for a pointer already in place.
    korvel.click(BUTTON2[0] + 10, BUTTON2[1] + 10)
    away = dict(users)
    del away["gamma"]
    wait_until("alpha back and beta as set by hand after Stop",
               lambda: night.pulse.sink_volumes() == away, timeout=10, interval=0.05)
    def owed():
        with open(night.state_file) as state:
            return state.read()

    def gamma_alone():
        text = owed()
        return text.startswith(STATE_HEADER) and text.count("\n") == 2 and "\ngamma " in text

    # Alpha leaves the file at the fade timer's tick after the server has answered for it.
    try:
        wait_until("the state file holding gamma alone", gamma_alone, timeout=3)
    except Exception:
        check(False, f"the state file does not hold gamma alone: {owed()!r}")
    # Gamma is plugged in again at the silence the server remembers for it. Korvel is held
    # meanwhile, so that it meets gamma only once gamma is back at that silence.
    os.kill(korvel.process.pid, signal.SIGSTOP)
    try:
        night.load_gamma()
        night.pulse.pactl("set-sink-volume", "gamma", "0")
    finally:
        os.kill(korvel.process.pid, signal.SIGCONT)
    back = time.monotonic()
    night.expect(users, "gamma's return")
    log(f"gamma had its settings {time.monotonic() - back:.1f} s after it returned")
    night.terminate(korvel)


def second_korvel(night):
    """A Korvel started while another is armed leaves the first one's silence and file alone:
    on the same display it hands over to the first and ends; on another display it runs, and
    keeps what it owes in memory only."""
    users, first = night.armed()
    with open(night.state_file) as state:
        kept = state.read()
    output_from = len(night.session.log_text("korvel"))
    same = night.session.start("korvel", [night.program], env=night.environment())
    status = same.wait(timeout=WAIT)
    check(status == 0, f"a second start on the same display ended with status {status}")
    check(night.session.log_text("korvel")[output_from:] == "",
          f"a second start on the same display wrote {night.session.log_text('korvel')!r}")
    night.new_display()
    second = night.start()
    time.sleep(1.5)
    check(all(value == 0 for values, _muted in night.pulse.sink_volumes().values()
              for value in values),
          f"a second Korvel changed the armed one's silence: {night.pulse.sink_volumes()}")
    with open(night.state_file) as state:
        check(state.read() == kept, "a second Korvel changed the armed one's state file")
    lines = [line for line in night.output().splitlines() if night.state_file in line]
    check(len(lines) == 1, f"not one line from the second Korvel: {night.output()!r}")
    night.terminate(second, "SIGTERM to the second Korvel")
    check(os.path.isfile(night.state_file), "the second Korvel's end took the state file")
    night.terminate(first, "SIGTERM to the first Korvel")
    night.expect(users, "two Korvels")


def kept_levels(path):
    """Every channel's level of every entry in a state file."""
    with open(path) as state:
        content = state.read()
    check(content.startswith(STATE_HEADER), f"{path} is no state file: {content!r}")
    return {line.split(" ")[0]: [int(value) for value in line.split(" ")[2:]]
            for line in content.splitlines()[1:]}


def two_korvels_armed(night):
    """B started, then A, each on a display of its own (a second Korvel on the same display hands
    over to the first); B armed, and A with it, as it follows the alarm B keeps; B killed: Stop in
    A gives every sink back, since no file took the other's silence for the user's level."""
    users = night.set_user_volumes()
    first = night.start()
    night.new_display()
    second = night.start()
    first.screen.focus(first.window)
    night.arm(first, kept=night.state_file)
    wait_until("the second Korvel armed with the kept alarm",
               lambda: os.path.isfile(night.runtime_file), timeout=10, interval=0.05)
    for place in (night.state_file, night.runtime_file):
        levels = kept_levels(place)
        check(sorted(levels) == sorted(users), f"{place} does not name every sink: {levels}")
        for sink, channels in levels.items():
            check(any(channels), f"{place} keeps {sink} at silence")
    os.kill(first.process.pid, signal.SIGKILL)
    night.ended(first, "SIGKILL to the Korvel armed first")
    second.screen.focus(second.window)
    second.click(BUTTON2[0] + 10, BUTTON2[1] + 10)
    wait_until("the user's settings after Stop in the second Korvel",
               lambda: night.pulse.sink_volumes() == users, timeout=10, interval=0.05)
    night.terminate(second)
    # The killed Korvel's file goes at the next start, and changes nothing.
    korvel = night.start()
    night.expect(users, "two Korvels, the first killed")
    night.terminate(korvel)


def unwritable_state_folder(night):
    """A file where the state folder goes: the runtime folder keeps the list, and the line on
    standard error says why; with neither, the window says so once."""
    folder = os.path.dirname(night.state_file)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(night.state_home, exist_ok=True)
    with open(folder, "w") as blocker:
        blocker.write("not a folder")
    try:
        users = night.set_user_volumes()
        korvel = night.start()
        lines = [line for line in night.output().splitlines() if night.state_file in line]
        check(len(lines) == 1 and "Not a directory" in lines[0]
              and "another Korvel" not in night.output(),
              f"not one line saying why the state folder cannot be written: {night.output()!r}")
        log(f"an unwritable state folder gave: {lines[0]}")
        night.arm(korvel, kept=night.runtime_file)
        os.kill(korvel.process.pid, signal.SIGKILL)
        night.ended(korvel, "SIGKILL")
        korvel = night.start()
        wait_until("the user's settings from the runtime folder's file",
                   lambda: night.pulse.sink_volumes() == users, timeout=10, interval=0.05)
        # An entry leaves the file at the fade timer's tick after the server has answered for it.
        wait_until("the runtime folder's file gone",
                   lambda: not os.path.exists(night.runtime_file), timeout=3, interval=0.05)
        night.terminate(korvel)

        runtime_folder = os.path.dirname(night.runtime_file)
        shutil.rmtree(runtime_folder, ignore_errors=True)
        with open(runtime_folder, "w") as blocker:
            blocker.write("not a folder")
        try:
            korvel = night.start()
            for arming in (1, 2):
                known = set(korvel.windows())
                night.arm(korvel, kept=None)
                if arming == 1:
                    box = wait_until("a message that no place keeps the volumes", lambda: next(
                        (window for window in korvel.windows() if window not in known), None))
                    night.screen.focus(box)
                    night.screen.key("Return")
                    night.screen.wait_gone(korvel.process.pid, box)
                else:
                    time.sleep(1.5)
                    check(set(korvel.windows()) == known,
                          "the second arming said again that no place keeps the volumes")
                night.screen.focus(korvel.window)
                korvel.click(BUTTON2[0] + 10, BUTTON2[1] + 10)
                wait_until("the user's settings after Stop", lambda:
                           night.pulse.sink_volumes() == users, timeout=10, interval=0.05)
            night.terminate(korvel)
        finally:
            os.remove(runtime_folder)
    finally:
        os.remove(folder)


def quit_button_without_sound_server(night):
    """The Quit button while the sound server does not answer keeps the file, which the next
    start settles once the server answers. The server may still apply the Quit button's full
    volume when it wakes; what must never happen is an output left at Korvel's silence."""
    users, korvel = night.armed()
    with open(night.state_file) as state:
        kept = state.read()
    night.pulse.hold()
    try:
        korvel.click_control(*BUTTON4)
        night.ended(korvel, "the Quit button")
    finally:
        night.pulse.release()
    check(os.path.isfile(night.state_file), "the Quit button took the state file")
    with open(night.state_file) as state:
        check(state.read() == kept, "the Quit button changed the state file")
    korvel = night.start()

    def settled():
        return all(settings == users[name] or (not settings[1] and min(settings[0]) >= 0xffff)
                   for name, settings in night.pulse.sink_volumes().items())
    wait_until("every sink as the user left it or at the Quit button's full volume after a new "
               "start", settled, timeout=10, interval=0.05)
    wait_until("the state file gone after a new start",
               lambda: not os.path.exists(night.state_file), timeout=3, interval=0.05)
    night.terminate(korvel)


def state_file_replaced_by_link(night):
    """A link put in the state file's place while Korvel runs is replaced, never written
    through: the file it points to keeps its content."""
    users, korvel = night.armed()
    korvel.click(BUTTON2[0] + 10, BUTTON2[1] + 10)
    wait_until("the user's settings after Stop",
               lambda: night.pulse.sink_volumes() == users, timeout=10, interval=0.05)
    # The file goes at the fade timer's tick after the server has answered.
    wait_until("the state file gone after Stop", lambda: not os.path.exists(night.state_file),
               timeout=3, interval=0.05)
    target = night.session.path("home", "notes.txt")
    with open(target, "w") as notes:
        notes.write("the user's own notes\n")
    os.symlink(target, night.state_file)
    korvel.click_control(*BUTTON2)
    wait_until("the link replaced by the state file", lambda: not os.path.islink(night.state_file)
               and os.path.isfile(night.state_file), timeout=10, interval=0.05)
    with open(target) as notes:
        check(notes.read() == "the user's own notes\n", "Korvel wrote through the link")
    night.terminate(korvel)
    night.expect(users, "a link in the state file's place")
    os.remove(target)


def damaged_state_file(night):
    users = night.set_user_volumes()
    night.set_by_hand(users, "alpha", "0")
    os.makedirs(os.path.dirname(night.state_file), exist_ok=True)
    # Its first line would give alpha a level, were the file read in part.
    with open(night.state_file, "w") as state:
        state.write(STATE_HEADER + "alpha 0 30000 30000\nbeta 0 x\n")
    korvel = night.start()
    check(not os.path.exists(night.state_file), "the damaged state file is still there")
    lines = [line for line in night.output().splitlines() if night.state_file in line]
    check(len(lines) == 1, f"not one line about the damaged file: {night.output()!r}")
    log(f"the damaged state file gave: {lines[0]}")
    time.sleep(1.5)
    check(night.pulse.sink_volumes() == users,
          f"the damaged file changed the sinks: {night.pulse.sink_volumes()}, not {users}")
    night.terminate(korvel)


def run(korvel_build, guardian_build):
    missing = missing_tools(TOOLS + SERVERS[sound_server()])
    if missing:
        log(f"FAIL: missing {' '.join(missing)} (scripts/test installs them)")
        sys.exit(1)
    session = Session("restore")
    keep = False
    night = None
    try:
        os.makedirs(session.path("program"))
        program = session.path("program", "korvel")
        shutil.copy2(korvel_build, program)
        shutil.copy2(guardian_build, session.path("program", "korvel-guardian"))
        night = Night(session, program)
        for case in (signals_end_korvel, display_goes_away, killed_at_once, killed_then_started,
                     by_hand_and_away, second_korvel, two_korvels_armed, unwritable_state_folder,
                     quit_button_without_sound_server, state_file_replaced_by_link,
                     damaged_state_file):
            log(f"--- {case.__name__}")
            case(night)
        log("PASS")
    except Exception:
        keep = os.environ.get("KORVEL_E2E_KEEP") == "1"
        log(f"--- Korvel's output:\n{session.log_text('korvel')}")
        raise
    finally:
        session.close(keep=keep)


if __name__ == "__main__":
    main(run)
