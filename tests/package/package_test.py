"""Builds the Debian package with scripts/package, checks its files, its control fields, lintian's
and appstreamcli's verdicts, then unpacks it (dpkg-deb -x, never installed) and runs the
packaged program with a program folder its user cannot write: the player path goes to the
user's own settings folder and comes back at the next start, and an administrator's file in
/etc/xdg/korvel, or else beside the program, serves a user who has none.

Usage: package_test.py SOURCE_FOLDER PROJECT_VERSION WORK_FOLDER"""

import configparser
import gzip
import os
import re
import shutil
import stat
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "e2e"))

from harness import (BUTTON1, BUTTON4, Failure, MainWindow, Screen, Session, WAIT, check,
                     choose_in_file_dialog, failing_setcap_path, log, main, missing_tools,
                     save_player_path, start_window, start_xvfb, wait_until)

TOOLS = ["dpkg-buildpackage", "dpkg-deb", "dpkg-parsechangelog", "dh", "lintian",
         "appstreamcli", "desktop-file-validate", "getcap", "Xvfb", "xdotool", "xwininfo", "xwd"]
BUTTON5 = (154, 136, 41, 13)
NOBODY = 65534

# Every entry of the package: kind (d folder, - file, l link), permissions, and a link's target.
EXPECTED = {
    "./": ("d", 0o755, None),
    "./usr/": ("d", 0o755, None),
    "./usr/bin/": ("d", 0o755, None),
    "./usr/bin/korvel": ("l", 0o777, "../lib/korvel/korvel"),
    "./usr/lib/": ("d", 0o755, None),
    "./usr/lib/korvel/": ("d", 0o755, None),
    "./usr/lib/korvel/korvel": ("-", 0o755, None),
    "./usr/lib/korvel/korvel-guardian": ("-", 0o755, None),
    "./usr/lib/korvel/korvel-wake": ("-", 0o755, None),
    "./usr/share/": ("d", 0o755, None),
    "./usr/share/applications/": ("d", 0o755, None),
    "./usr/share/applications/korvel.desktop": ("-", 0o644, None),
    "./usr/share/doc/": ("d", 0o755, None),
    "./usr/share/doc/korvel/": ("d", 0o755, None),
    "./usr/share/doc/korvel/changelog.gz": ("-", 0o644, None),
    "./usr/share/doc/korvel/copyright": ("-", 0o644, None),
    "./usr/share/icons/": ("d", 0o755, None),
    "./usr/share/icons/hicolor/": ("d", 0o755, None),
    "./usr/share/icons/hicolor/scalable/": ("d", 0o755, None),
    "./usr/share/icons/hicolor/scalable/apps/": ("d", 0o755, None),
    "./usr/share/icons/hicolor/scalable/apps/korvel.svg": ("-", 0o644, None),
    "./usr/share/man/": ("d", 0o755, None),
    "./usr/share/man/man1/": ("d", 0o755, None),
    "./usr/share/man/man1/korvel.1.gz": ("-", 0o644, None),
    "./usr/share/metainfo/": ("d", 0o755, None),
    "./usr/share/metainfo/org.korvel.Korvel.metainfo.xml": ("-", 0o644, None),
}


def run_tool(argv, what, timeout=120, **options):
    result = subprocess.run(argv, capture_output=True, text=True, timeout=timeout, **options)
    check(result.returncode == 0,
          f"{what} failed with status {result.returncode}:\n{result.stdout}{result.stderr}")
    return result.stdout


def build(source, folder):
    log_path = os.path.join(folder, "package.log")
    with open(log_path, "w") as output:
        status = subprocess.run(["bash", os.path.join(source, "scripts", "package"), folder],
                                stdin=subprocess.DEVNULL, stdout=output,
                                stderr=subprocess.STDOUT, timeout=1500).returncode
    with open(log_path) as text:
        lines = text.read().splitlines()
    check(status == 0, "scripts/package failed:\n" + "\n".join(lines[-40:]))
    log(lines[-2])
    return lines


