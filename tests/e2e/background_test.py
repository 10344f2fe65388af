"""Korvel started at login with --autostart under a window manager (openbox): its window starts
minimised and does not take the focus, with the kept alarm armed."""

import os
import shutil
import time

from harness import Screen, Session, check, log, main, start_xvfb, wait_until


def window_properties(screen, window):
    return screen.run("xprop", "-id", str(window), "WM_STATE", "_NET_WM_STATE", "WM_HINTS")


def active_window(screen):
    out = screen.run("xprop", "-root", "_NET_ACTIVE_WINDOW")
    value = out.rsplit(" ", 1)[-1].strip()
    return int(value, 16) if value.startswith("0x") else 0


def korvel_window(screen, pid):
    """Korvel's main window once the window manager has given it a WM_STATE, mapped or iconic:
    xdotool's --onlyvisible would miss an iconic one."""
    out = screen.run("xdotool", "search", "--pid", str(pid), "--name", "^Korvel$",
                     check_result=False)
    for line in out.split():
        if "window state:" in window_properties(screen, int(line)):
            return int(line)
    return None


def run(program):
    session = Session("background")
    try:
        screen = Screen(session, start_xvfb(session))
        # The program's folder is the test's own, for the player path file kept beside it.
        folder = session.path("bin")
        os.makedirs(folder)
        for name in ("korvel", "korvel-guardian", "korvel-wake"):
            source = os.path.join(os.path.dirname(program), name)
            if os.path.exists(source):
                shutil.copy2(source, folder)
        korvel_program = os.path.join(folder, "korvel")
        with open(os.path.join(folder, "PlayerPath.cfg"), "w") as file:
            file.write(shutil.which("true"))
        song = session.path("Sunrise.mp3")
        with open(song, "wb") as file:
            file.write(b"\0" * 16)
        config = session.path("config", "korvel")
        os.makedirs(config, exist_ok=True)
        ring = time.strftime("%Y-%m-%dT%H:%M:00Z", time.gmtime(time.time() + 7200))
        with open(os.path.join(config, "alarm.conf"), "w") as file:
            file.write(f"[alarm]\narmed=true\ndays=\nring={ring}\nsnooze=false\n"
                       f"song={song}\nversion=1\n"
                       f"wakeTime={time.strftime('%H:%M', time.gmtime(time.time() + 7200))}\n")
        env = session.environment(DISPLAY=screen.display, QT_QPA_PLATFORM="xcb", TZ="UTC",
                                  LANG="C.UTF-8", LC_ALL="C.UTF-8",
                                  XDG_RUNTIME_DIR=session.path("runtime"),
                                  HOME=session.path("home"))
        os.makedirs(session.path("runtime"), mode=0o700)
        os.makedirs(session.path("home"))
        wm = session.start("openbox", ["openbox", "--sm-disable"], env=env, server=True)
        wait_until("openbox manages the screen", lambda: wm.poll() is None and "window id" in screen.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check_result=False), interval=0.1)
        korvel = session.start("korvel", [korvel_program, "--autostart"], env=env)

        def managed():
            check(korvel.poll() is None, f"Korvel ended: {session.log_text('korvel')}")
            return korvel_window(screen, korvel.pid)
        window = wait_until("openbox manages Korvel's window", managed, interval=0.1)
        # Arming the kept alarm writes the login entry.
        wait_until("the kept alarm armed", lambda: os.path.exists(
            session.path("config", "autostart", "korvel.desktop")), interval=0.1)

        def iconic():
            properties = window_properties(screen, window)
            return properties if "window state: Iconic" in properties \
                and "_NET_WM_STATE_HIDDEN" in properties else None
        properties = wait_until("openbox shows Korvel's window iconic and hidden", iconic,
                                timeout=10, interval=0.1)
        log(properties.strip())
        check(active_window(screen) != window, "Korvel's minimised window has the focus")
        log("started minimised under openbox, not focused")
    finally:
        session.close(keep=False)


if __name__ == "__main__":
    main(run)
