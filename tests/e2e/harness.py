"""What the end-to-end tests share: a private X server and sound server, Korvel's window driven
with xdotool, screenshots read pixel by pixel, and the end of every process a test started."""

import ctypes
import glob
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# Generous: CI machines are shared and slow; none of these is a timing requirement.
WAIT = 60.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def log(message):
    print(message, flush=True)


def wait_until(what, probe, timeout=WAIT, interval=0.05):
    """Returns probe()'s first true result, or fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {timeout:.0f} s")
        time.sleep(interval)


def missing_tools(tools):
    return [tool for tool in tools if shutil.which(tool) is None]


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            # The state follows the command name, which may itself hold blanks and parentheses.
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def command_line(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return [part.decode() for part in cmdline.read().split(b"\0")[:-1]]
    except OSError:
        return []


def start_ticks(pid):
    """When the process started, in clock ticks since boot: the real clock, never a faked one."""
    with open(f"/proc/{pid}/stat") as stat:
        return int(stat.read().rsplit(")", 1)[1].split()[19])


class Session:
    """A temporary folder and every process started from it. Processes that Korvel starts
    detached are found by a marker in their environment, and become our children once their
    parent has gone, so they can be reaped too."""

    def __init__(self, name):
        self.folder = tempfile.mkdtemp(prefix=f"korvel-{name}-")
        self.marker = f"KORVEL_E2E_SESSION={self.folder}"
        self.processes = []
        self.stoppers = []  # run last, after every process, for servers started by a script
        self._closed = False
        PR_SET_CHILD_SUBREAPER = 36
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(number, self._on_signal)

    def _on_signal(self, number, _frame):
        raise Failure(f"interrupted by signal {number}")

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def environment(self, **extra):
        env = dict(os.environ)
        # Korvel keeps its alarm and its autostart entry there: each test a folder of its own.
        env["XDG_CONFIG_HOME"] = self.path("config")
        env.update(extra)
        key, value = self.marker.split("=", 1)
        env[key] = value
        return env

    def start(self, name, argv, env=None, server=False, **options):
        """Starts a process whose output goes to NAME.log. Servers are ended last."""
        output = open(self.path(f"{name}.log"), "ab")
        process = subprocess.Popen(argv, env=env or self.environment(), stdin=subprocess.DEVNULL,
                                   stdout=options.pop("stdout", output), stderr=output,
                                   **options)
        output.close()
        self.processes.append((server, process))
        return process

    def marked_pids(self):
        """Every living process that carries this session's marker, whoever started it."""
        found = []
        needle = self.marker.encode() + b"\0"
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if needle in environ.read():
                        found.append(int(entry))
            except OSError:
                continue
        return found

    def log_text(self, name):
        try:
            with open(self.path(f"{name}.log"), errors="replace") as text:
                return text.read()
        except OSError:
            return ""

    def end(self, pid, grace=2.0):
        """SIGTERM, then SIGKILL after a short grace: mpg123 without a server ignores SIGTERM."""
        for number in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.kill(pid, number)
            except ProcessLookupError:
                return
            deadline = time.monotonic() + grace
            while time.monotonic() < deadline:
                self._reap()
                if not alive(pid):
                    return
                time.sleep(0.02)
        log(f"process {pid} ({' '.join(command_line(pid))}) does not end")

    def _reap(self):
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                return

    def close(self, keep=False):
        if self._closed:
            return
        self._closed = True
        # Korvel first, so it starts no more players; then the players, which would spin
        # without their sound server; the servers last.
        for server, process in reversed(self.processes):
            if not server and process.poll() is None:
                self.end(process.pid)
        ours = {process.pid for _server, process in self.processes}
        for pid in self.marked_pids():
            if pid not in ours:
                self.end(pid)
        for server, process in reversed(self.processes):
            if server and process.poll() is None:
                self.end(process.pid)
        for stopper in reversed(self.stoppers):
            stopper()
        self._reap()
        if keep:
            log(f"kept {self.folder}")
        else:
            shutil.rmtree(self.folder, ignore_errors=True)


def start_xvfb(session, dpi=96, size="1024x768"):
    """An X server of our own; -displayfd picks a free display and reports it once it is ready.
    -noreset keeps it from resetting, and dropping its clients, whenever the last of the short-lived
    xdotool clients that poll it leaves."""
    read_end, write_end = os.pipe()
    session.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size}x24",
                           "-dpi", str(dpi), "-nolisten", "tcp", "-noreset"],
                  pass_fds=(write_end,), server=True)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + WAIT
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    check(number.strip().isdigit(), f"Xvfb gave no display: {session.log_text('xvfb')}")
    return ":" + number.decode().strip()