def check_version(source, version, deb):
    changelog = run_tool(["dpkg-parsechangelog", "-l", os.path.join(source, "debian", "changelog"),
                          "-S", "Version"], "dpkg-parsechangelog").strip()
    check(changelog == version,
          f"debian/changelog is at {changelog}, the CMake project at {version}")
    fields = {}
    for line in run_tool(["dpkg-deb", "-f", deb], "dpkg-deb -f").splitlines():
        if not line.startswith(" ") and ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    check(fields.get("Package") == "korvel" and fields.get("Version") == version,
          f"the package is {fields.get('Package')} {fields.get('Version')}, not korvel {version}")
    depends = [entry.split()[0] for entry in fields.get("Depends", "").split(",")]
    # libpulse and its GLib main loop are opened with dlopen, so only Depends names them.
    for needed in ("libpulse0", "libpulse-mainloop-glib0", "libqt6widgets6", "fonts-liberation2",
                   "libcap2-bin"):
        check(needed in depends, f"Depends lacks {needed}: {fields.get('Depends')}")
    # Qt loads its Wayland plug-in itself, so no library link names it either.
    check("qt6-wayland" in fields.get("Recommends", ""),
          f"Recommends lacks qt6-wayland: {fields.get('Recommends')}")
    log(f"korvel {version}, Depends: {fields['Depends']}")


def check_files(deb):
    found = {}
    for line in run_tool(["dpkg-deb", "-c", deb], "dpkg-deb -c").splitlines():
        mode, owner, _size, _date, _time, rest = line.split(None, 5)
        path, _, target = rest.partition(" -> ")
        check(owner == "root/root", f"{path} belongs to {owner}")
        permissions = 0
        for i, letter in enumerate(mode[1:]):
            if letter != "-":
                permissions |= 1 << (8 - i)
        found[path] = (mode[0], permissions, target or None)
    for path in sorted(set(found) | set(EXPECTED)):
        check(found.get(path) == EXPECTED.get(path),
              f"{path}: the package has {found.get(path)}, expected {EXPECTED.get(path)}")
    log(f"the package holds the {len(EXPECTED)} expected entries")


def check_lintian(deb):
    result = subprocess.run(["lintian", "--fail-on", "error,warning", "--display-info", deb],
                            capture_output=True, text=True, timeout=600)
    output = (result.stdout + result.stderr).strip()
    log("lintian: " + (output or "nothing to say"))
    problems = [line for line in output.splitlines() if line[:2] in ("E:", "W:")]
    check(result.returncode == 0 and not problems,
          f"lintian has errors or warnings (status {result.returncode}):\n{output}")


def check_metadata(root):
    metainfo = os.path.join(root, "usr", "share", "metainfo", "org.korvel.Korvel.metainfo.xml")
    run_tool(["appstreamcli", "validate", "--no-net", metainfo], "appstreamcli validate")
    entry_path = os.path.join(root, "usr", "share", "applications", "korvel.desktop")
    output = run_tool(["desktop-file-validate", entry_path], "desktop-file-validate")
    check(not output.strip(), f"desktop-file-validate: {output}")
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(entry_path, encoding="utf-8")
    exec_line = parser["Desktop Entry"]["Exec"]
    check(exec_line == "/usr/bin/korvel", f"desktop entry: Exec={exec_line}")
    log("appstreamcli and desktop-file-validate accept the metadata; Exec=/usr/bin/korvel")


# What a user at the terminal needs from korvel(1), as the README tells it.
MANUAL_TOPICS = ["7:30 PM", "Korvel alarm tone", "~/.local/state/korvel/volumes",
                 "The Quit button leaves every output at full volume", "korvel-wake",
                 "sudo setcap cap_wake_alarm+ep", "/etc/xdg/korvel/PlayerPath.cfg",
                 "$XDG_RUNTIME_DIR/korvel/volumes"]


