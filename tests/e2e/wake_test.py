"""The wake-from-suspend timer as a user's Korvel holds it: the real program on a private X
server, its real helper korvel-wake, the timer read from the kernel's /proc/PID/fdinfo. The
helper holds a CLOCK_REALTIME_ALARM timer (clock id 8) due at the wake-up minute while the alarm
is armed, and is gone after Stop, after the alarm fired, after Quit and after Korvel was killed.
Started with cap_wake_alarm dropped from its bounding set, Korvel arms as ever and its armed
indicator's tooltip says that the computer will not wake; on a computer without a real-time
clock that may wake it, it says so with the capability too. suspend_test.py tries a real suspend.

Usage: wake_test.py KORVEL_EXECUTABLE WAKE_HELPER UNPRELOAD_LIBRARY SCREENSHOT_FOLDER"""

import datetime
import glob
import math
import os
import shutil
import signal
import sys
import time
import zoneinfo

# The harness beside this script, without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (BUTTON2, BUTTON4, EDIT2, Failure, Screen, Session, WAIT, alive, check,
                     command_line, faketime_library, forget_kept_alarm, log, main, missing_tools, start_window,
                     start_xvfb, wait_until)
from alarm_test import LIME, MovedKorvel, expect_colours, forget_fake_clock, load_song, start_korvel

TOOLS = ["Xvfb", "xdotool", "xwininfo", "xwd", "setpriv"]
LEAD = 30  # the helper's timer is due this long before the wake-up minute
ON_OFF = (208, 142)


class NoSound:
    """No sound server: the volume calls have nothing to reach and give up at once."""

    def __init__(self, session):
        self.server = "unix:" + session.path("no-sound-server")


def helpers_of(pid):
    """The korvel-wake processes whose parent is pid."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                name, rest = stat.read().rsplit(")", 1)
        except OSError:
            continue
        fields = rest.split()
        if name.endswith("(korvel-wake") and int(fields[1]) == pid and fields[0] != "Z":
            found.append(int(entry))
    return found


def held_timer(pid):
    """(clock id, seconds left) of the timerfd the process holds, or None."""
    try:
        for fd in os.listdir(f"/proc/{pid}/fd"):
            if os.readlink(f"/proc/{pid}/fd/{fd}") != "anon_inode:[timerfd]":
                continue
            fields = {}
            with open(f"/proc/{pid}/fdinfo/{fd}") as info:
                for line in info:
                    key, _, value = line.partition(":")
                    fields[key.strip()] = value.strip()
            seconds, nanoseconds = fields["it_value"].strip("()").split(",")
            return int(fields["clockid"]), int(seconds) + int(nanoseconds) / 1e9
    except OSError:
        return None
    return None


def arm(korvel, wake):
    korvel.click_control(*EDIT2)
    korvel.screen.key("ctrl+a")
    korvel.screen.type(time.strftime("%H:%M", time.gmtime(wake)))
    korvel.click_control(*BUTTON2)
    wait_until("the armed indicator", lambda: korvel.client_pixels().pixel(*ON_OFF) == LIME,
               interval=0.1)


def next_minute(korvel, ahead):
    """A wake-up minute that begins at least `ahead` seconds from now on Korvel's clock."""
    return math.ceil((korvel.fake_now() + ahead) / 60) * 60


def check_holds(korvel, wake):
    """The one helper holds an alarm timer due LEAD seconds before the wake-up minute."""
    helpers = wait_until("korvel-wake holding its timer",
                         lambda: [pid for pid in helpers_of(korvel.process.pid)
                                  if held_timer(pid)], interval=0.05)
    check(len(helpers) == 1, f"more than one wake helper: {helpers}")
    pid = helpers[0]
    clock, left = held_timer(pid)
    due = time.time() + left
    check(clock == 8, f"the helper's timer runs on clock {clock}, not CLOCK_REALTIME_ALARM (8)")
    check(abs(due - (wake - LEAD)) < 2,
          f"the timer is due at {due:.0f}, not {LEAD} s before the wake-up minute {wake}")
    check(command_line(pid)[1:] == [str(wake - LEAD)], f"the helper runs as {command_line(pid)}")
    log(f"helper {pid} holds a timer on clock {clock}, due {left:.0f} s from now, "
        f"{LEAD} s before {time.strftime('%H:%M', time.gmtime(wake))}")
    return pid


def check_gone(pid, after):
    wait_until(f"the wake helper {pid} ends {after}", lambda: not alive(pid), interval=0.02)
    log(f"the wake helper ended {after}")