SERVERS = {"pulseaudio": ["pulseaudio"], "pipewire": ["pipewire", "pipewire-pulse", "wireplumber"]}


def sound_server():
    """The kind of sound server the test runs against, from KORVEL_E2E_SERVER."""
    kind = os.environ.get("KORVEL_E2E_SERVER", "pulseaudio")
    check(kind in SERVERS, f"KORVEL_E2E_SERVER={kind}: not one of {', '.join(SERVERS)}")
    return kind


class Pulse:
    """A private sound server with null sinks, reached only through its own socket: PulseAudio,
    or PipeWire with its PulseAudio service, as sound_server() says."""

    def __init__(self, session, sinks):
        self.session = session
        if sound_server() == "pipewire":
            self._start_pipewire(sinks)
            return
        home = session.path("pulse-home")
        runtime = session.path("pulse-runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.server = "unix:" + session.path("pulse-socket")
        self.env = session.environment(HOME=home, XDG_RUNTIME_DIR=runtime,
                                       PULSE_RUNTIME_PATH=runtime, PULSE_SERVER=self.server)
        argv = ["pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
                "--disallow-exit", "--realtime=no", "--high-priority=no", "--no-cpu-limit",
                "--log-target=stderr",
                "-L", f"module-native-protocol-unix socket={session.path('pulse-socket')} "
                      "auth-anonymous=1"]
        for sink in sinks:
            argv += ["-L", f"module-null-sink {sink}"]
        process = session.start("pulseaudio", argv, env=self.env, server=True)
        self.pid = process.pid
        wait_until("the sound server answers",
                   lambda: process.poll() is not None or self.answers(), interval=0.1)
        check(process.poll() is None,
              f"pulseaudio ended at start: {session.log_text('pulseaudio')}")

    def _start_pipewire(self, sinks):
        """Through the script the device volume tests use; it ends every process it started."""
        folder = self.session.path("pipewire")
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pipewire",
                              "server.sh")
        self.server = "unix:" + os.path.join(folder, "socket")
        self.env = self.session.environment(
            HOME=os.path.join(folder, "home"), XDG_RUNTIME_DIR=os.path.join(folder, "runtime"),
            PULSE_RUNTIME_PATH=os.path.join(folder, "runtime", "pulse"), PULSE_SERVER=self.server)
        # Without the session's marker: the servers end after the players, not among them.
        server_env = dict(os.environ)
        self.session.stoppers.append(
            lambda: subprocess.run(["bash", script, "stop", folder], env=server_env, timeout=60))
        result = subprocess.run(["bash", script, "start", folder, *sinks], env=server_env,
                                capture_output=True, text=True, timeout=WAIT)
        check(result.returncode == 0, f"PipeWire does not start: {result.stderr.strip()}")
        with open(os.path.join(folder, "pid")) as pid:
            self.pid = int(pid.read())

    def hold(self):
        """Stops the process that the clients talk to: it keeps its socket and answers no one."""
        os.kill(self.pid, signal.SIGSTOP)

    def release(self):
        os.kill(self.pid, signal.SIGCONT)

    def answers(self):
        return subprocess.run(["pactl", "info"], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=10).returncode == 0

    def pactl(self, *arguments):
        result = subprocess.run(["pactl", *arguments], env=self.env, capture_output=True,
                                text=True, timeout=30)
        check(result.returncode == 0, f"pactl {' '.join(arguments)}: {result.stderr.strip()}")
        return result.stdout

    def listing(self, kind):
        return json.loads(self.pactl("--format=json", "list", kind) or "[]")

    def sink_volumes(self):
        """{sink name: ([raw volume of each channel], muted)}"""
        return {sink["name"]: ([channel["value"] for channel in sink["volume"].values()],
                               sink["mute"])
                for sink in self.listing("sinks")}

    def players(self):
        """{process id: sink input} for every stream an mpg123 plays."""
        found = {}
        for stream in self.listing("sink-inputs"):
            properties = stream.get("properties", {})
            binary = properties.get("application.process.binary", "")
            if binary.startswith("mpg123") or properties.get("application.name") == "mpg123":
                found[int(properties.get("application.process.id", "0"))] = stream
        return found


