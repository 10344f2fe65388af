"""Several alarms set from the command line, as a script or a terminal sets them: the real
program on a private X server, sound server and session bus, its wall clock moved through
libfaketime. Two alarms added to the running Korvel, a Saturday one and a one-shot one at the
same minute, ring their own songs on their own days only; a third at that minute on a common day
is refused with status 2 and changes nothing; both are kept across a restart; with two on, the
outputs are left alone until just before a ring.

An alarm added by an option run where no Korvel of its display runs (over ssh, without a
display) goes into alarms.conf behind the running Korvel's back: that Korvel takes it up, lists
it, rings it, and writes nothing back meanwhile.

Usage: alarms_test.py KORVEL_EXECUTABLE UNPRELOAD_LIBRARY SCREENSHOT_FOLDER
KORVEL_E2E_SERVER=pipewire runs it against PipeWire instead of PulseAudio."""

import os
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (IS_SNOOZE, Pulse, Screen, Session, WAIT, check, faketime_library, log, main,
                     missing_tools, save_player_path, start_xvfb, wait_until)
from harness import SERVERS, sound_server
from alarm_test import LIME, RED, forget_fake_clock
from repeat_test import Night, indicator, session_bus

TOOLS = ["Xvfb", "xdotool", "xwininfo", "xwd", "pactl", "dbus-daemon"]
USER_LEVEL = "60%"


def options(night, *arguments):
    """The program with alarm options, in the environment of the running Korvel's user and
    display; its status, standard output and standard error."""
    result = subprocess.run([night.program, *arguments], env=night.env, capture_output=True,
                            text=True, timeout=WAIT, stdin=subprocess.DEVNULL)
    log(f"korvel {' '.join(arguments)}: status {result.returncode}, "
        f"out {result.stdout!r}, err {result.stderr!r}")
    return result


def added(night, *arguments):
    result = options(night, "--add-alarm", *arguments)
    check(result.returncode == 0 and result.stderr == "",
          f"--add-alarm {' '.join(arguments)} was not done: {result.stderr!r}")
    check(result.stdout.strip().isdigit() and result.stdout.count("\n") == 1,
          f"--add-alarm printed {result.stdout!r}, not one number")
    return int(result.stdout)


def listing(night):
    result = options(night, "--list-alarms")
    check(result.returncode == 0 and result.stderr == "",
          f"--list-alarms ended with {result.returncode}: {result.stderr!r}")
    return result.stdout


def played(night):
    try:
        with open(night.played) as file:
            return file.read().splitlines()
    except OSError:
        return []


def not_silenced(night, user, what):
    """The sound stays the user's for a while: a silence at arming would come within a tick."""
    deadline = time.time() + 2.5
    while time.time() < deadline:
        level = night.alpha()
        check(level >= user, f"the outputs were silenced {what}: {level:#x}, not {user:#x}")
        time.sleep(0.1)


def set_up(night, songs):
    night.set_clock("2026-12-18 07:25:00")  # a Friday
    korvel = night.start()
    user = night.alpha()
    # The window's own alarm, with no time yet, has snooze on: alarm.conf keeps it, alarms.conf
    # does not, and the restart must not take it for the first of the alarms kept there.
    korvel.click_control(*IS_SNOOZE)
    wait_until("the window's alarm in alarm.conf", lambda: "snooze=" in night.kept_text())
    log(f"alarm.conf: {night.kept_text()!r}")
    weekend = added(night, "07:30", "--days", "sat", "--song", songs["weekend"], "--label",
                    "Weekend")
    # Beside the Saturday one, a one-shot alarm leaves the outputs alone at arming.
    work = added(night, "7:30", "--song", songs["work"], "--label", "Work")
    lines = (f"{weekend}\t07:30\tsat\ton\tWeekend\t{songs['weekend']}\n"
             f"{work}\t07:30\tonce\ton\tWork\t{songs['work']}\n")
    check(listing(night) == lines, "the running Korvel does not list the two alarms added")
    wait_until("both alarms in alarms.conf",
               lambda: "label=Weekend\n" in night.alarms_text()
               and "label=Work\n" in night.alarms_text())
    kept = night.alarms_text()

    # Friday is a day of the one-shot alarm's next ring.
    refused = options(night, "--add-alarm", "07:30", "--days", "fri,sun", "--song", songs["work"])
    check(refused.returncode == 2, f"the same minute ended with status {refused.returncode}")
    check(refused.stdout == "", f"the refused alarm printed {refused.stdout!r}")
    check(refused.stderr == f"Alarm {work} at 07:30 (Work) rings in the same minute.\n",
          f"the same minute was refused with {refused.stderr!r}")
    check(listing(night) == lines, "the refused alarm changed the list")
    check(night.alarms_text() == kept, "the refused alarm changed alarms.conf")
    not_silenced(night, user, "at arming, with two alarms on")
    log("two alarms added to the running Korvel, a third at the same minute refused")
    return korvel, lines, user


