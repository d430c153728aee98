#!/usr/bin/env python3
"""Drives the built program from outside, as a person would, on a display of its own.

Usage: drive.py PATH/TO/ombrin

Starts Xvfb on a free display, runs the program there with an empty data folder, clicks and types
with xdotool, reads the screen with xwd and ImageMagick, and checks the files that result. Then
starts every store variant once. Exits non-zero with a message on the first failure; the temporary
folder (with the last screen) is kept then. OMBRIN_SCREENSHOTS=DIR keeps a PNG of every step.
"""

import base64
import ctypes
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The window fills the display, so window and screen coordinates are the same.
WIDTH, HEIGHT = 1024, 640
DPI = 160
# The UI scale the program picks for this size and density: min(HEIGHT / 240, DPI / 50) = 2.
SCALE = 2

STORES = [
    "None", "GooglePlay", "Amazon", "AmazonDownloads", "AmazonBox", "IOS", "Vita", "Xbox", "WP7",
    "WP8", "Nabi", "Mac", "Ouya", "WindowsStore", "Website", "WiiU", "N3DS", "Itch", "Steam",
]

SAMPLES = {
    "Scenes": ["ApartmentV2", "DotsV2", "FishTales", "HouseInterior", "IceCreamStand", "StreetV2",
               "SmallCastleV2", "InTheSpotlight", "RuinedChurch", "RoomAtNight", "FutureCityNite"],
    "Characters": ["Dog", "Girl1", "Girl2", "IceCream", "KidPhones"],
    "Pellwick/Scenes": ["scenecoffee", "scenefall", "scenehouse5", "sceneparade"],
    "Pellwick/Characters": ["chrarmy1", "chrbutcher", "chrchef", "chrcop1", "chrlady1", "chrpunk"],
    "Pellwick/Vehicles": ["vehcab1", "vehfire", "vehmini1", "vehpolice1"],
}