class Screen:
    """The X display, driven like a user would with the pointer and the keyboard."""

    def __init__(self, session, display):
        self.session = session
        self.display = display
        self.env = session.environment(DISPLAY=display)
        wait_until("the X server answers a client", self.answers, interval=0.1)

    def answers(self):
        try:
            return subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                                  capture_output=True, timeout=10).returncode == 0
        except subprocess.TimeoutExpired:
            return False

    def state(self):
        """What the X server was doing, for a failure's message."""
        answers = "answers clients" if self.answers() else "answers no client"
        return f"the X server at {self.display} {answers}; its log: " \
               f"{self.session.log_text('xvfb').strip() or '(empty)'}"

    def run(self, *argv, check_result=True):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30)
        if check_result:
            check(result.returncode == 0, f"{' '.join(argv)}: {result.stderr.strip()}")
        return result.stdout

    def windows(self, pid):
        """{window id: title} of the visible top-level windows of a process."""
        out = self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check_result=False)
        found = {}
        for line in out.split():
            title = self.run("xdotool", "getwindowname", line, check_result=False).strip()
            found[int(line)] = title
        return found

    def wait_window(self, pid, title, timeout=WAIT):
        def probe():
            check(alive(pid), f"process {pid} ended before a window titled {title!r} showed; "
                              f"{self.state()}")
            for window, name in self.windows(pid).items():
                if name == title:
                    return window
            return None
        return wait_until(f"a window titled {title!r}", probe, timeout, interval=0.1)

    def wait_gone(self, pid, window, timeout=WAIT):
        wait_until(f"window {window} closes", lambda: window not in self.windows(pid), timeout,
                   interval=0.1)

    def geometry(self, window):
        """(left, top, width, height) of a window on the screen."""
        info = self.run("xwininfo", "-id", str(window))
        fields = {}
        for line in info.splitlines():
            if ":" in line:
                key, _, value = line.strip().partition(":")
                fields[key] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def focus(self, window):
        """Points at the window and gives it the keyboard, as a window manager would."""
        left, top, width, height = self.geometry(window)
        self.run("xdotool", "mousemove", str(left + width // 2), str(top + height // 2))
        self.run("xdotool", "windowfocus", "--sync", str(window))

    def click(self, x, y):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))
        self.run("xdotool", "click", "1")

    def type(self, text):
        self.run("xdotool", "type", "--delay", "30", text)

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "30", *keys)

    def picture(self, window):
        """The window's content in xwd's format, as it is."""
        data = subprocess.run(["xwd", "-silent", "-id", str(window)], env=self.env,
                              capture_output=True, timeout=30)
        check(data.returncode == 0, f"xwd: {data.stderr.decode(errors='replace').strip()}")
        return data.stdout

    def screenshot(self, window):
        return Image.from_xwd(self.picture(window))


