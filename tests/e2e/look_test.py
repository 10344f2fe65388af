"""Korvel's two windows on desktops that differ from the plain one: a dark GTK theme, Qt scaled
by two, and a 192-dpi screen. Each runs on an X server of its own. The texts laid on the windows'
fixed colours must stay dark on their light grounds, the song's title and the countdown keep
their own colours, the menu bar and a message box stand out in the theme's, and at twice the size
every caption must come out twice as wide and high as at the plain size, so none is cut.

Usage: look_test.py KORVEL_EXECUTABLE SCREENSHOT_FOLDER"""

import os
import shutil
import sys
import time
from collections import Counter

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (WAIT, Failure, Screen, Session, check, choose_in_file_dialog, log, main,
                     missing_tools, start_window, start_xvfb, wait_until)

TOOLS = ["Xvfb", "xdotool", "xwininfo", "xprop", "xwd"]
LOOK_VARIABLES = ["QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME", "QT_SCALE_FACTOR",
                  "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                  "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI"]
DARK = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}

# name, scale, Xvfb's dpi, Xft.dpi, environment
CASES = [
    ("plain", 1, 96, None, {}),
    ("dark", 1, 96, None, DARK),
    ("dark-scale-2", 2, 96, None, dict(DARK, QT_SCALE_FACTOR="2")),
    ("dark-192dpi", 2, 192, 192, DARK),
]

WINDOW_COLOUR = (162, 211, 225)
PANEL_COLOUR = (149, 180, 210)
DIALOG_COLOUR = (35, 113, 190)
PATH_BOX_COLOUR = (128, 180, 232)
SONG_BOX_COLOUR = (85, 151, 223)
SILVER = (192, 192, 192)

# Texts on fixed colours: name, (left, top, right, bottom) at the plain size, their ground.
MAIN_TEXTS = [
    ("Label1 'Current Time:'", (14, 46, 87, 63), WINDOW_COLOUR),
    ("Label2 'Wake up Time:'", (4, 74, 87, 91), WINDOW_COLOUR),
    ("IsSnooze's caption", (42, 108, 230, 126), WINDOW_COLOUR),
    ("Label3 'The Wake up Song'", (30, 132, 152, 150), WINDOW_COLOUR),
    ("Panel1's clock text", (90, 46, 163, 63), PANEL_COLOUR),
]
DIALOG_TEXTS = [
    ("Label2, what a player is", (8, 6, 301, 36), DIALOG_COLOUR),
    ("Label1 'Path of your MP3 Player'", (60, 38, 300, 55), DIALOG_COLOUR),
    ("Edit1's text", (9, 57, 300, 74), PATH_BOX_COLOUR),
]
# Once armed: the wake-up time in the disabled box, and the countdown in its own colour.
ARMED_TEXTS = [
    ("Edit2's wake-up time (disabled)", (91, 75, 162, 90), PANEL_COLOUR),
]
TIMER_SHOW = ("TimerShow's countdown", (22, 194, 107, 215))
SONG_BOX = ("edit1's song title", (14, 154, 215, 171))
# Captions the desktop's theme may colour: the inside of each button.
MAIN_BUTTONS = [
    ("Button1 'Load MP3...'", (20, 192, 89, 25)),
    ("Button2 'Start Alarm'", (120, 192, 91, 25)),
    ("Button3 'Set Player Path'", (20, 224, 89, 25)),
    ("Button4 'Quit'", (120, 224, 91, 25)),
    ("Button5 'TEST'", (154, 136, 41, 13)),
]
DIALOG_BUTTONS = [
    ("Button3 '&Browse...'", (8, 108, 75, 25)),
    ("Button2 '&OK'", (116, 108, 75, 25)),
    ("Button1 '&Cancel'", (224, 108, 75, 25)),
]


def luminance(colour):
    red, green, blue = colour
    return 0.299 * red + 0.587 * green + 0.114 * blue


def region_pixels(image, box, scale, offset=0):
    left, top, right, bottom = (value * scale for value in box)
    return [(x, y, image.pixel(x, y + offset))
            for y in range(top, bottom) for x in range(left, right)]