def check_manual(root):
    """The packaged manual page: groff reads it without a warning, and it tells what the
    README tells a user at the terminal."""
    with gzip.open(os.path.join(root, "usr", "share", "man", "man1", "korvel.1.gz")) as file:
        source = file.read()
    result = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-rLL=200n"], input=source,
                            capture_output=True, timeout=60, env=dict(os.environ, LC_ALL="C.UTF-8"))
    check(result.returncode == 0 and not result.stderr,
          f"groff on korvel(1): status {result.returncode}, {result.stderr.decode()!r}")
    # One long line per paragraph, with groff's hyphen and its bold and underline undone.
    text = re.sub(r".\x08", "", result.stdout.decode()).replace("\u2010", "-")
    text = " ".join(text.split())
    missing = [topic for topic in MANUAL_TOPICS if topic not in text]
    check(not missing, f"korvel(1) does not say {missing}")
    log(f"korvel(1) renders without warnings and tells {len(MANUAL_TOPICS)} topics")


def check_postinst(session, deb, root):
    """The package's postinst, run on the unpacked files through DPKG_ROOT: as root it gives
    the wake helper its capability; where setcap fails, as on a file system without file
    capabilities, or is missing, the install goes on and says why in one line, in setcap's own
    words."""
    control = session.path("control")
    run_tool(["dpkg-deb", "-e", deb, control], "dpkg-deb -e")
    helper = os.path.join(root, "usr", "lib", "korvel", "korvel-wake")
    no_tools = session.path("no-tools")
    os.makedirs(no_tools)
    cases = [("a failing setcap", failing_setcap_path(session),
              "Failed to set capabilities on file: Operation not supported"),
             ("no setcap", no_tools, "setcap is missing (package libcap2-bin)")]
    # Last, so the helper keeps the capability for the runs that follow.
    cases.append(("setcap", os.environ["PATH"], None))
    for name, path, why in cases:
        result = subprocess.run(["/bin/sh", os.path.join(control, "postinst"), "configure", ""],
                                env=dict(os.environ, DPKG_ROOT=root, PATH=path),
                                capture_output=True, text=True, timeout=60)
        check(result.returncode == 0,
              f"postinst with {name} ended with {result.returncode}: {result.stderr}")
        held = run_tool(["getcap", helper], "getcap")
        if name == "setcap" and os.geteuid() == 0:
            check("cap_wake_alarm=ep" in held, f"postinst left {helper} with {held!r}")
            check(result.stderr == "", f"postinst said: {result.stderr}")
            log(f"postinst gave the wake helper {held.split()[-1]}")
            continue
        start = f"korvel: cannot give {helper} the capability cap_wake_alarm: "
        end = "; Korvel cannot wake a suspended computer for an alarm"
        lines = result.stderr.splitlines()
        check(len(lines) == 1 and lines[0].startswith(start) and lines[0].endswith(end),
              f"postinst with {name} said: {result.stderr!r}")
        said = lines[0][len(start):-len(end)]
        check(why is None or said == why, f"postinst with {name} gave {said!r} as the reason")
        log(f"postinst with {name}: the install goes on, saying {said!r}")


def check_postrm(session, control):
    """Purging removes an administrator's player path file, in /etc/xdg/korvel and where
    Korvel 1.0 kept it, under DPKG_ROOT as dpkg runs it, and keeps a folder with other files."""
    for others in (False, True):
        root = session.path(f"purged-{int(others)}")
        etc = os.path.join(root, "etc", "xdg", "korvel")
        lib = os.path.join(root, "usr", "lib", "korvel")
        for folder in (etc, lib):
            os.makedirs(folder)
            with open(os.path.join(folder, "PlayerPath.cfg"), "wb") as file:
                file.write(b"/usr/bin/vlc\r\n")
        if others:
            for folder in (etc, lib):
                open(os.path.join(folder, "notes"), "w").close()
        for argument in ("remove", "purge"):
            result = subprocess.run(["/bin/sh", os.path.join(control, "postrm"), argument],
                                    env=dict(os.environ, DPKG_ROOT=root),
                                    capture_output=True, text=True, timeout=60)
            check(result.returncode == 0 and result.stderr == "",
                  f"postrm {argument} ended with {result.returncode}: {result.stderr}")
            if argument == "remove":
                check(all(os.path.exists(os.path.join(f, "PlayerPath.cfg")) for f in (etc, lib)),
                      "postrm remove took the administrator's player path files")
        left = sorted(os.path.relpath(os.path.join(top, name), root)
                      for top, folders, files in os.walk(root) for name in folders + files)
        expected = ["etc", "etc/xdg", "usr", "usr/lib"]
        if others:
            expected += ["etc/xdg/korvel", "etc/xdg/korvel/notes", "usr/lib/korvel",
                         "usr/lib/korvel/notes"]
        check(left == sorted(expected), f"postrm purge left {left}, expected {sorted(expected)}")
    log("postrm purge removed the administrator's player path files under DPKG_ROOT")