def clock_may_wake():
    """Whether this computer has a real-time clock whose alarm may wake it, as Korvel reads it."""
    for folder in glob.glob("/sys/class/rtc/rtc*"):
        try:
            with open(os.path.join(folder, "device", "power", "wakeup")) as wakeup:
                enabled = wakeup.read().strip() == "enabled"
        except OSError:
            enabled = False
        if os.path.exists(os.path.join(folder, "wakealarm")) and enabled:
            return True
    return False


def tooltip(korvel, shots, name):
    """Points at the armed indicator and returns the tooltip's width once it shows."""
    screen = korvel.screen
    screen.run("xdotool", "mousemove", "--sync", "0", "0")
    known = set(korvel.windows())
    screen.run("xdotool", "mousemove", "--sync", *map(str, korvel.at(*ON_OFF)))
    window = wait_until("the armed indicator's tooltip",
                        lambda: [w for w in korvel.windows() if w not in known],
                        interval=0.1)[0]
    image = screen.screenshot(window)
    image.save_png(os.path.join(shots, f"wake-tooltip-{name}.png"))
    screen.run("xdotool", "mousemove", "--sync", "0", "0")
    return image.width


def start(session, screen, program, unpreload, clock_file, argv=None, tz="UTC"):
    """Korvel on a wall clock that the test moves through a libfaketime file, keeping no alarm
    from the last start."""
    forget_kept_alarm(session)
    with open(clock_file, "w") as file:
        file.write("+0\n")
    clock = {"FAKETIME_TIMESTAMP_FILE": clock_file, "FAKETIME_CACHE_DURATION": "1",
             "FAKETIME_DONT_FAKE_MONOTONIC": "1"}
    if argv is None:
        return start_korvel(
            session, screen, NoSound(session), program, unpreload, clock=clock,
            make=lambda screen, process, _started: MovedKorvel(screen, process, clock_file))
    # setpriv would take libfaketime's preload away from Korvel: here the clock runs true.
    env = session.environment(DISPLAY=screen.display, QT_QPA_PLATFORM="xcb", TZ=tz,
                              LANG="C.UTF-8", LC_ALL="C.UTF-8",
                              PULSE_SERVER=NoSound(session).server,
                              XDG_RUNTIME_DIR=session.path("runtime"), HOME=session.path("home"))
    return start_window(session, screen, argv + [program], env,
                        lambda process, _started: MovedKorvel(screen, process, clock_file))


def next_showing(zone, hour, minute):
    """When the clock in zone next shows hour:minute."""
    now = datetime.datetime.now(zoneinfo.ZoneInfo(zone))
    shown = now.replace(hour=hour, minute=minute, second=0, microsecond=0)
    if shown <= now:
        shown += datetime.timedelta(days=1)
    return int(shown.timestamp())


def zone_changes_while_armed(session, screen, program, unpreload, clock_file, song, shots):
    """The zone's file replaced while armed, as a desktop's zone setting replaces
    /etc/localtime (here TZ=:FILE names it): the helper's timer follows the next time the clock
    shows the wake-up minute, as the countdown does."""
    zone = session.path("localtime")
    shutil.copy("/usr/share/zoneinfo/UTC", zone)
    korvel = start(session, screen, program, unpreload, clock_file, argv=[], tz=":" + zone)
    screen.focus(korvel.window)
    load_song(korvel, song, shots)
    wake = math.ceil((time.time() + 2 * 3600) / 60) * 60
    arm(korvel, wake)
    check_holds(korvel, wake)
    hour, minute = time.gmtime(wake)[3:5]
    for name in ("America/New_York", "Asia/Tokyo"):
        shutil.copy(f"/usr/share/zoneinfo/{name}", zone + ".new")
        os.rename(zone + ".new", zone)
        wake = next_showing(name, hour, minute)
        wait_until(f"the helper's timer for the zone {name}", lambda: [
            pid for pid in helpers_of(korvel.process.pid)
            if command_line(pid)[1:] == [str(wake - LEAD)] and held_timer(pid)], interval=0.05)
        check_holds(korvel, wake)
    korvel.click_control(*BUTTON4)
    check(korvel.process.wait(timeout=WAIT) == 0, "Korvel did not quit cleanly")


