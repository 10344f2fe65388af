#!/usr/bin/env python3
"""CPU time and context switches of an armed Korvel, its countdown running, beside the minimal
Qt Widgets program of the start-up benchmark, which repaints a label every second. Both run on
one private X server in the same run, one after the other, RUNS times each (default 5), for
SECONDS of idle each (default 60). Prints every run, the medians and Korvel's ratios.

Usage: bench/idle/run.py [KORVEL REFERENCE]   (default: build/korvel, build/bench/startup_reference)"""

import os
import shutil
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from harness import (BUTTON1, BUTTON2, EDIT2, Failure, MainWindow, Pulse, Screen, Session,
                     check, choose_in_file_dialog, save_player_path, start_xvfb)

RUNS = int(os.environ.get("RUNS", "5"))
SECONDS = float(os.environ.get("SECONDS_IDLE", "60"))
LIME = (0, 255, 0)
ON_OFF_CENTRE = (208, 142)


def usage(pid):
    """(CPU seconds, context switches) of every thread of the process so far."""
    cpu = 0.0
    switches = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        # schedstat counts CPU time in nanoseconds; /proc/PID/stat only in clock ticks.
        with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
            cpu += int(schedstat.read().split()[0]) / 1e9
        with open(f"/proc/{pid}/task/{task}/status") as status:
            for line in status:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    switches += int(line.split()[1])
    return cpu, switches


def idle(pid):
    time.sleep(3)  # past start-up and the first ticks
    cpu0, switches0 = usage(pid)
    time.sleep(SECONDS)
    cpu1, switches1 = usage(pid)
    return cpu1 - cpu0, switches1 - switches0


def korvel_run(session, screen, pulse, korvel):
    folder = session.path(f"korvel-{time.monotonic_ns()}")
    os.makedirs(folder)
    program = os.path.join(folder, "korvel")
    shutil.copy2(korvel, program)
    env = dict(screen.env, PULSE_SERVER=pulse.server, LANG="C.UTF-8", LC_ALL="C.UTF-8",
               QT_QPA_PLATFORM="xcb")
    process = session.start("korvel", [program], env=env)
    window = MainWindow(screen, process)
    if os.environ.get("KORVEL_ARMED", "1") == "0":
        return idle(process.pid)
    save_player_path(window, "/bin/true")
    known = set(window.windows())
    window.click_control(*BUTTON1)
    choose_in_file_dialog(window, known, session.path("song.mp3"))
    # Three hours ahead on the real clock: the countdown runs and the alarm never fires.
    wake = time.localtime(time.time() + 3 * 3600)
    window.click_control(*EDIT2)
    screen.type(time.strftime("%H:%M", wake))
    window.click_control(*BUTTON2)
    time.sleep(1)
    check(window.client_pixels().pixel(*ON_OFF_CENTRE) == LIME, "Korvel did not arm")
    result = idle(process.pid)
    session.end(process.pid)
    return result


def reference_run(session, screen, reference):
    env = dict(screen.env, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
    process = session.start("reference", [reference], env=env)
    screen.wait_window(process.pid, "Startup reference")
    result = idle(process.pid)
    session.end(process.pid)
    return result


def run(korvel=os.path.join(ROOT, "build", "korvel"),
        reference=os.path.join(ROOT, "build", "bench", "startup_reference")):
    for program in (korvel, reference):
        check(os.access(program, os.X_OK), f"{program} is not built")
    session = Session("idle")
    try:
        screen = Screen(session, start_xvfb(session))
        pulse = Pulse(session, ["sink_name=idle"])
        results = {"korvel": [], "reference": []}
        for round_number in range(1, RUNS + 1):
            for name in (("korvel", "reference") if round_number % 2 else ("reference", "korvel")):
                if name == "korvel":
                    cpu, switches = korvel_run(session, screen, pulse, korvel)
                else:
                    cpu, switches = reference_run(session, screen, reference)
                results[name].append((cpu, switches))
                print(f"round {round_number} {name}: cpu {cpu * 1000:.0f} ms, "
                      f"{switches} context switches in {SECONDS:.0f} s", flush=True)
        print(f"\nmedian of {RUNS} runs of {SECONDS:.0f} s   Korvel (armed)  reference  ratio")
        for index, label in ((0, "CPU time (ms)"), (1, "context switches")):
            k = statistics.median(r[index] for r in results["korvel"])
            r = statistics.median(r[index] for r in results["reference"])
            scale = 1000 if index == 0 else 1
            ratio = f"{k / r:.2f}" if r else "n/a"
            print(f"{label:<30} {k * scale:>14.0f} {r * scale:>10.0f} {ratio:>6}")
    finally:
        session.close()


if __name__ == "__main__":
    try:
        run(*sys.argv[1:])
    except Failure as failure:
        print(f"bench/idle/run.py: {failure}", file=sys.stderr)
        sys.exit(1)
