"""A real suspend to RAM and wake-up, in a virtual machine: QEMU's emulated PC with its real-time
clock and S3, Debian's own kernel, and a small busybox system with the built korvel-wake in it.
The guest starts the helper about 15 s ahead, bound to a pipe that a background process holds,
and suspends. Three guests run side by side:

- wake: the helper as built; the guest wakes at the due time, woken by the real-time clock
  (00:05), and the helper ends then with its timer expired;
- control: no helper; the guest sleeps on past the due time, until the test presses QEMU's
  wake-up button;
- released: the pipe is closed before the suspend; the helper ends, and the guest sleeps on.

The kernel comes from the Debian archive (apt-get download, dpkg-deb -x; never installed) and is
kept in ${XDG_CACHE_HOME:-~/.cache}/korvel-tests/.

Usage: suspend_test.py WAKE_HELPER"""

import glob
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Failure, Session, check, log, main, missing_tools, wait_until

TOOLS = ["qemu-system-x86_64", "busybox", "cpio", "apt-get", "apt-cache", "dpkg-deb", "ldd"]
AHEAD = 15  # the helper's timer is due this long after the guest has started
SLEEP_ON = 10  # how long past the due time a guest without a timer must still sleep
BOOT = 240  # generous: an emulated processor on a shared machine

INIT = r"""#!/bin/sh
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mount -t debugfs debugfs /sys/kernel/debug
say() { echo "korvel-vm: $*"; }
sources() { say "$1 $(tr -s ' \t' ' ' < /sys/kernel/debug/wakeup_sources | tr '\n' ';')"; }
case=$(sed -n 's/.*korvel.case=\([a-z]*\).*/\1/p' /proc/cmdline)
due=$(( $(date +%s) + AHEAD ))
say "case $case due $due"
say "clock $(basename "$(readlink /sys/class/rtc/rtc0/device)") wakes $(cat /sys/class/rtc/rtc0/device/power/wakeup)"
if [ "$case" != control ]; then
    mkfifo /bond
    ( korvel-wake $due < /bond > /answer; say "helper ended with status $? at $(date +%s)" ) &
    helper=$!
    sleep 1000000 > /bond &
    holder=$!
    tries=0
    until grep -q . /answer 2>/dev/null || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    say "helper said $(cat /answer)"
    if [ "$case" = released ]; then
        kill $holder
        wait $helper
    fi
fi
sources before
say "suspending at $(date +%s)"
echo mem > /sys/power/state
say "resumed at $(date +%s) with status $?"
sources after
if [ -n "$helper" ]; then
    wait $helper
    kill $holder 2>/dev/null
fi
say "done at $(date +%s)"
poweroff -f
""".replace("AHEAD", str(AHEAD))


def cache_folder():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "korvel-tests")


def archive_kernel():
    """The name and version of the Debian kernel package to boot: the running one where the
    archive has it, else the one linux-image-amd64 points at."""
    running = f"linux-image-{os.uname().release}"
    for name in (running, None):
        if name is None:
            depends = subprocess.run(["apt-cache", "depends", "linux-image-amd64"],
                                     capture_output=True, text=True).stdout
            found = re.search(r"Depends: (linux-image-\S+)", depends)
            check(found, "apt-cache knows no linux-image-amd64: run apt-get update")
            name = found.group(1)
        shown = subprocess.run(["apt-cache", "show", "--no-all-versions", name],
                               capture_output=True, text=True).stdout
        version = re.search(r"^Version: (\S+)", shown, re.M)
        if version:
            return name, version.group(1)
    raise Failure("no kernel package in the archive")


def kernel():
    """Debian's kernel image, fetched once into the cache."""
    name, version = archive_kernel()
    folder = cache_folder()
    image = os.path.join(folder, f"vmlinuz-{name}-{version}")
    if os.path.exists(image):
        log(f"kernel {name} {version} from {image}")
        return image
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=folder) as download:
        fetched = subprocess.run(["apt-get", "download", f"{name}={version}"], cwd=download,
                                 capture_output=True, text=True)
        packages = glob.glob(os.path.join(download, "*.deb"))
        if fetched.returncode != 0 or not packages:
            # Offline, an older kernel from the cache boots as well.
            cached = sorted(glob.glob(os.path.join(folder, "vmlinuz-*")), key=os.path.getmtime)
            check(cached, f"apt-get download {name}={version} failed: {fetched.stderr.strip()}")
            log(f"apt-get download {name}={version} failed; booting {cached[-1]}")
            return cached[-1]
        subprocess.run(["dpkg-deb", "-x", packages[0], os.path.join(download, "tree")],
                       check=True)
        found = glob.glob(os.path.join(download, "tree", "boot", "vmlinuz-*"))
        check(found, f"{packages[0]} holds no /boot/vmlinuz")
        shutil.move(found[0], image + ".part")
        os.rename(image + ".part", image)
    log(f"kernel {name} {version} fetched into {image}")
    return image