def die_with_parent():
    """Runs in a child before it starts: it gets SIGTERM when this script ends, however it ends."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def units(n):
    """Pixels of a length in UI units."""
    return round(n * SCALE)


# Where things are on screen, from the layout of the editor at the size above. The tool bars hang
# in the corners, the menus are centred columns of rows 16 units high, the file selectors list rows
# 24 units high below their header.
RIGHT_COLUMN = WIDTH - units(15.5)
MODEL_MENU_BUTTON = (RIGHT_COLUMN, HEIGHT - units(39.5))
LOAD_BUTTON = (RIGHT_COLUMN - units(20), HEIGHT - units(39.5))
CAMERA_BUTTON = (RIGHT_COLUMN, HEIGHT - units(15.5))
MAIN_MENU_BUTTON = (WIDTH - units(39.5), HEIGHT // 2)
SHARE_BUTTON = (WIDTH - units(23.5), HEIGHT - units(15.5))
RED_SWATCH = (units(30.5), units(71))
# Buttons whose place follows from the length of their texts, as measured on screenshots.
WELCOME_CONTINUE = (WIDTH // 2, 441)
WELCOME_DONT_SHOW = (572, 468)
SELECTOR_SAVE_AS = (700, units(30.5))
EXIT_YES = (WIDTH // 2 - units(17), HEIGHT // 2 + units(10))
# The middle of the screen, which the welcome popup covers.
MIDDLE = (units(140), units(110), WIDTH - units(140), HEIGHT - units(110))
# The part of the window that shows the model and no panel.
VIEW = (units(100), units(20), WIDTH - units(72), HEIGHT - units(20))


def menu_row(index, count):
    return (WIDTH // 2, round(HEIGHT / 2 + (index - (count - 1) / 2) * units(16)))


def selector_row(index):
    return (WIDTH // 2, units(56.5) + index * units(24))


class Failure(Exception):
    pass


def is_red(r, g, b):
    return r > 150 and r - g > 90 and abs(g - b) < 30


def is_panel(r, g, b):
    """The fill of a popup."""
    return (r, g, b) == (30, 36, 51)


def is_magenta(r, g, b):
    return r > 120 and b > 120 and g * 2 < min(r, b)


class Screen:
    """One picture of the display, as rows of RGB bytes."""

    def __init__(self, pixels, width, height):
        self.pixels, self.width, self.height = pixels, width, height

    def find(self, test, box=VIEW):
        """Every second pixel, in both directions, that passes the test."""
        left, top, right, bottom = box
        found = []
        for y in range(top, bottom, 2):
            row = self.pixels[(y * self.width + left) * 3:(y * self.width + right) * 3]
            found += [(left + i // 3, y) for i in range(0, len(row), 6)
                      if test(row[i], row[i + 1], row[i + 2])]
        return found

    def count(self, test, box=VIEW):
        return len(self.find(test, box))

    def centre(self, test):
        found = self.find(test) or [(0, 0)]
        return tuple(sum(p[axis] for p in found) / len(found) for axis in (0, 1))

    def colours(self):
        return len({self.pixels[i:i + 3] for i in range(0, len(self.pixels), 3 * 7)})

    def differs(self, other, box=(0, 0, WIDTH, HEIGHT)):
        """The share of sampled pixels that changed."""
        left, top, right, bottom = box
        changed = total = 0
        for y in range(top, bottom, 4):
            start, end = (y * self.width + left) * 3, (y * self.width + right) * 3
            a, b = self.pixels[start:end], other.pixels[start:end]
            for i in range(0, len(a), 12):
                total += 1
                changed += a[i:i + 3] != b[i:i + 3]
        return changed / max(total, 1)


class Session:
    def __init__(self, program, folder):
        self.program = Path(program).resolve()
        self.folder = folder
        self.shots = os.environ.get("OMBRIN_SCREENSHOTS")
        self.step = 0
        self.xvfb = None
        self.app = None
        self.env = None

    # The display.

    def start_display(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        os.close(write)
        with os.fdopen(read) as stream:
            number = stream.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        stub = self.folder / "bin"
        stub.mkdir()
        (stub / "xdg-open").write_text(
            f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.folder / "opened"}"\n')
        (stub / "xdg-open").chmod(0o755)
        self.home = self.folder / "home"
        self.home.mkdir()
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "XDG_DATA_HOME", "SDL_VIDEODRIVER")}
        self.env.update(DISPLAY=":" + number, HOME=str(self.home), ALSOFT_DRIVERS="null",
                        PATH=f"{stub}:{os.environ.get('PATH', '/usr/bin:/bin')}")

    def stop_display(self):
        if self.app and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        if self.xvfb:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()

    def x(self, *arguments, timeout=20):
        result = subprocess.run(arguments, env=self.env, capture_output=True, timeout=timeout)
        if result.returncode != 0:
            raise Failure(f"{arguments[0]} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout

    def grab(self, name=None):
        dump = self.x("xwd", "-root", "-silent")
        pixels = subprocess.run(["convert", "xwd:-", "-depth", "8", "rgb:-"], input=dump,
                                capture_output=True, check=True).stdout
        if len(pixels) != WIDTH * HEIGHT * 3:
            raise Failure(f"a screen of {len(pixels)} bytes, not {WIDTH}x{HEIGHT}")
        self.last = dump
        if name and self.shots:
            self.step += 1
            target = Path(self.shots) / f"drive-{self.step:02}-{name}.png"
            subprocess.run(["convert", "xwd:-", str(target)], input=dump, check=True)
        return Screen(pixels, WIDTH, HEIGHT)

    def click(self, position, button=1):
        # As a hand does: the pointer rests before the press, and the press lasts a few frames.
        self.x("xdotool", "mousemove", str(position[0]), str(position[1]), "sleep", "0.05",
               "mousedown", str(button), "sleep", "0.1", "mouseup", str(button))

    def wait(self, what, test, seconds=20):
        end = time.monotonic() + seconds
        while True:
            result = test()
            if result:
                return result
            if time.monotonic() > end:
                raise Failure("waited in vain for " + what)
            time.sleep(0.1)

    def click_and_wait(self, what, position, share=0.02, settle=True):
        """Clicks and waits until the screen has changed, the click answered, and is still."""
        before = self.grab()
        self.click(position)
        try:
            after = self.wait(what, lambda: self.changed(before, share), seconds=3)
        except Failure:
            # A click can fall between frames on a busy machine; a person would click again.
            self.click(position)
            after = self.wait(what, lambda: self.changed(before, share))
        return self.settle(what) if settle else after

    def changed(self, before, share):
        now = self.grab()
        return now if now.differs(before) >= share else None

    def settle(self, what):
        """Waits for two pictures in a row that are the same."""
        previous = [self.grab()]

        def still():
            now = self.grab()
            same = now.differs(previous[0]) == 0
            previous[0] = now
            return now if same else None

        return self.wait(what + " to settle", still)

    # The program.

    def start(self, data, *options, log=None):
        self.err = log or data.with_name(data.name + ".err")
        with self.err.open("w") as err:
            self.app = subprocess.Popen(
                [str(self.program), "--size", f"{WIDTH}x{HEIGHT}", "--dpi", str(DPI),
                 "--data-dir", str(data), *options],
                env=self.env, stdout=subprocess.DEVNULL, stderr=err, preexec_fn=die_with_parent)

        def window():
            if self.app.poll() is not None:
                raise Failure(f"the program ended at its start: {self.err.read_text()}")
            # This process's window: another copy may be running.
            found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                    str(self.app.pid), "--name", "^Ombrin$",
                                    "getwindowgeometry", "--shell"], env=self.env,
                                   capture_output=True, timeout=20)
            return found.stdout if found.returncode == 0 else None

        shell = self.wait("the window", window).decode()
        geometry = dict(line.split("=") for line in shell.split())
        self.window = geometry["WINDOW"]
        where = tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        if where != (0, 0, WIDTH, HEIGHT):
            raise Failure(f"the window is at {where}, not filling the display")

        def drawn():
            screen = self.grab()
            return screen if screen.colours() > 20 else None

        return self.wait("a frame that is not blank", drawn)

    def key(self, name):
        """Presses a key in this copy's window."""
        self.x("xdotool", "windowfocus", self.window, "key", name)

    def stop(self, how):
        if how == "signal":
            self.app.send_signal(signal.SIGTERM)
        try:
            status = self.app.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not quit") from None
        if status != 0:
            raise Failure(f"the program quit with status {status}")
        logged = complaints(self.err)
        if logged:
            raise Failure("the program logged errors:\n" + "\n".join(logged))