def restarted(night, korvel, lines, user):
    os.kill(korvel.process.pid, signal.SIGTERM)
    status = korvel.process.wait(timeout=WAIT)
    check(status == 0, f"Korvel ended with status {status} after SIGTERM")
    forget_fake_clock(night.session)
    check(listing(night) == lines, "without a running Korvel, the kept alarms differ")
    korvel = night.start()
    check(listing(night) == lines, "after a restart, the running Korvel lists other alarms")
    not_silenced(night, user, "when the kept alarms were armed again at the start")
    log("both alarms kept across a restart, and armed again without a silence")

    # The indicator is lime while any alarm is on: the options show in the window at once.
    numbers = [line.split("\t", 1)[0] for line in lines.splitlines()]
    indicator(korvel, LIME, "the indicator lime for the two alarms")
    check(options(night, "--disable-alarm", numbers[0]).returncode == 0, "--disable-alarm failed")
    indicator(korvel, LIME, "the indicator still lime while the other alarm is on")
    check(options(night, "--disable-alarm", numbers[1]).returncode == 0, "--disable-alarm failed")
    indicator(korvel, RED, "the indicator red once the options switched both alarms off")
    for number in numbers:
        check(options(night, "--enable-alarm", number).returncode == 0, "--enable-alarm failed")
    indicator(korvel, LIME, "the indicator lime once the options switched them on")
    check(listing(night) == lines, "switched off and on again, the alarms differ")
    log("the window showed the alarms switched off and on by the options at once")
    return korvel


def rings(night, songs, user):
    night.set_clock("2026-12-18 07:29:57")
    wait_until("Friday's ring", lambda: played(night), interval=0.05)
    wait_until("the sound silenced at the ring", lambda: night.alpha() < user, interval=0.05)
    time.sleep(2)
    check(played(night) == [songs["work"]],
          f"on Friday the player was started with {played(night)}, not the one-shot's song")
    log("Friday: the one-shot alarm rang its own song, the Saturday one did not ring")

    # From the ring on, the fade only raises the sound: nothing silences it again before
    # Saturday's ring, and that ring joins the fade rather than sending it back to silence.
    levels = [night.alpha()]
    for moment in ("2026-12-18 12:00:00", "2026-12-19 07:29:00"):
        night.set_clock(moment)
        levels.append(night.alpha())
        check(len(played(night)) == 1, f"a ring by {moment}: {played(night)}")
    night.set_clock("2026-12-19 07:29:57")
    wait_until("Saturday's ring", lambda: len(played(night)) == 2, timeout=30, interval=0.05)
    check(played(night)[1] == songs["weekend"],
          f"on Saturday the player was started with {played(night)[1]!r}")
    levels.append(night.alpha())
    check(levels == sorted(levels) and levels[-1] > levels[0],
          f"the sound was silenced between the rings or at Saturday's: "
          f"{[hex(level) for level in levels]}")
    log(f"Saturday: the Saturday alarm rang its own song, the one-shot did not ring again; the "
        f"sound went only up: {[hex(level) for level in levels]}")

    night.set_clock("2026-12-20 07:29:57")  # a Sunday
    time.sleep(5)
    check(len(played(night)) == 2, f"a ring on Sunday: {played(night)}")
    lines = listing(night).splitlines()
    check(len(lines) == 2 and lines[0].split("\t")[3] == "on" and lines[1].split("\t")[3] == "off",
          f"after the rings the Saturday alarm is not on and the one-shot off: {lines}")
    log("Sunday: no ring; the one-shot alarm is off, the Saturday one on")


