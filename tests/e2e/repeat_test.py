"""A repeated and kept alarm as a user meets it: the real program on a private X server, sound
server and session bus, its wall clock moved through libfaketime. Weekdays chosen from the
Mode menu ring on a Friday, arm for Monday at once and leave the sound alone over the weekend,
and ring on Monday; the armed alarm is back after SIGTERM and a start from its autostart entry,
a second start raises the first; Stop takes the entry away; an alarm
that Korvel could not ring within the hour is not rung, and is told.

Usage: repeat_test.py KORVEL_EXECUTABLE UNPRELOAD_LIBRARY SCREENSHOT_FOLDER"""

import calendar
import os
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (BUTTON2, EDIT2, Pulse, Screen, Session, WAIT, check, faketime_library, log,
                     main, missing_tools, start_xvfb, wait_until)
from harness import SERVERS, sound_server
from alarm_test import LIME, RED, MovedKorvel, expect_colours, forget_fake_clock, \
    korvel_environment, load_song, start_korvel

TOOLS = ["Xvfb", "xdotool", "xwininfo", "xwd", "xlogo", "pactl", "dbus-daemon",
         "desktop-file-validate"]
USER_LEVEL = "60%"


def epoch(text):
    return calendar.timegm(time.strptime(text, "%Y-%m-%d %H:%M:%S"))