class Image:
    """An RGB picture: a screenshot read from xwd's format, saved as PNG to be looked at."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows  # bytes: width * 3 per row, red, green, blue

    @staticmethod
    def from_xwd(data):
        header = struct.unpack(">25I", data[:100])
        (header_size, _version, _format, depth, width, height, _xoffset, byte_order, _unit,
         _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask,
         blue_mask, _bits_per_rgb, _entries, colours) = header[:20]
        check(depth == 24 and bits_per_pixel == 32, f"XWD of depth {depth}, {bits_per_pixel} bpp")
        start = header_size + colours * 12
        order = "<" if byte_order == 0 else ">"

        def shift(mask):
            return (mask & -mask).bit_length() - 1

        shifts = [shift(red_mask), shift(green_mask), shift(blue_mask)]
        rows = []
        for y in range(height):
            line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
            pixels = struct.unpack(f"{order}{width}I", line)
            rows.append(bytes(channel for pixel in pixels
                              for channel in ((pixel >> shifts[0]) & 255,
                                              (pixel >> shifts[1]) & 255,
                                              (pixel >> shifts[2]) & 255)))
        return Image(width, height, rows)

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[x * 3:x * 3 + 3])

    def save_png(self, path):
        raw = b"".join(b"\0" + row for row in self.rows)

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as png:
            png.write(b"\x89PNG\r\n\x1a\n")
            header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
            png.write(chunk(b"IHDR", header))
            png.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            png.write(chunk(b"IEND", b""))


CLIENT = (230, 268)


def start_window(session, screen, argv, env, make, **options):
    """Starts Korvel and returns make(process, start time) once its main window shows.
    A Korvel that the X server turned away at connection while a fresh client still gets through
    met a fault of the test machine's X server, not of Korvel: that is logged and the start is
    tried once more. Any other early end fails at once."""
    for attempt in (1, 2):
        earlier = len(session.log_text("korvel"))
        started = time.time()
        process = session.start("korvel", argv, env=env, **options)
        try:
            return make(process, started)
        except Failure:
            output = session.log_text("korvel")[earlier:]
            turned_away = "could not connect to display" in output
            if attempt == 2 or process.poll() is None or not turned_away or not screen.answers():
                raise
            log(f"NOTE: Korvel could not connect to the X server at {screen.display}, which "
                f"answers other clients; starting it once more. Its output: {output.strip()}")


class MainWindow:
    """Korvel's main window as the X server shows it. With no window manager the X window is
    the client area: the menu bar above the 230 x 268 pixels that the controls are laid on."""

    def __init__(self, screen, process):
        self.screen = screen
        self.process = process
        self.window = screen.wait_window(process.pid, "Korvel")
        self.left, self.top, width, height = screen.geometry(self.window)
        check(width == CLIENT[0], f"main window {width} wide, not {CLIENT[0]}")
        self.menu_bar = height - CLIENT[1]
        check(10 <= self.menu_bar <= 40,
              f"main window {height} high leaves {self.menu_bar} px for the menu bar")
        log(f"main window at {self.left},{self.top}, {width} x {height}: "
            f"menu bar {self.menu_bar} px above the 230 x 268 client area")

    def at(self, x, y):
        """A point of the client area on the screen."""
        return self.left + x, self.top + self.menu_bar + y

    def click(self, x, y):
        self.screen.click(*self.at(x, y))

    def click_control(self, left, top, width, height):
        self.click(left + width // 2, top + height // 2)

    def client_pixels(self):
        return ClientImage(self.screen.screenshot(self.window), self.menu_bar)

    def windows(self):
        return self.screen.windows(self.process.pid)


class ClientImage:
    def __init__(self, image, offset):
        self.image = image
        self.offset = offset

    def pixel(self, x, y):
        return self.image.pixel(x, y + self.offset)

    def save_png(self, path):
        self.image.save_png(path)


def choose_in_file_dialog(korvel, known, path):
    """Types a full file name into the Qt file dialog that has just opened, and confirms it."""
    screen = korvel.screen

    def opened():
        new = [window for window in korvel.windows() if window not in known]
        return new[0] if new else None

    dialog = wait_until("a file dialog", opened, interval=0.1)
    screen.focus(dialog)
    screen.key("ctrl+a")
    screen.type(path)
    screen.key("Return")
    screen.wait_gone(korvel.process.pid, dialog)


# Controls of the main window: left, top, width, height in its client area.
BUTTON1 = (20, 192, 89, 25)
BUTTON2 = (120, 192, 91, 25)
BUTTON3 = (20, 224, 89, 25)
BUTTON4 = (120, 224, 91, 25)
EDIT2 = (88, 72, 77, 21)
IS_SNOOZE = (24, 108, 213, 17)
# and of the player path dialog
DIALOG_BROWSE = (8, 56, 75, 25)
DIALOG_OK = (116, 56, 75, 25)


def save_player_path(korvel, player, inspect=None):
    """Set Player Path, Browse, the player's full name typed into the file dialog, then OK.
    inspect(dialog window) runs once the player path dialog is open."""
    screen = korvel.screen
    korvel.click_control(*BUTTON3)
    dialog = screen.wait_window(korvel.process.pid, "MP3 Player path...")
    if inspect:
        inspect(dialog)
    left, top, _width, _height = screen.geometry(dialog)
    known = set(korvel.windows())
    x, y, width, height = DIALOG_BROWSE
    screen.click(left + x + width // 2, top + y + height // 2)
    choose_in_file_dialog(korvel, known, player)
    x, y, width, height = DIALOG_OK
    screen.click(left + x + width // 2, top + y + height // 2)
    screen.wait_gone(korvel.process.pid, dialog)


def failing_setcap_path(session):
    """A PATH whose setcap fails as on a file system without file capabilities."""
    stub = session.path("failing-tools")
    os.makedirs(stub)
    with open(os.path.join(stub, "setcap"), "w") as file:
        file.write("#!/bin/sh\necho 'Failed to set capabilities on file: "
                   "Operation not supported' >&2\nexit 1\n")
    os.chmod(os.path.join(stub, "setcap"), 0o755)
    return stub + os.pathsep + os.environ["PATH"]


def forget_kept_alarm(session):
    """For a start that should find no alarm kept by the last one: the alarm that comes back
    is repeat_test's matter."""
    for name in ("alarm.conf", "alarms.conf"):
        kept = session.path("config", "korvel", name)
        if os.path.exists(kept):
            os.remove(kept)


def faketime_library():
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
                   + glob.glob("/usr/lib/faketime/libfaketime.so.1"))
    return found[0] if found else None


def main(run):
    """Runs the test: a Failure ends it with status 1."""
    try:
        run(*sys.argv[1:])
    except Failure as failure:
        log(f"FAIL: {failure}")
        sys.exit(1)