def libraries(program):
    """The shared libraries that the program loads, the loader among them."""
    listed = subprocess.run(["ldd", program], capture_output=True, text=True, check=True).stdout
    return re.findall(r"(/\S+) \(0x", listed)


def initramfs(session, helper):
    """A cpio archive: busybox, /init and korvel-wake with the libraries it needs."""
    root = session.path("root")
    for folder in ("bin", "proc", "sys", "dev"):
        os.makedirs(os.path.join(root, folder))
    busybox = shutil.which("busybox")
    shutil.copy(busybox, os.path.join(root, "bin", "busybox"))
    applets = subprocess.run([busybox, "--list"], capture_output=True, text=True,
                             check=True).stdout.split()
    for applet in applets:
        if applet != "busybox":
            os.symlink("busybox", os.path.join(root, "bin", applet))
    shutil.copy(helper, os.path.join(root, "bin", "korvel-wake"))
    for library in libraries(helper):
        target = os.path.join(root, library.lstrip("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy(library, target)
    with open(os.path.join(root, "init"), "w") as init:
        init.write(INIT)
    os.chmod(os.path.join(root, "init"), 0o755)
    names = subprocess.run(["find", "."], cwd=root, capture_output=True, check=True).stdout
    archive = session.path("initramfs.cpio")
    with open(archive, "wb") as output:
        subprocess.run(["cpio", "--quiet", "-o", "-H", "newc", "-R", "0:0"], cwd=root,
                       input=names, stdout=output, check=True)
    log(f"initramfs of {os.path.getsize(archive) / 1e6:.1f} MB")
    return archive


class Guest:
    """One virtual machine, its serial console in a file and its QMP socket."""

    def __init__(self, session, name, image, archive):
        self.name = name
        self.console = session.path(f"{name}.console")
        self.qmp_path = session.path(f"{name}.qmp")
        self.process = session.start(f"qemu-{name}", [
            "qemu-system-x86_64", "-accel", "tcg", "-machine", "pc", "-m", "256",
            "-global", "PIIX4_PM.disable_s3=0", "-rtc", "base=utc",
            "-nodefaults", "-display", "none", "-no-reboot",
            "-serial", f"file:{self.console}",
            "-qmp", f"unix:{self.qmp_path},server=on,wait=off",
            "-kernel", image, "-initrd", archive,
            "-append", f"console=ttyS0 quiet panic=-1 korvel.case={name}"])
        self.qmp = None

    def text(self):
        try:
            with open(self.console, errors="replace") as console:
                return console.read()
        except OSError:
            return ""

    def said(self, pattern):
        """The first match of the pattern among the lines the guest's /init wrote."""
        return re.search(r"^korvel-vm: " + pattern, self.text(), re.M)

    def must_have_said(self, what, pattern):
        found = self.said(pattern)
        check(found, f"{self.name}: the guest did not say {what}\n{self.text()}")
        return found

    def wait_said(self, what, pattern, timeout):
        def probe():
            check(self.process.poll() is None or self.said(pattern),
                  f"{self.name}: QEMU ended before {what}\n{self.text()}")
            return self.said(pattern)
        return wait_until(f"{self.name}: {what}", probe, timeout=timeout, interval=0.1)

    def command(self, name, **arguments):
        if self.qmp is None:
            self.qmp = socket.socket(socket.AF_UNIX)
            self.qmp.connect(self.qmp_path)
            self.replies = self.qmp.makefile("r")
            self.replies.readline()
            self.command("qmp_capabilities")
        self.qmp.sendall(json.dumps({"execute": name, "arguments": arguments}).encode())
        while True:
            reply = json.loads(self.replies.readline())
            if "return" in reply or "error" in reply:
                return reply.get("return", reply.get("error"))

    def status(self):
        return self.command("query-status")["status"]


# The helper's exit statuses, as wakehelper/protocol.h has them.
EXPIRED = "0"
RELEASED = "4"


def due_time(guest):
    return int(guest.must_have_said("its due time", r"case \w+ due (\d+)").group(1))


def check_set(guest):
    due = due_time(guest)
    answer = guest.must_have_said("the helper's answer", r"helper said (.*)$").group(1)
    check(answer == f"set {due}", f"{guest.name}: the helper answered {answer!r}, due at {due}")


def rtc_wakeups(guest, when):
    """The real-time clock's wake-up event count, as the guest's kernel showed it."""
    clock = guest.must_have_said("its real-time clock", r"clock (\S+) wakes (\w+)")
    check(clock.group(2) == "enabled",
          f"{guest.name}: the real-time clock may not wake the guest: {clock.group(0)}")
    listing = guest.must_have_said(f"its wake-up sources {when}", when + r" (.*)").group(1)
    for row in listing.split(";"):
        fields = row.split()
        if fields and fields[0] == clock.group(1):
            return int(fields[2])
    raise Failure(f"{guest.name}: no wake-up source {clock.group(1)} in {listing}")


def check_wake(guest):
    due = due_time(guest)
    check_set(guest)
    resumed = guest.wait_said("the wake-up", r"resumed at (\d+) with status (\d+)",
                              due - time.time() + SLEEP_ON)
    late = int(resumed.group(1)) - due
    log(f"{guest.name}: woke {late:+d} s from the due time by its own clock, "
        f"{time.time() - due:+.1f} s by the host's when the test saw it")
    check(-1 <= late <= 3, f"{guest.name}: woke {late:+d} s from the due time")
    check(resumed.group(2) == "0", f"{guest.name}: the suspend failed")
    guest.wait_said("its wake-up sources", r"after ", 30)
    before, after = rtc_wakeups(guest, "before"), rtc_wakeups(guest, "after")
    check(after > before, f"{guest.name}: the real-time clock did not wake it "
          f"(its wake-up events: {before} before the suspend, {after} after)")
    clock = guest.must_have_said("its real-time clock", r"clock (\S+)").group(1)
    log(f"{guest.name}: woken by the real-time clock {clock} ({after - before} wake-up event)")
    ended = guest.wait_said("the helper's end", r"helper ended with status (\d+) at (\d+)", 30)
    check(ended.group(1) == EXPIRED, f"{guest.name}: the helper ended with status {ended.group(1)}")
    # The guest's clock comes back from the real-time clock, which counts whole seconds: read
    # one second early, it is the due second.
    check(due - 1 <= int(ended.group(2)) <= due + 3,
          f"{guest.name}: the helper ended at {ended.group(2)}, due at {due}")
    log(f"{guest.name}: the helper's timer expired at {int(ended.group(2)) - due:+d} s")
    check_powers_off(guest)


def check_sleeps_on(guest):
    due = due_time(guest)
    if guest.name == "released":
        check_set(guest)
        ended = guest.said(r"helper ended with status (\d+)")
        check(ended and ended.group(1) == RELEASED,
              f"{guest.name}: the released helper did not end as released before the suspend")
    time.sleep(max(0.0, due + SLEEP_ON - time.time()))
    check(not guest.said("resumed"), f"{guest.name}: woke up without a timer\n{guest.text()}")
    status = guest.status()
    check(status == "suspended",
          f"{guest.name}: {SLEEP_ON} s past the due time QEMU says {status}, not suspended")
    log(f"{guest.name}: still asleep {time.time() - due:.1f} s past the due time")
    # The wake-up button: proves the guest was asleep, not lost, and that a wake-up that does
    # not come from the clock is told apart.
    guest.command("system_wakeup")
    guest.wait_said("the wake-up by the button", r"after ", 30)
    check(rtc_wakeups(guest, "after") == rtc_wakeups(guest, "before"),
          f"{guest.name}: a wake-up by the button counted as the real-time clock's")
    check_powers_off(guest)


def check_powers_off(guest):
    guest.wait_said("its end", r"done at", 30)
    try:
        status = guest.process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        raise Failure(f"{guest.name}: QEMU still runs after the guest powered off")
    check(status == 0, f"{guest.name}: QEMU ended with status {status}")


def run(helper):
    missing = missing_tools(TOOLS)
    if missing:
        log(f"FAIL: missing {' '.join(missing)} (scripts/test installs them)")
        sys.exit(1)
    session = Session("suspend")
    keep = False
    guests = {}
    started = time.monotonic()
    try:
        image = kernel()
        archive = initramfs(session, helper)
        for name in ("wake", "control", "released"):
            guests[name] = Guest(session, name, image, archive)
        for guest in guests.values():
            suspending = int(guest.wait_said("the suspend", r"suspending at (\d+)", BOOT).group(1))
            check(suspending < due_time(guest) - 2,
                  f"{guest.name}: the guest was too slow to suspend before the due time")
        for guest in guests.values():
            wait_until(f"{guest.name} in S3", lambda: guest.status() == "suspended",
                       interval=0.1)
        log(f"all three guests suspended to RAM {time.monotonic() - started:.1f} s after the "
            "start")
        check_wake(guests["wake"])
        for name in ("control", "released"):
            check_sleeps_on(guests[name])
        log(f"PASS in {time.monotonic() - started:.1f} s")
    except Failure:
        keep = os.environ.get("KORVEL_E2E_KEEP") == "1"
        for guest in guests.values():
            log(f"--- {guest.name}'s console:\n{guest.text()}")
        raise
    finally:
        session.close(keep=keep)


if __name__ == "__main__":
    main(run)