def run(korvel_build, helper_build, unpreload, shots):
    missing = missing_tools(TOOLS) + ([] if faketime_library() else ["libfaketime"])
    if missing:
        log(f"FAIL: missing {' '.join(missing)} (scripts/test installs them)")
        sys.exit(1)
    os.makedirs(shots, exist_ok=True)
    session = Session("wake")
    keep = False
    korvel = None
    try:
        folder = session.path("program")
        os.makedirs(folder)
        program = os.path.join(folder, "korvel")
        shutil.copy2(korvel_build, program)
        shutil.copy2(helper_build, os.path.join(folder, "korvel-wake"))
        played = session.path("played")
        player = session.path("player")
        with open(player, "w") as file:
            file.write(f"#!/bin/sh\necho \"$1\" >> '{played}'\n")
        os.chmod(player, 0o755)
        with open(os.path.join(folder, "PlayerPath.cfg"), "wb") as file:
            file.write(player.encode() + b"\r\n")
        song = session.path("song.mp3")
        with open(song, "wb") as file:
            file.write(b"ID3")
        os.makedirs(session.path("runtime"), mode=0o700)
        os.makedirs(session.path("home"))
        screen = Screen(session, start_xvfb(session))
        clock_file = session.path("clock.rc")

        korvel = start(session, screen, program, unpreload, clock_file)
        screen.focus(korvel.window)
        check(not helpers_of(korvel.process.pid), "a wake helper runs before the alarm is armed")
        load_song(korvel, song, shots)

        wake = next_minute(korvel, 2 * LEAD + 10)
        arm(korvel, wake)
        helper = check_holds(korvel, wake)
        capable = tooltip(korvel, shots, "capable")
        # Off the button's middle: xdotool's --sync waits long for a pointer already in place.
        korvel.click(BUTTON2[0] + 10, BUTTON2[1] + 10)
        check_gone(helper, "after Stop")

        korvel.click_control(*BUTTON2)
        helper = check_holds(korvel, wake)
        korvel.move_clock(int(wake - korvel.fake_now()) + 1)
        wait_until("the player", lambda: os.path.exists(played), interval=0.05)
        check_gone(helper, "after the alarm fired")
        check(not helpers_of(korvel.process.pid), "a wake helper after the alarm fired")

        wake = next_minute(korvel, 2 * LEAD + 10)
        arm(korvel, wake)
        helper = check_holds(korvel, wake)
        korvel.click_control(*BUTTON4)
        status = korvel.process.wait(timeout=WAIT)
        check(status == 0, f"Korvel exited with status {status}")
        check_gone(helper, "after Quit")

        korvel = start(session, screen, program, unpreload, clock_file)
        screen.focus(korvel.window)
        load_song(korvel, song, shots)
        wake = next_minute(korvel, 2 * LEAD + 10)
        arm(korvel, wake)
        helper = check_holds(korvel, wake)
        os.kill(korvel.process.pid, signal.SIGKILL)
        korvel.process.wait(timeout=WAIT)
        check_gone(helper, "after Korvel was killed")
        forget_fake_clock(session)

        korvel = start(session, screen, program, unpreload, clock_file,
                       argv=["setpriv", "--bounding-set=-wake_alarm"])
        screen.focus(korvel.window)
        load_song(korvel, song, shots)
        wake = next_minute(korvel, 2 * LEAD + 10)
        started = time.monotonic()
        arm(korvel, wake)
        korvel.client_pixels().save_png(os.path.join(shots, "wake-no-capability.png"))
        wait_until("the refused wake helper ends", lambda: not helpers_of(korvel.process.pid),
                   interval=0.05)
        check(time.monotonic() - started < WAIT, "the refused wake helper lingered")
        expect_colours(korvel.client_pixels(), "armed without the capability",
                       [("OnOff (armed)", *ON_OFF, LIME)])
        log("without the capability the helper ended at once; the alarm is armed")
        # The tick after the helper's answer sets the notice.
        time.sleep(1.5)
        refused = tooltip(korvel, shots, "no-capability")
        if clock_may_wake():
            check(refused > capable + 40,
                  f"the tooltip is {refused} px wide without the capability, {capable} px with "
                  "it: the notice is not shown")
        else:
            # No timer wakes a computer without a real-time clock, as on the machines here: both
            # tooltips say so, and neither says that it will wake.
            check(refused == capable,
                  f"without a real-time clock the tooltip is {capable} px wide with the "
                  f"capability and {refused} px without: one of them claims a wake")
        log(f"the indicator's tooltip: {capable} px wide with the capability, {refused} px "
            f"without, {'with' if clock_may_wake() else 'without'} a real-time clock that may "
            "wake this computer (screenshots wake-tooltip-*.png)")
        korvel.click_control(*BUTTON4)
        check(korvel.process.wait(timeout=WAIT) == 0, "Korvel did not quit cleanly")
        zone_changes_while_armed(session, screen, program, unpreload, clock_file, song, shots)
        log("PASS")
    except Failure:
        keep = os.environ.get("KORVEL_E2E_KEEP") == "1"
        log(f"--- Korvel's output:\n{session.log_text('korvel')}")
        if korvel and korvel.process.poll() is None:
            korvel.client_pixels().save_png(os.path.join(shots, "wake-failure.png"))
        raise
    finally:
        session.close(keep=keep)
        forget_fake_clock(session)


if __name__ == "__main__":
    main(run)