def ink(pixels, ground, threshold):
    """The pixels that differ from the ground by more than threshold in some channel."""
    return [(x, y, colour) for x, y, colour in pixels
            if max(abs(a - b) for a, b in zip(colour, ground)) > threshold]


def extent(found):
    """Width and height of the box around the pixels found."""
    if not found:
        return 0, 0
    xs = [x for x, _y, _c in found]
    ys = [y for _x, y, _c in found]
    return max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def measure_text(image, name, box, ground, scale, offset=0):
    """A text on a fixed colour: its ground is that colour, no pixel of it is lighter than
    the ground, and its strokes are black."""
    pixels = region_pixels(image, box, scale, offset)
    mode = Counter(colour for _x, _y, colour in pixels).most_common(1)[0][0]
    found = ink(pixels, ground, 24)
    ground_light = luminance(ground)
    lighter = [p for p in found if luminance(p[2]) > ground_light + 12]
    black = [p for p in found if luminance(p[2]) < 64]
    darkest = min((luminance(c) for _x, _y, c in found), default=None)
    mean = sum(luminance(c) for _x, _y, c in found) / len(found) if found else None
    size = extent(found)
    log(f"  {name}: ground {mode} (lum {ground_light:.0f}); {len(found)} text px, "
        f"{len(black)} black (lum < 64), {len(lighter)} lighter than the ground; "
        f"darkest lum {darkest if darkest is None else round(darkest)}, "
        f"mean lum {mean if mean is None else round(mean)}; extent {size[0]} x {size[1]}")
    problems = []
    if mode != ground:
        problems.append(f"{name}: the ground is {mode}, not {ground}")
    if lighter:
        x, y, colour = lighter[0]
        problems.append(f"{name}: {len(lighter)} text pixels lighter than the ground, "
                        f"such as {colour} at {x},{y}")
    if len(black) < 12 * scale * scale:
        problems.append(f"{name}: only {len(black)} black text pixels")
    return size, problems


def measure_button(image, name, box, scale, offset=0, dark=False):
    """A button's caption in the theme's colours: whatever stands out from the face. A dark
    theme that did not take would leave the texts nothing to prove, so its faces are checked."""
    left, top, width, height = box
    inside = (left + 3, top + 2, left + width - 3, top + height - 2)
    pixels = region_pixels(image, inside, scale, offset)
    face = Counter(colour for _x, _y, colour in pixels).most_common(1)[0][0]
    found = ink(pixels, face, 64)
    size = extent(found)
    log(f"  {name}: face {face}, caption {len(found)} px, extent {size[0]} x {size[1]}")
    problems = [] if found else [f"{name}: no caption on the face {face}"]
    if dark and luminance(face) > 100:
        problems.append(f"{name}: the face {face} is light, so the dark theme did not take")
    return size, problems


def measure_own_colour(image, name, box, ground, wanted, scale, offset=0):
    """A text in a colour of its own on a fixed ground: its strokes come near that colour."""
    pixels = region_pixels(image, box, scale, offset)
    mode = Counter(colour for _x, _y, colour in pixels).most_common(1)[0][0]
    found = ink(pixels, ground, 24)
    near = [p for p in found if max(abs(a - b) for a, b in zip(p[2], wanted)) <= 40]
    size = extent(found)
    log(f"  {name}: ground {mode}; {len(found)} text px, {len(near)} within 40 of {wanted}; "
        f"extent {size[0]} x {size[1]}")
    problems = []
    if mode != ground:
        problems.append(f"{name}: the ground is {mode}, not {ground}")
    if len(near) < 12 * scale * scale:
        problems.append(f"{name}: only {len(near)} text pixels near {wanted}")
    return size, problems


def measure_themed(image, name, box, scale, offset=0):
    """Text in the theme's colours, as in a menu bar or a message box: it must stand out from
    its ground by a wide margin of lightness, whichever of the two is the darker."""
    pixels = region_pixels(image, box, scale, offset)
    ground = Counter(colour for _x, _y, colour in pixels).most_common(1)[0][0]
    contrasting = [p for p in pixels if abs(luminance(p[2]) - luminance(ground)) >= 100]
    size = extent(contrasting)
    log(f"  {name}: ground {ground} (lum {luminance(ground):.0f}); {len(contrasting)} px differ "
        f"by 100 or more in lightness; extent {size[0]} x {size[1]}")
    if len(contrasting) < 40 * scale * scale:
        return size, [f"{name}: only {len(contrasting)} text pixels stand out from {ground}"]
    return size, []