def complaints(log):
    """The errors that the host caught and logged."""
    return [line for line in log.read_text(errors="replace").splitlines()
            if line.lstrip().startswith("**")]


def vox_file(size, colour, palette_index):
    """A .vox file holding one solid cube of the given palette colour."""

    def chunk(name, content, children=b""):
        return name + struct.pack("<ii", len(content), len(children)) + content + children

    cells = [(x, y, z) for x in range(size) for y in range(size) for z in range(size)]
    xyzi = struct.pack("<i", len(cells)) + b"".join(
        bytes((x, y, z, palette_index)) for x, y, z in cells)
    palette = b"".join(bytes((*colour, 255)) if i + 1 == palette_index else bytes((40, 40, 40, 255))
                       for i in range(256))
    body = (chunk(b"SIZE", struct.pack("<iii", size, size, size)) + chunk(b"XYZI", xyzi) +
            chunk(b"RGBA", palette))
    return b"VOX " + struct.pack("<i", 150) + chunk(b"MAIN", b"", body)


def read_vox(data):
    """The cells and the palette of a .vox file: ({(x, y, z): index}, [(r, g, b, a)] or None)."""
    if data[:4] != b"VOX ":
        raise Failure("not a .vox file")
    cells, palette, at = {}, None, 20  # after the header and the MAIN chunk's own header
    while at + 12 <= len(data):
        name = data[at:at + 4]
        length, children = struct.unpack_from("<ii", data, at + 4)
        content = data[at + 12:at + 12 + length]
        if name == b"XYZI":
            (count,) = struct.unpack_from("<i", content)
            cells = {tuple(content[4 + 4 * i:7 + 4 * i]): content[7 + 4 * i] for i in range(count)}
        elif name == b"RGBA":
            palette = [tuple(content[i:i + 4]) for i in range(0, 1024, 4)]
        at += 12 + length + (children if name != b"MAIN" else 0)
    return cells, palette