def added_behind(night, songs):
    """`korvel --add-alarm` with no display and another runtime folder finds no Korvel to ask
    and writes alarms.conf itself; the running Korvel follows the file."""
    away = night.session.path("away")
    os.makedirs(away, mode=0o700, exist_ok=True)
    env = {key: value for key, value in night.env.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["XDG_RUNTIME_DIR"] = away
    result = subprocess.run([night.program, "--add-alarm", "07:35", "--song", songs["behind"],
                             "--label", "Behind"], env=env, capture_output=True, text=True,
                            timeout=WAIT, stdin=subprocess.DEVNULL)
    log(f"korvel --add-alarm without a display: status {result.returncode}, "
        f"out {result.stdout!r}, err {result.stderr!r}")
    check(result.returncode == 0 and result.stderr == "" and result.stdout.strip().isdigit(),
          "the option without a display did not add the alarm to alarms.conf")
    number = result.stdout.strip()
    written = night.alarms_text()
    check("label=Behind\n" in written, f"alarms.conf without the alarm added: {written!r}")
    line = f"{number}\t07:35\tonce\ton\tBehind\t{songs['behind']}"
    wait_until("the running Korvel listing the alarm added to the file",
               lambda: line in listing(night).splitlines())
    check(night.alarms_text() == written, "the running Korvel wrote alarms.conf back")
    night.set_clock("2026-12-20 07:34:57")
    wait_until("the ring of the alarm added to the file", lambda: len(played(night)) == 3,
               interval=0.05)
    check(played(night)[2] == songs["behind"],
          f"the alarm added to the file rang {played(night)[2]!r}")
    log("an alarm added to alarms.conf where no Korvel ran was listed and rung by the running one")


def first_removed(night, korvel, player):
    """The first alarm, on which the player path dialog stood since the start, is removed: the
    dialog stands on the next one, and the player chosen there is still every alarm's."""
    lines = listing(night).splitlines()
    first = lines[0].split("\t", 1)[0]
    check(options(night, "--remove-alarm", first).returncode == 0, "--remove-alarm failed")
    save_player_path(korvel, player)
    check(korvel.process.poll() is None,
          f"Korvel ended with {korvel.process.poll()} once the player was chosen")
    check(listing(night).splitlines() == lines[1:], "the other alarm went with the first")
    log("the first alarm removed, the player path chosen in its dialog afterwards")


def run(korvel_build, unpreload, shots):
    missing = missing_tools(TOOLS + SERVERS[sound_server()]) \
        + ([] if faketime_library() else ["libfaketime"])
    if missing:
        log(f"FAIL: missing {' '.join(missing)} (scripts/test installs them)")
        sys.exit(1)
    os.makedirs(shots, exist_ok=True)
    session = Session("alarms")
    keep = False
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
        night.alarms_text = lambda: read_text(session.path("config", "korvel", "alarms.conf"))
        player = session.path("player")
        with open(player, "w") as file:
            file.write(f"#!/bin/sh\necho \"$1\" >> '{night.played}'\n")
        os.chmod(player, 0o755)
        with open(os.path.join(folder, "PlayerPath.cfg"), "wb") as file:
            file.write(player.encode() + b"\r\n")
        songs = {}
        for name in ("work", "weekend", "behind"):
            songs[name] = session.path(f"{name} song.mp3")
            with open(songs[name], "wb") as file:
                file.write(b"ID3")

        korvel, lines, user = set_up(night, songs)
        korvel = restarted(night, korvel, lines, user)
        rings(night, songs, user)
        added_behind(night, songs)
        first_removed(night, korvel, player)
        log("PASS")
    except Exception:
        keep = os.environ.get("KORVEL_E2E_KEEP") == "1"
        log(f"--- Korvel's output:\n{session.log_text('korvel')}")
        raise
    finally:
        session.close(keep=keep)
        forget_fake_clock(session)


def read_text(path):
    try:
        with open(path) as file:
            return file.read()
    except OSError:
        return ""


if __name__ == "__main__":
    main(run)