class User:
    """Who runs the packaged program. As root, the user nobody, for whom the root-owned program
    folder is as closed as /usr/lib/korvel is to any user; otherwise the developer, with the
    unpacked folder closed to writing."""

    def __init__(self, session, program_folder):
        self.root = os.geteuid() == 0
        self.prefix = []
        if self.root:
            self.prefix = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
        else:
            os.chmod(program_folder, 0o555)
            session.stoppers.append(lambda: os.chmod(program_folder, 0o755))
        # The session folder is the root user's own: the other user must pass through it.
        os.chmod(session.folder, 0o755)

    def write_beside_program(self, path, content):
        """As the administrator would; the developer opens the closed folder for it."""
        folder = os.path.dirname(path)
        if not self.root:
            os.chmod(folder, 0o755)
        with open(path, "wb") as file:
            file.write(content)
        if not self.root:
            os.chmod(folder, 0o555)

    def folder(self, path, mode=0o755):
        os.makedirs(path, mode=mode)
        os.chmod(path, mode)
        if self.root:
            os.chown(path, NOBODY, NOBODY)
        return path


def write_player(path, marker):
    with open(path, "w") as file:
        file.write(f"#!/bin/sh\nprintf '%s\\n' \"$0\" \"$1\" > '{marker}'\n")
    os.chmod(path, 0o755)


def play_test(korvel, song, marker, player):
    """Load MP3..., the song typed into the file dialog, then TEST: the player Korvel knows
    writes its own name and the song into the marker."""
    known = set(korvel.windows())
    korvel.click_control(*BUTTON1)
    choose_in_file_dialog(korvel, known, song)
    korvel.click_control(*BUTTON5)
    wait_until(f"a player started by TEST (marker {marker})", lambda: os.path.exists(marker))
    wait_until("the player's marker written", lambda: open(marker).read().count("\n") == 2)
    with open(marker) as text:
        started = text.read().splitlines()
    check(started == [player, song], f"TEST started {started}, not {[player, song]}")
    os.remove(marker)


def quit_korvel(korvel):
    korvel.click_control(*BUTTON4)
    status = korvel.process.wait(timeout=WAIT)
    check(status == 0, f"the packaged Korvel exited with status {status}")