def model_cells(omb):
    """The filled cells of a model file, by colour index, and its size."""
    text = omb.read_text()
    size = tuple(int(re.search(f"<{axis}Size>(\\d+)<", text).group(1)) for axis in "XYZ")
    runs = base64.b64decode(re.search(r"<BlockDataRLE>([^<]*)<", text).group(1))
    counts = {}
    for count, value in zip(runs[0::2], runs[1::2]):
        counts[value] = counts.get(value, 0) + count
    if sum(counts.values()) != size[0] * size[1] * size[2]:
        raise Failure(f"{omb.name}: the runs cover {sum(counts.values())} cells, not {size}")
    counts.pop(0, None)
    return counts, size


def png_size_and_pixels(path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR" or not data.endswith(
            b"IEND\xaeB`\x82"):
        raise Failure(f"{path.name} is not a whole PNG")
    width, height = struct.unpack(">II", data[16:24])
    pixels = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], capture_output=True,
                            check=True).stdout
    return (width, height), Screen(pixels, width, height)


def check(condition, message):
    if not condition:
        raise Failure(message)


def first_session(s, data, content):
    s.start(data)
    s.wait("the welcome popup", lambda: s.grab().count(is_panel, MIDDLE) > 10000)
    s.grab("welcome")
    s.click_and_wait("the second welcome popup", WELCOME_CONTINUE)
    s.grab("overview")
    s.click(WELCOME_DONT_SHOW)

    # Every sample arrives as a copy of the one in the content.
    wanted = [f"{folder}/{name}.omb" for folder, names in SAMPLES.items() for name in names]
    samples = data / "Models" / "SampleModels"
    s.wait("the samples", lambda: all((samples / w).is_file() for w in wanted))
    for name in wanted:
        check((samples / name).read_bytes() == (content / "SampleModels" / name).read_bytes(),
              f"the installed sample {name} differs from the content's")
    check((data / "Palettes").is_dir(), "no Palettes folder")
    check("DontShowPopupAgain" in (data / "PlayerPrefs").read_text(errors="replace"),
          "the settings do not keep DontShowPopupAgain")

    # Three red blocks on the floor, then a turn of the camera.
    empty = s.settle("the empty model")
    check(empty.count(is_red) == 0, "red in the view of an empty model")
    s.click(RED_SWATCH)
    for x in (WIDTH // 2 - units(30), WIDTH // 2, WIDTH // 2 + units(30)):
        s.click((x, HEIGHT // 2 + units(35)))
    built = s.settle("the new blocks")
    s.grab("blocks")
    check(built.count(is_red) > 200, f"{built.count(is_red)} red pixels after adding blocks")
    s.x("xdotool", "mousemove", str(WIDTH // 2), str(units(110)), "mousedown", "3")
    for step in range(1, 9):
        s.x("xdotool", "mousemove", str(WIDTH // 2 + units(8) * step), str(units(110)))
        time.sleep(0.03)
    s.x("xdotool", "mouseup", "3")
    turned = s.settle("the camera")
    s.grab("orbited")
    moved = [a - b for a, b in zip(turned.centre(is_red), built.centre(is_red))]
    check(abs(moved[0]) + abs(moved[1]) > units(20), "the right-drag did not turn the camera")
    red_after_turn = turned.count(is_red)
    check(red_after_turn > 200, "the blocks left the view when the camera turned")

    # Save Model As, naming it in the program's own prompt.
    s.click_and_wait("the model menu", MODEL_MENU_BUTTON)
    s.click_and_wait("the save selector", menu_row(1, 8))
    s.grab("save-selector")
    s.click_and_wait("the name prompt", SELECTOR_SAVE_AS)
    s.x("xdotool", "windowfocus", s.window)
    s.x("xdotool", "type", "--delay", "20", "Tower")
    s.settle("the typed name")
    s.grab("name-typed")
    s.x("xdotool", "key", "Return")
    tower = data / "Models" / "Tower.omb"
    s.wait("Tower.omb", tower.is_file)
    s.settle("the editor after saving")
    counts, size = model_cells(tower)
    check(size == (32, 32, 32) and len(counts) == 1 and sum(counts.values()) == 3,
          f"Tower.omb holds {counts} in {size}, not three blocks of one colour in 32³")

    # A sample from the model selector: into SampleModels, Characters, and the first, Dog.
    before_dog = s.grab()
    s.click_and_wait("the load selector", LOAD_BUTTON)
    s.click_and_wait("the samples folder", selector_row(0))
    s.click_and_wait("the characters folder", selector_row(0))
    s.grab("characters")
    s.click_and_wait("the dog", selector_row(0))
    dog = s.settle("the dog")
    s.grab("dog")
    check(dog.colours() > 200 and dog.differs(before_dog, VIEW) > 0.5,
          "the view does not show the sample")

    # A .vox file from the home folder through Export/Import, Import Model.
    (s.home / "Crate.vox").write_bytes(vox_file(6, (230, 30, 220), 7))
    s.click_and_wait("the model menu", MODEL_MENU_BUTTON)
    s.click_and_wait("the export menu", menu_row(4, 8))
    s.click_and_wait("the import selector", menu_row(4, 7))
    s.grab("import-selector")
    s.click_and_wait("the crate", selector_row(0))
    crate = s.settle("the crate")
    s.grab("crate")
    check(crate.count(is_magenta) > 1000, f"{crate.count(is_magenta)} magenta pixels after import")

    # Export .vox: the file in the data folder, and its folder shown on the desktop.
    s.click_and_wait("the model menu", MODEL_MENU_BUTTON)
    s.click_and_wait("the export menu", menu_row(4, 8))
    s.click(menu_row(1, 7))
    exported = data / "Export.vox"
    opened = s.folder / "opened"
    s.wait("Export.vox and the file manager", lambda: exported.is_file() and opened.is_file())
    cells, palette = read_vox(exported.read_bytes())
    check(sorted(cells) == sorted((x, y, z) for x in range(6) for y in range(6) for z in range(6)),
          f"Export.vox holds {len(cells)} cells, not the 6³ cube")
    colours = {palette[i - 1][:3] for i in cells.values()} if palette else set()
    check(colours == {(230, 30, 220)}, f"Export.vox has the colours {colours}")
    check(opened.read_text().splitlines() == [str(data)],
          f"the file manager was asked to open {opened.read_text()!r}")
    s.grab("exported")

    # Render mode, and Share of the picture.
    s.click_and_wait("render mode", CAMERA_BUTTON, share=0.2, settle=False)
    time.sleep(1)
    s.grab("render")
    s.click(SHARE_BUTTON)
    screenshot = data / "Screenshot.png"
    s.wait("Screenshot.png", lambda: screenshot.is_file() and screenshot.read_bytes().endswith(
        b"IEND\xaeB`\x82"))
    (width, height), picture = png_size_and_pixels(screenshot)
    check(height > 0 and width == int(WIDTH / HEIGHT * height),
          f"Screenshot.png is {width}x{height}, not in the window's proportions")
    box = (0, 0, width, height)
    check(picture.colours() > 50 and picture.count(is_magenta, box) > 500,
          "Screenshot.png does not show the crate")
    check(opened.read_text().splitlines() == [str(data)] * 2, "the picture was not shared")
    s.grab("shared")
    s.stop("signal")
    check(not (data / "tmp.omb").exists(), "a quit without unsaved work left tmp.omb")
    return red_after_turn


def second_session(s, data, red_after_turn):
    """The same data folder again: no welcome, and the saved model loads as it was."""
    first = s.start(data)
    s.grab("again")
    s.click_and_wait("the load selector", LOAD_BUTTON)
    s.grab("again-selector")
    s.click_and_wait("the tower", selector_row(1))
    tower = s.settle("the tower")
    s.grab("tower")
    red = tower.count(is_red)
    check(abs(red - red_after_turn) < red_after_turn * 0.3,
          f"the loaded tower shows {red} red pixels, it showed {red_after_turn} when saved")
    check(first.count(is_red) == 0, "red on screen before the tower was loaded")
    check(first.count(is_panel, MIDDLE) == 0, "a welcome popup, though not to be shown again")
    s.click_and_wait("the main menu", MAIN_MENU_BUTTON)
    s.grab("main-menu")
    s.click_and_wait("the question", menu_row(8, 9))  # Exit
    s.grab("exit-question")
    s.click(EXIT_YES)
    s.stop("exit")
    check(not (data / "tmp.omb").exists(), "an exit after a load left tmp.omb")


def third_session(s, data):
    """Blocks that were never saved outlive a SIGTERM: the next start offers them."""
    s.start(data)
    s.click(RED_SWATCH)
    for x in (WIDTH // 2 - units(30), WIDTH // 2, WIDTH // 2 + units(30)):
        s.click((x, HEIGHT // 2 + units(35)))
    s.settle("the new blocks")
    s.stop("signal")
    autosave = data / "tmp.omb"
    check(autosave.is_file(), "the quit did not keep the unsaved blocks in tmp.omb")
    counts, size = model_cells(autosave)
    check(size == (32, 32, 32) and sum(counts.values()) == 3,
          f"tmp.omb holds {counts} in {size}, not the three blocks")
    kept = autosave.read_bytes()

    s.start(data)
    s.wait("the auto-save question", lambda: s.grab().count(is_panel, MIDDLE) > 1000)
    s.grab("auto-save-question")
    restored = s.click_and_wait("the restored blocks", EXIT_YES)
    s.grab("restored")
    check(restored.count(is_red) > 200, "the restored model does not show the red blocks")
    s.stop("signal")
    check(autosave.read_bytes() == kept, "a quit without a change rewrote tmp.omb")


def two_copies(s, folder):
    """A second copy on the same data folder leaves the first one's auto-save alone, and the start
    after the first one has died offers it."""
    data = folder / "shared"
    data.mkdir()
    (data / "PlayerPrefs").write_text("IDontShowPopupAgain\n1\n")
    s.start(data, log=folder / "first.err")
    first, first_err = s.app, s.err
    s.settle("the first copy")
    # What the first copy writes after five minutes of work: here, the three red blocks of the tower.
    autosave = data / "tmp.omb"
    shutil.copy(folder / "data" / "Models" / "Tower.omb", autosave)
    saved = autosave.read_bytes()

    def popup_open():
        return s.grab().count(is_panel, MIDDLE) > 3000

    s.start(data, log=folder / "second.err")
    s.wait("the second copy's popup", popup_open)
    s.settle("the popup")
    s.grab("second-copy")
    # The key that answers "No" to the question whether to load the file, which deletes it.
    s.key("Escape")
    s.wait("the popup to close", lambda: not popup_open())
    s.click((WIDTH // 2, HEIGHT // 2 + units(35)))
    s.settle("a block")
    s.stop("signal")
    check(autosave.read_bytes() == saved, "the second copy changed the first one's auto-save")

    first.kill()
    first.wait()
    check(not complaints(first_err), "the first copy logged errors")
    s.start(data, log=folder / "third.err")
    s.wait("the question about the auto-save", popup_open)
    s.settle("the question")
    s.grab("third-copy")
    s.key("Return")

    def tower_shown():
        screen = s.grab()
        return screen if screen.count(is_red) > 200 else None

    restored = s.wait("the auto-saved tower", tower_shown)
    check(restored.count(is_panel, MIDDLE) == 0, "a popup over the restored tower")
    s.grab("restored")
    s.stop("signal")


def every_store(s, folder):
    for store in STORES:
        s.start(folder / f"store-{store}", "--store", store)
        s.grab("store-" + store)
        s.stop("signal")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    began = time.monotonic()
    folder = Path(tempfile.mkdtemp(prefix="ombrin-drive-"))
    session = Session(sys.argv[1], folder)
    content = session.program.parent / "content"
    try:
        session.start_display()
        data = folder / "data"
        red = first_session(session, data, content)
        second_session(session, data, red)
        third_session(session, data)
        two_copies(session, folder)
        every_store(session, folder)
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        if getattr(session, "last", None):
            (folder / "last.xwd").write_bytes(session.last)
        print(f"FAILED: {failure}\n(the files are kept in {folder})", file=sys.stderr)
        return 1
    finally:
        session.stop_display()
    print(f"passed in {time.monotonic() - began:.0f} s")
    shutil.rmtree(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