class Run:
    """Korvel on an X server of its own, its main window and its player path dialog."""

    def __init__(self, session, program, scale, dpi, xft_dpi, extra):
        self.scale = scale
        self.screen = Screen(session, start_xvfb(session, dpi=dpi, size="1600x1200"))
        if xft_dpi:
            self.screen.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                            "RESOURCE_MANAGER", f"Xft.dpi:\t{xft_dpi}\n")
        os.makedirs(session.path("runtime"), mode=0o700)
        os.makedirs(session.path("home"))
        env = session.environment(
            DISPLAY=self.screen.display, QT_QPA_PLATFORM="xcb", HOME=session.path("home"),
            XDG_RUNTIME_DIR=session.path("runtime"),
            PULSE_SERVER="unix:" + session.path("no-sound-server"),
            # GTK's accessibility bridge, which the GTK theme would start, changes nothing seen.
            NO_AT_BRIDGE="1")
        # Only what the case names may change the look, whatever the developer's desktop.
        for key in LOOK_VARIABLES:
            env.pop(key, None)
        env.update(extra)
        if extra.get("QT_QPA_PLATFORMTHEME") == "gtk3":
            # A cursor that blinks would keep the file dialog's picture from ever holding still.
            gtk = session.path("config", "gtk-3.0")
            os.makedirs(gtk, exist_ok=True)
            with open(os.path.join(gtk, "settings.ini"), "w") as settings:
                settings.write("[Settings]\ngtk-cursor-blink=false\n")
            # GTK, which that theme starts, keeps its file dialog's objects to the end of the
            # process, across GLib, GIO, pango and fontconfig. Korvel's own code is checked for
            # leaks without it: in the plain case here and in every other test.
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                         "detect_leaks=0"]))
        self.process = start_window(session, self.screen, [program], env,
                                    lambda process, _started: self._opened(process))

    def _opened(self, process):
        self.window = self.screen.wait_window(process.pid, "Korvel")
        return process

    def main_image(self):
        """The main window once its clock shows, and the height of its menu bar."""
        s = self.scale
        left, top, width, height = self.screen.geometry(self.window)
        check(width == 230 * s, f"main window {width} wide, not {230 * s}")
        menu_bar = height - 268 * s
        check(10 * s <= menu_bar <= 40 * s,
              f"main window {height} high leaves {menu_bar} px for the menu bar")
        log(f"  main window {width} x {height}: menu bar {menu_bar} px above "
            f"{230 * s} x {268 * s}")

        def painted():
            image = self.screen.screenshot(self.window)
            clock = ink(region_pixels(image, (90, 46, 163, 63), s, menu_bar), PANEL_COLOUR, 24)
            ready = image.pixel(2 * s, 140 * s + menu_bar) == WINDOW_COLOUR and clock
            return image if ready else None

        return wait_until("the main window painted with its clock", painted), menu_bar

    def dialog_image(self, menu_bar):
        s = self.scale
        left, top, _width, _height = self.screen.geometry(self.window)
        self.screen.click(left + 64 * s, top + menu_bar + 236 * s)
        dialog = self.screen.wait_window(self.process.pid, "MP3 Player path...")
        self.dialog = dialog
        _left, _top, width, height = self.screen.geometry(dialog)
        log(f"  player path dialog {width} x {height}")
        check((width, height) == (310 * s, 144 * s),
              f"player path dialog {width} x {height}, not {310 * s} x {144 * s}")

        def painted():
            image = self.screen.screenshot(dialog)
            return image if image.pixel(4 * s, 4 * s) == DIALOG_COLOUR else None

        self.dialog = dialog
        return wait_until("the player path dialog painted", painted)

    def click_in(self, window, x, y, menu_bar=0):
        left, top, _width, _height = self.screen.geometry(window)
        self.screen.click(left + x * self.scale, top + menu_bar + y * self.scale)

    def new_window(self, known, what):
        def opened():
            new = [window for window in self.screen.windows(self.process.pid)
                   if window not in known]
            return new[0] if new else None
        return wait_until(what, opened, interval=0.1)

    def choose_file(self, gtk, press, path):
        """press() opens a file dialog, in which the full name is typed and confirmed. The GTK
        dialog takes a typed name in its location box, which opens at Ctrl+L."""
        known = set(self.screen.windows(self.process.pid))
        press()
        if not gtk:
            choose_in_file_dialog(self, known, path)
            return
        dialog = self.new_window(known, "a GTK file dialog")
        self.screen.focus(dialog)
        self.screen.key("ctrl+l")
        self.screen.type(path)
        # The location box completes the name as it is typed; Enter before that is lost. The
        # dialog has done so once its picture holds still for a second.
        pictures = []

        def settled():
            pictures[:] = pictures[-3:] + [self.screen.picture(dialog)]
            return len(pictures) == 4 and all(picture == pictures[0] for picture in pictures)

        wait_until("the GTK file dialog done with the typed name", settled, interval=0.3)
        self.screen.key("Return")
        self.screen.wait_gone(self.process.pid, dialog)

    def windows(self):
        return self.screen.windows(self.process.pid)

    def armed_images(self, menu_bar, gtk, player, song, wake):
        """The player chosen and confirmed in the open player path dialog, the song loaded, a
        wake-up time the clock never shows refused in a message box, then the alarm armed:
        the window with the song's title, the refusal, and the armed window."""
        s = self.scale
        self.choose_file(gtk, lambda: self.click_in(self.dialog, 45, 120), player)
        self.click_in(self.dialog, 153, 120)
        self.screen.wait_gone(self.process.pid, self.dialog)
        self.choose_file(gtk, lambda: self.click_in(self.window, 64, 204, menu_bar), song)

        def titled():
            image = self.screen.screenshot(self.window)
            shown = ink(region_pixels(image, SONG_BOX[1], s, menu_bar), SONG_BOX_COLOUR, 24)
            return image if shown else None

        with_song = wait_until("the song's title in the song box", titled)
        self.click_in(self.window, 126, 82, menu_bar)
        self.screen.type("25:00")
        known = set(self.windows())
        self.click_in(self.window, 165, 204, menu_bar)
        box = self.new_window(known, "the refusal's message box")

        def box_painted():
            image = self.screen.screenshot(box)
            return image if ink(region_pixels(image, (0, 0, image.width // s,
                                                      image.height // s), s),
                                image.pixel(1, 1), 64) else None

        refusal = wait_until("the message box painted", box_painted)
        self.screen.focus(box)
        self.screen.key("Return")
        self.screen.wait_gone(self.process.pid, box)
        self.click_in(self.window, 126, 82, menu_bar)
        self.screen.key("ctrl+a")
        self.screen.type(wake)
        self.click_in(self.window, 165, 204, menu_bar)

        def counting():
            image = self.screen.screenshot(self.window)
            shown = ink(region_pixels(image, TIMER_SHOW[1], s, menu_bar), SILVER, 24)
            return image if shown else None

        return with_song, refusal, wait_until("the countdown shown", counting)

    def quit(self, menu_bar):
        """The Quit button: a Korvel that ends by itself has its exit status read, and under
        LeakSanitizer that status says whether it leaked."""
        self.click_in(self.window, 120 + 45, 224 + 12, menu_bar)
        status = self.process.wait(timeout=WAIT)
        check(status == 0, f"Korvel exited with status {status}")


def measure_case(name, image, menu_bar, dialog, scale, dark, shots):
    image.save_png(os.path.join(shots, f"look-{name}-main.png"))
    dialog.save_png(os.path.join(shots, f"look-{name}-dialog.png"))
    sizes = {}
    problems = []
    for texts, buttons, picture, offset in ((MAIN_TEXTS, MAIN_BUTTONS, image, menu_bar),
                                            (DIALOG_TEXTS, DIALOG_BUTTONS, dialog, 0)):
        for text, box, ground in texts:
            sizes[text], found = measure_text(picture, text, box, ground, scale, offset)
            problems += found
        for button, box in buttons:
            sizes[button], found = measure_button(picture, button, box, scale, offset, dark)
            problems += found
    return sizes, problems


def measure_armed(name, with_song, refusal, armed, menu_bar, scale, shots):
    with_song.save_png(os.path.join(shots, f"look-{name}-song.png"))
    refusal.save_png(os.path.join(shots, f"look-{name}-refusal.png"))
    armed.save_png(os.path.join(shots, f"look-{name}-armed.png"))
    sizes = {}
    problems = []
    sizes[SONG_BOX[0]], found = measure_own_colour(with_song, SONG_BOX[0], SONG_BOX[1],
                                                   SONG_BOX_COLOUR, (255, 255, 255), scale,
                                                   menu_bar)
    problems += found
    sizes["the menu bar"], found = measure_themed(armed, "the menu bar",
                                                  (0, 0, 230, menu_bar // scale), scale)
    problems += found
    sizes["the refusal's text"], found = measure_themed(
        refusal, "the refusal's text", (0, 0, refusal.width // scale, refusal.height // scale),
        scale)
    problems += found
    for text, box, ground in ARMED_TEXTS:
        sizes[text], found = measure_text(armed, text, box, ground, scale, menu_bar)
        problems += found
    sizes[TIMER_SHOW[0]], found = measure_own_colour(armed, TIMER_SHOW[0], TIMER_SHOW[1], SILVER,
                                                     (128, 128, 255), scale, menu_bar)
    problems += found
    return sizes, problems


def compare_sizes(name, sizes, plain):
    """At twice the size each caption's extent is twice the plain one, give or take hinting."""
    problems = []
    for caption, (width, height) in sizes.items():
        base_width, base_height = plain[caption]
        log(f"  {caption}: {width} x {height} against {base_width} x {base_height} at 1x "
            f"({width / max(base_width, 1):.2f} x {height / max(base_height, 1):.2f})")
        if abs(width - 2 * base_width) > 4 + base_width // 10 or \
                abs(height - 2 * base_height) > 4:
            problems.append(f"{name}: {caption} is {width} x {height}, not about twice "
                            f"{base_width} x {base_height}")
    return problems


def run(korvel_build, shots):
    missing = missing_tools(TOOLS)
    check(not missing, f"missing {' '.join(missing)} (scripts/test installs them)")
    os.makedirs(shots, exist_ok=True)
    problems = []
    plain_sizes = {}
    for name, scale, dpi, xft_dpi, extra in CASES:
        log(f"{name}: scale {scale}, Xvfb -dpi {dpi}, Xft.dpi {xft_dpi or 'unset'}, "
            f"{' '.join(f'{k}={v}' for k, v in extra.items()) or 'no theme'}")
        session = Session(f"look-{name}")
        korvel = None
        try:
            os.makedirs(session.path("program"))
            program = session.path("program", "korvel")
            shutil.copy2(korvel_build, program)
            korvel = Run(session, program, scale, dpi, xft_dpi, extra)
            image, menu_bar = korvel.main_image()
            dialog = korvel.dialog_image(menu_bar)
            dark = extra.get("GTK_THEME") == DARK["GTK_THEME"]
            sizes, found = measure_case(name, image, menu_bar, dialog, scale, dark, shots)
            problems += found
            song = session.path("music", "wake up.mp3")
            os.makedirs(os.path.dirname(song))
            with open(song, "wb") as file:
                file.write(b"ID3")
            # Two hours on, so the alarm never goes off while the test looks at it.
            wake = time.strftime("%H:%M", time.localtime(time.time() + 7200))
            gtk = extra.get("QT_QPA_PLATFORMTHEME") == "gtk3"
            shots_armed = korvel.armed_images(menu_bar, gtk, "/bin/true", song, wake)
            armed_sizes, found = measure_armed(name, *shots_armed, menu_bar, scale, shots)
            problems += found
            sizes.update(armed_sizes)
            korvel.quit(menu_bar)
            if scale == 1:
                plain_sizes[name] = sizes
            else:
                problems += compare_sizes(name, sizes, plain_sizes["dark"])
        except Failure:
            log(f"--- Korvel's output:\n{session.log_text('korvel')}")
            raise
        finally:
            session.close()
    check(not problems, "; ".join(problems))
    log("PASS")


if __name__ == "__main__":
    main(run)