def session_bus(session):
    socket = session.path("session-bus")
    config = session.path("session-bus.conf")
    with open(config, "w") as file:
        file.write(f"""<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
    bus = session.start("dbus", ["dbus-daemon", f"--config-file={config}", "--nofork",
                                 "--nopidfile"], server=True)
    wait_until("the private session bus",
               lambda: bus.poll() is not None or os.path.exists(socket), interval=0.05)
    check(bus.poll() is None, f"dbus-daemon ended: {session.log_text('dbus')}")
    return f"unix:path={socket}"


class Night:
    def __init__(self, session, program, unpreload, pulse, screen, bus, shots):
        self.session = session
        self.program = program
        self.unpreload = unpreload
        self.pulse = pulse
        self.screen = screen
        self.bus = bus
        self.shots = shots
        self.clock_file = session.path("clock.rc")
        self.offset = 0
        self.played = session.path("played")
        self.kept = session.path("config", "korvel", "alarm.conf")
        self.entry = session.path("config", "autostart", "korvel.desktop")

    def set_clock(self, text):
        """Korvel's wall clock shows this UTC time now, and runs on at real speed."""
        self.offset = int(epoch(text) - time.time())
        with open(self.clock_file, "w") as file:
            file.write(f"{self.offset:+d}\n")
        # libfaketime reads the file again once a second; a tick more for Korvel to see it.
        time.sleep(2.2)

    def clock(self):
        return {"FAKETIME_TIMESTAMP_FILE": self.clock_file, "FAKETIME_CACHE_DURATION": "1",
                "FAKETIME_DONT_FAKE_MONOTONIC": "1"}

    def make(self, screen, process, _started):
        korvel = MovedKorvel(screen, process, self.clock_file)
        korvel.offset = self.offset
        return korvel

    @property
    def env(self):
        return korvel_environment(self.session, self.screen, self.pulse, self.unpreload,
                                  clock=self.clock(), bus=self.bus)

    def start_autostarted(self):
        """As the autostart entry starts it."""
        with open(self.entry) as file:
            check(f"\nExec={self.program} --autostart\n" in file.read(),
                  "the autostart entry does not start this Korvel with --autostart")
        return self.session.start("korvel", [self.program, "--autostart"], env=self.env)

    def start(self):
        korvel = start_korvel(self.session, self.screen, self.pulse, self.program,
                              self.unpreload, clock=self.clock(), make=self.make, bus=self.bus)
        self.screen.focus(korvel.window)
        return korvel

    def rings(self):
        try:
            with open(self.played) as file:
                return len(file.read().splitlines())
        except OSError:
            return 0

    def kept_text(self):
        try:
            with open(self.kept) as file:
                return file.read()
        except OSError:
            return ""

    def alpha(self):
        values, muted = self.pulse.sink_volumes()["alpha"]
        return 0 if muted else max(values)


def choose_repeat(night, korvel, key):
    """Mode, Repeat and an item of it, from the keyboard, as a window manager gives it."""
    night.screen.focus(korvel.window)
    for name in ("alt+m", "p", key):
        night.screen.run("xdotool", "key", "--delay", "60", name)
        time.sleep(0.3)


def stacking(screen):
    """The top-level windows from the bottom of the stack to its top."""
    tree = screen.run("xwininfo", "-root", "-children")
    return [int(line.split()[0], 16) for line in tree.splitlines()
            if line.strip().startswith("0x")][::-1]


def indicator(korvel, colour, what):
    wait_until(what, lambda: korvel.client_pixels().pixel(208, 142) == colour, interval=0.2)


def weekdays_from_friday_to_monday(night):
    night.set_clock("2026-12-18 07:25:00")  # a Friday
    korvel = night.start()
    load_song(korvel, night.song, night.shots)
    choose_repeat(night, korvel, "w")  # Weekdays
    wait_until("weekdays in the kept alarm", lambda: "days=1 2 3 4 5\n" in night.kept_text())
    korvel.click_control(*EDIT2)
    night.screen.key("ctrl+a")
    night.screen.type("07:30")
    korvel.click_control(*BUTTON2)
    indicator(korvel, LIME, "the indicator lime after Start")
    wait_until("the autostart entry", lambda: os.path.exists(night.entry))
    result = subprocess.run(["desktop-file-validate", night.entry], capture_output=True,
                            text=True, timeout=30)
    check(result.returncode == 0 and not result.stdout.strip(),
          f"desktop-file-validate: {result.stdout.strip()} {result.stderr.strip()}")
    time.sleep(2)
    user = night.alpha()
    check(user > 0.5 * 0x10000, f"a repeated alarm silenced the sound at its start: {user:#x}")
    log(f"armed for 07:30 on weekdays; the sound stays at {user:#x}; the autostart entry is valid")

    night.set_clock("2026-12-18 07:29:57")
    wait_until("Friday's ring", lambda: night.rings() == 1, interval=0.05)
    wait_until("the sound silenced at the ring", lambda: night.alpha() < user, interval=0.05)
    indicator(korvel, LIME, "the indicator lime again, armed for Monday")
    wait_until("Monday's ring kept",
               lambda: "ring=2026-12-21T07:30:00Z\n" in night.kept_text(), timeout=10)
    check("armed=true\n" in night.kept_text(), "the kept alarm is not armed after Friday's ring")
    log("rang on Friday, armed again for Monday at once")

    levels = [night.alpha()]
    for moment in ("2026-12-19 10:00:00", "2026-12-20 18:00:00", "2026-12-21 07:29:50"):
        night.set_clock(moment)
        levels.append(night.alpha())
        check(night.rings() == 1, f"a ring at {moment}")
    check(levels == sorted(levels) and levels[-1] > levels[0],
          f"the fade did not go on over the weekend, or the sound was silenced: {levels}")
    log(f"over the weekend the sound went only up, with the fade: {[hex(v) for v in levels]}")

    before = night.alpha()
    wait_until("Monday's ring", lambda: night.rings() == 2, timeout=30, interval=0.05)
    wait_until("the sound silenced at Monday's ring", lambda: night.alpha() < before,
               interval=0.05)
    indicator(korvel, LIME, "the indicator lime, armed for Tuesday")
    log("rang on Monday, armed for Tuesday")
    return korvel


def kept_after_sigterm(night, korvel):
    os.kill(korvel.process.pid, signal.SIGTERM)
    status = korvel.process.wait(timeout=WAIT)
    check(status == 0, f"Korvel ended with status {status} after SIGTERM")
    check("armed=true\n" in night.kept_text(), f"SIGTERM disarmed the kept alarm: "
                                                f"{night.kept_text()!r}")
    check(os.path.exists(night.entry), "SIGTERM took the autostart entry away")
    forget_fake_clock(night.session)

    # As the next login starts it. Without a window manager nothing keeps a window minimised,
    # so only the raise below shows here.
    first = night.start_autostarted()
    korvel = night.make(night.screen, first, None)
    # Another window over it, and a second start: the first comes to the top of the stack, and
    # the second ends.
    cover = night.session.start("xlogo", ["xlogo", "-geometry", "400x400+200+100"],
                                env=night.session.environment(DISPLAY=night.screen.display))
    wait_until("the window over Korvel", lambda: stacking(night.screen)[-1] != korvel.window,
               interval=0.1)
    second = night.session.start("korvel-second", [night.program], env=night.env)
    status = second.wait(timeout=WAIT)
    check(status == 0, f"the second start ended with status {status}")
    check(not night.screen.windows(second.pid), "the second start showed a window")
    wait_until("the first Korvel raised over the other window",
               lambda: stacking(night.screen)[-1] == korvel.window, timeout=10, interval=0.1)
    night.session.end(cover.pid)
    log("a second start raised the autostarted Korvel and ended")
    indicator(korvel, LIME, "the kept alarm armed after a new start")
    night.screen.focus(korvel.window)
    korvel.click(BUTTON2[0] + 10, BUTTON2[1] + 10)
    indicator(korvel, RED, "the indicator red after Stop")
    wait_until("the autostart entry gone after Stop", lambda: not os.path.exists(night.entry))
    check("armed=false\n" in night.kept_text(), "Stop left the kept alarm armed")
    log("Stop disarmed the kept alarm and took the autostart entry away")
    return korvel


def missed_alarm(night, korvel):
    # The user turns the sound up again after the mornings' fades.
    night.pulse.pactl("set-sink-volume", "alpha", USER_LEVEL)
    user = night.alpha()
    choose_repeat(night, korvel, "o")  # Once
    wait_until("once in the kept alarm", lambda: "days=\n" in night.kept_text())
    korvel.click_control(*EDIT2)
    night.screen.key("ctrl+a")
    night.screen.type("08:00")
    korvel.click_control(*BUTTON2)
    indicator(korvel, LIME, "the one-shot alarm armed")
    os.kill(korvel.process.pid, signal.SIGTERM)
    korvel.process.wait(timeout=WAIT)
    forget_fake_clock(night.session)
    rings = night.rings()
    # The computer was off from before 08:00 until 09:05.
    night.set_clock("2026-12-21 09:05:00")
    korvel = night.start()
    known = {korvel.window}
    box = wait_until("the box that tells the alarm was missed",
                     lambda: [window for window in korvel.windows() if window not in known],
                     interval=0.1)[0]
    time.sleep(2)
    check(night.rings() == rings, "the missed alarm rang")
    wait_until("the user's sound back after the missed alarm", lambda: night.alpha() == user,
               timeout=10, interval=0.05)
    wait_until("the autostart entry gone after the missed one-shot alarm",
               lambda: not os.path.exists(night.entry))
    night.screen.focus(box)
    night.screen.key("Return")
    night.screen.wait_gone(korvel.process.pid, box)
    expect_colours(korvel.client_pixels(), "main window after the missed alarm", [
        ("OnOff (disarmed)", 208, 142, RED),
    ])
    log("an alarm 65 minutes late was not rung, and a box said so")
    return korvel


def run(korvel_build, unpreload, shots):
    missing = missing_tools(TOOLS + SERVERS[sound_server()]) \
        + ([] if faketime_library() else ["libfaketime"])
    if missing:
        log(f"FAIL: missing {' '.join(missing)} (scripts/test installs them)")
        sys.exit(1)
    os.makedirs(shots, exist_ok=True)
    session = Session("repeat")
    keep = False
    korvel = None
    try:
        pulse = Pulse(session, ["sink_name=alpha"])
        pulse.pactl("set-default-sink", "alpha")
        pulse.pactl("set-sink-volume", "alpha", USER_LEVEL)
        screen = Screen(session, start_xvfb(session))
        bus = session_bus(session)
        folder = session.path("program")
        os.makedirs(folder)
        program = os.path.join(folder, "korvel")
        shutil.copy2(korvel_build, program)
        night = Night(session, program, unpreload, pulse, screen, bus, shots)
        player = session.path("player")
        with open(player, "w") as file:
            file.write(f"#!/bin/sh\necho \"$1\" >> '{night.played}'\n")
        os.chmod(player, 0o755)
        with open(os.path.join(folder, "PlayerPath.cfg"), "wb") as file:
            file.write(player.encode() + b"\r\n")
        night.song = session.path("song.mp3")
        with open(night.song, "wb") as file:
            file.write(b"ID3")

        korvel = weekdays_from_friday_to_monday(night)
        korvel = kept_after_sigterm(night, korvel)
        korvel = missed_alarm(night, korvel)
        log("PASS")
    except Exception:
        keep = os.environ.get("KORVEL_E2E_KEEP") == "1"
        log(f"--- Korvel's output:\n{session.log_text('korvel')}")
        raise
    finally:
        session.close(keep=keep)
        forget_fake_clock(session)


if __name__ == "__main__":
    main(run)
