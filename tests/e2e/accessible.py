"""What a screen reader sees of Korvel: a private session bus, the desktop's accessibility bus
launched on it, and Korvel's accessible tree read through pyatspi, as Orca reads it."""

import os
import shutil
import subprocess

from harness import Failure, check, faketime_library, log, wait_until

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class AccessibilityBus:
    """A private session bus with at-spi-bus-launcher on it. The launcher starts the
    accessibility bus and its registry itself; they carry the session's marker, so the
    session ends them."""

    def __init__(self, session, display=None):
        self.session = session
        check(os.access(LAUNCHER, os.X_OK), f"{LAUNCHER} is missing (Debian package at-spi2-core)")
        socket = session.path("session-bus")
        self.address = f"unix:path={socket}"
        os.makedirs(session.path("bus-home"), exist_ok=True)
        os.makedirs(session.path("bus-runtime"), mode=0o700, exist_ok=True)
        common = dict(HOME=session.path("bus-home"), XDG_RUNTIME_DIR=session.path("bus-runtime"),
                      DBUS_SESSION_BUS_ADDRESS=self.address, GSETTINGS_BACKEND="memory")
        if display:
            common["DISPLAY"] = display
        self.env = session.environment(**common)
        self.env.pop("WAYLAND_DISPLAY", None)
        if not display:
            self.env.pop("DISPLAY", None)
        # No service folders: the bus must not start a launcher of the desktop's by itself
        # when asked for the accessibility bus before ours has taken its name.
        config = session.path("session-bus.conf")
        with open(config, "w") as file:
            file.write(f"""<busconfig>
  <type>session</type>
  <listen>{self.address}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        bus = session.start("dbus", ["dbus-daemon", f"--config-file={config}", "--nofork",
                                     "--nopidfile"], env=self.env, server=True)
        wait_until("the private session bus", lambda: bus.poll() is not None
                   or os.path.exists(socket), interval=0.05)
        check(bus.poll() is None, f"dbus-daemon ended: {session.log_text('dbus')}")
        self.process = bus
        launcher = session.start("at-spi-bus-launcher",
                                 [LAUNCHER, "--launch-immediately", "--a11y=1"],
                                 env=self.env, server=True)
        self.a11y_address = wait_until(
            "the accessibility bus's address",
            lambda: launcher.poll() is not None or self._ask_address(), interval=0.1)
        check(launcher.poll() is None,
              f"at-spi-bus-launcher ended: {session.log_text('at-spi-bus-launcher')}")
        log(f"accessibility bus at {self.a11y_address}, launched on {self.address}")
        self._atspi = None

    def _ask_address(self):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=self.env, capture_output=True, text=True, timeout=10)
        address = result.stdout.strip()
        return address if result.returncode == 0 and address.startswith("unix:") else None

    def client_environment(self):
        """For a program a screen reader should see: Qt's bridge on this bus whatever the
        desktop's settings say."""
        return dict(DBUS_SESSION_BUS_ADDRESS=self.address, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                    GSETTINGS_BACKEND="memory",
                    # Leaks at exit inside Qt are told from Korvel's own by their whole stacks;
                    # the quick unwinder stops in libraries without frame pointers.
                    LSAN_OPTIONS=":".join(filter(None, [os.environ.get("LSAN_OPTIONS"),
                                                        "fast_unwind_on_malloc=0"])))

    def atspi(self):
        """pyatspi in this process, on this bus only. libatspi reads the addresses once."""
        if self._atspi is None:
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.address
            os.environ["AT_SPI_BUS_ADDRESS"] = self.a11y_address
            os.environ.pop("DISPLAY", None)
            import pyatspi  # noqa: E402 (needs the addresses above)
            self._atspi = pyatspi
        return self._atspi


class Reader:
    """Korvel's accessible tree, read the way a screen reader reads it."""

    def __init__(self, bus, pid):
        self.pyatspi = bus.atspi()
        self.pid = pid
        self.said = []  # (name of the object, new name) of every name change event
        self.pyatspi.Registry.registerEventListener(
            self._name_changed, "object:property-change:accessible-name")

    def _name_changed(self, event):
        try:
            self.said.append((event.source.getRoleName(), event.source.name))
        except Exception:  # an object gone before its event was read
            pass

    def pump(self):
        """Delivers the events that have come."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def wait_application(self):
        return wait_until("Korvel on the accessibility bus", self.application, interval=0.2)

    def frame(self, title):
        def probe():
            app = self.application()
            if app is None:
                return None
            from gi.repository import GLib
            for index in range(app.childCount):
                try:
                    child = app.getChildAtIndex(index)
                    if child is not None and child.name == title:
                        return child
                except GLib.GError:
                    # A window that closes between the listing and the question is gone.
                    continue
            return None
        return wait_until(f"a window {title!r} in the accessible tree", probe, interval=0.1)

    def nodes(self, root):
        """(depth, node) of the tree below root, depth first."""
        found = []

        def walk(node, depth):
            found.append((depth, node))
            for index in range(node.childCount):
                child = node.getChildAtIndex(index)
                if child is not None:
                    walk(child, depth + 1)
        walk(root, 0)
        return found

    def find(self, root, role, name=None, predicate=None):
        for _depth, node in self.nodes(root):
            if node.getRoleName() == role and (name is None or node.name == name) \
                    and (predicate is None or predicate(node)):
                return node
        return None

    def wait_find(self, root, role, name=None, predicate=None, what=None):
        return wait_until(what or f"a {role} named {name!r}",
                          lambda: self.find(root, role, name, predicate), interval=0.1)

    def states(self, node):
        """Korvel's own answer. libatspi keeps states in a cache that only events keep current,
        and those it reads only while a call of its own is waiting, so a loop that asks again and
        again could go on reading what was true before."""
        node.clearCache()
        return {self.pyatspi.stateToString(state) for state in node.getState().getStates()}

    def text(self, node):
        try:
            text = node.queryText()
        except NotImplementedError:
            return None
        return text.getText(0, -1)

    def dump(self, root):
        """The tree as lines: role, name, the text of a text box, and the states that matter."""
        lines = []
        for depth, node in self.nodes(root):
            states = self.states(node)
            if "showing" not in states and depth > 0:
                continue
            line = f"{'  ' * depth}{node.getRoleName()} {node.name!r}"
            text = self.text(node) if node.getRoleName() == "text" else None
            if text:
                line += f" text {text!r}"
            if node.description:
                line += f" description {node.description!r}"
            marks = [state for state in ("focused", "checked") if state in states]
            if "sensitive" not in states:
                marks.append("insensitive")
            if marks:
                line += f" [{', '.join(marks)}]"
            lines.append(line)
        return "\n".join(lines)

    def labelled_by(self, node):
        names = []
        for relation in node.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                for index in range(relation.getNTargets()):
                    names.append(relation.getTarget(index).name)
        return names

    def wait_name(self, node, wanted, what):
        """Waits until node's name is wanted (a text, or a test of the text)."""
        def probe():
            self.pump()
            name = node.name
            return name if (wanted(name) if callable(wanted) else name == wanted) else None
        try:
            return wait_until(what, probe, interval=0.1)
        except Failure:
            raise Failure(f"{what}: the name is {node.name!r}")




def make_player(session):
    """A player that notes the song it was given and ends: (its path, the note's path)."""
    played = session.path("played")
    player = session.path("player")
    with open(player, "w") as file:
        file.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{played}'\n")
    os.chmod(player, 0o755)
    return player, played


def make_song(session):
    folder = session.path("music")
    os.makedirs(folder)
    song = os.path.join(folder, "Morning Song.mp3")
    with open(song, "wb") as file:
        file.write(b"ID3" + bytes(125))
    return song


def copy_program(session, build):
    """A copy in a folder of its own, so PlayerPath.cfg is read and written beside the copy; the
    guardian goes with it, as Korvel starts it from its own folder."""
    folder = session.path("program")
    os.makedirs(folder)
    program = os.path.join(folder, "korvel")
    shutil.copy2(build, program)
    shutil.copy2(os.path.join(os.path.dirname(build), "korvel-guardian"),
                 os.path.join(folder, "korvel-guardian"))
    return folder, program


class MovedClock:
    """Korvel's wall clock, moved when asked through the file libfaketime reads again every
    second; the timers' own clock runs on, as when a clock is set or a machine resumes."""

    def __init__(self, session):
        self.session = session
        self.file = session.path("clock.rc")
        self.move(0)

    def move(self, seconds):
        with open(self.file, "w") as file:
            file.write(f"{seconds:+d}\n")

    def environment(self):
        return dict(
            LD_PRELOAD=faketime_library(), FAKETIME_TIMESTAMP_FILE=self.file,
            FAKETIME_CACHE_DURATION="1", FAKETIME_DONT_FAKE_MONOTONIC="1",
            # Only the clock: with faked file times fontconfig rescans every font.
            NO_FAKE_STAT="1",
            # A sanitizer build wants its runtime first; libfaketime before it is harmless.
            ASAN_OPTIONS=":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                "verify_asan_link_order=0"])))

    def forget(self):
        """libfaketime's shared memory objects, which stay behind a process that was killed."""
        for _server, process in self.session.processes:
            for name in (f"faketime_shm_{process.pid}", f"sem.faketime_sem_{process.pid}"):
                if os.path.exists(f"/dev/shm/{name}"):
                    os.remove(f"/dev/shm/{name}")