def run_packaged(session, root):
    program_folder = os.path.join(root, "usr", "lib", "korvel")
    user = User(session, program_folder)
    home = user.folder(session.path("home"))
    runtime = user.folder(session.path("runtime"), 0o700)
    shared = user.folder(session.path("shared"))
    players = session.path("players")
    os.makedirs(players)
    os.chmod(players, 0o755)
    song = os.path.join(players, "wake song.mp3")
    with open(song, "wb") as file:
        file.write(b"ID3")
    marker = os.path.join(shared, "started")
    own_player = os.path.join(players, "my player")
    administrators_player = os.path.join(players, "everyone's player")
    etc_player = os.path.join(players, "the site's player")
    write_player(own_player, marker)
    write_player(administrators_player, marker)
    write_player(etc_player, marker)

    screen = Screen(session, start_xvfb(session))
    command = user.prefix + [os.path.join(root, "usr", "bin", "korvel")]

    # The administrator's settings for every user, /etc/xdg as XDG_CONFIG_DIRS names it.
    etc_xdg = session.path("etc-xdg")
    os.makedirs(os.path.join(etc_xdg, "korvel"))
    os.chmod(etc_xdg, 0o755)
    os.chmod(os.path.join(etc_xdg, "korvel"), 0o755)

    def start(config):
        env = session.environment(
            DISPLAY=screen.display, QT_QPA_PLATFORM="xcb", TZ="UTC", LANG="C.UTF-8",
            LC_ALL="C.UTF-8", HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config,
            XDG_CONFIG_DIRS=etc_xdg, PULSE_SERVER="unix:" + session.path("no-sound-server"))
        return start_window(session, screen, command, env,
                            lambda process, _started: MainWindow(screen, process), cwd=shared)

    # A new user: the settings folder does not exist yet, nor its korvel/ folder.
    config = os.path.join(user.folder(session.path("ann")), "settings")
    korvel = start(config)
    # Her first start: the player dialog opens by itself.
    save_player_path(korvel, own_player, first_start=True)
    users_file = os.path.join(config, "korvel", "PlayerPath.cfg")
    check(os.path.isfile(users_file), f"no {users_file}")
    with open(users_file, "rb") as file:
        content = file.read()
    check(content == own_player.encode() + b"\r\n", f"{users_file} holds {content!r}")
    check(not os.path.exists(os.path.join(program_folder, "PlayerPath.cfg")),
          "the player path was written beside the program")
    log(f"saved {content!r} in {users_file}")
    quit_korvel(korvel)

    korvel = start(config)
    play_test(korvel, song, marker, own_player)
    log("the next start read it back, with no dialog in the way: TEST started the user's player")
    quit_korvel(korvel)

    # Another user, with no file of their own, and the administrator's beside the program.
    user.write_beside_program(os.path.join(program_folder, "PlayerPath.cfg"),
                              administrators_player.encode() + b"\r\n")
    other = user.folder(os.path.join(user.folder(session.path("bob")), "settings"))
    korvel = start(other)
    play_test(korvel, song, marker, administrators_player)
    # Qt's file dialog keeps its own QtProject.conf there, and Korvel its alarm with the song;
    # no player path.
    check(not os.path.exists(os.path.join(other, "korvel", "PlayerPath.cfg")),
          f"Korvel wrote a player path into {other}")
    log("a user with no file of their own got the administrator's player beside the program")
    quit_korvel(korvel)

    # The administrator's file in /etc/xdg/korvel counts before the one beside the program.
    with open(os.path.join(etc_xdg, "korvel", "PlayerPath.cfg"), "wb") as file:
        file.write(etc_player.encode() + b"\r\n")
    korvel = start(other)
    play_test(korvel, song, marker, etc_player)
    check(not os.path.exists(os.path.join(other, "korvel", "PlayerPath.cfg")),
          f"Korvel wrote a player path into {other}")
    log("a user with no file of their own got the administrator's player from /etc/xdg/korvel")
    quit_korvel(korvel)


def run(source, version, folder):
    missing = missing_tools(TOOLS)
    if missing:
        log(f"FAIL: missing {' '.join(missing)} (scripts/test installs them)")
        sys.exit(1)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    started = time.monotonic()
    build(source, folder)
    log(f"scripts/package took {time.monotonic() - started:.0f} s")
    arch = run_tool(["dpkg-architecture", "-qDEB_HOST_ARCH"], "dpkg-architecture").strip()
    deb = os.path.join(folder, f"korvel_{version}_{arch}.deb")
    check(os.path.isfile(deb), f"no {deb}")
    check_version(source, version, deb)
    check_files(deb)
    check_lintian(deb)

    session = Session("package")
    keep = False
    try:
        root = session.path("unpacked")
        run_tool(["dpkg-deb", "-x", deb, root], "dpkg-deb -x")
        check_metadata(root)
        check_manual(root)
        check_postinst(session, deb, root)
        check_postrm(session, session.path("control"))
        run_packaged(session, root)
        log("PASS")
    except Failure:
        keep = os.environ.get("KORVEL_E2E_KEEP") == "1"
        log(f"--- Korvel's output:\n{session.log_text('korvel')}")
        raise
    finally:
        session.close(keep=keep)


if __name__ == "__main__":
    main(run)
