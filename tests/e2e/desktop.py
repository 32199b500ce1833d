"""Driving the program on a real X server: keys, clicks and drags through
xdotool, the window manager's view through xdotool and wmctrl, and the
program's own view of its windows through its probe (QUILLORY_PROBE).

Every wait polls with an upper bound; nothing sleeps longer than one poll.
"""
import json
import os
import shutil
import subprocess
import tempfile
import time

SCREEN_W, SCREEN_H = 1280, 900
POLL = 0.05


class JourneyFailure(Exception):
    pass


def run(*args, check=True):
    result = subprocess.run(args, capture_output=True, text=True)
    if check and result.returncode != 0:
        raise JourneyFailure(f"{' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout.strip()


def key(*names):
    """Presses keys as xdotool names them ("Escape", "ctrl+z", "a")."""
    run("xdotool", "key", "--clearmodifiers", *names)


def type_text(text):
    run("xdotool", "type", "--delay", "20", text)


def click(x, y, button=1, repeat=1):
    run("xdotool", "mousemove", "--sync", str(x), str(y))
    run("xdotool", "click", "--repeat", str(repeat), str(button))


def active_x_window():
    """The window the window manager holds active: (title, x, y, w, h) of its
    frame on the screen, title bar and borders included; or None."""
    wid = run("xdotool", "getactivewindow", check=False)
    if not wid:
        return None
    title = run("xdotool", "getwindowname", wid, check=False)
    info = run("xwininfo", "-id", wid, check=False)
    values = {}
    for line in info.splitlines():
        if ":" in line:
            name, _, value = line.strip().partition(":")
            values[name.strip()] = value.strip()
    try:
        x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        w, h = int(values["Width"]), int(values["Height"])
    except (KeyError, ValueError):
        return None
    # The decorations the window manager added: left, right, top, bottom.
    extents = run("xprop", "-id", wid, "_NET_FRAME_EXTENTS", check=False)
    left = right = top = bottom = 0
    if "=" in extents:
        left, right, top, bottom = (int(v) for v in extents.split("=", 1)[1].split(","))
    return (title, x - left, y - top, w + left + right, h + top + bottom)


def region_colours(x, y, w, h):
    """The distinct colours of a small screen region (a pixel check)."""
    out = run("import", "-silent", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
              "-depth", "8", "txt:-")
    colours = set()
    for line in out.splitlines()[1:]:
        parts = line.split()
        if len(parts) >= 3:
            colours.add(parts[2])
    return colours


def screenshot(path):
    run("import", "-silent", "-window", "root", path, check=False)


class Program:
    """One run of the program from a copy of the build's bin folder, or, with
    the bin folder INSTALLED, the program installed on the system (its files
    in the user's own data folder)."""

    INSTALLED = "installed"

    def __init__(self, bin_folder, work_folder, today="2026-03-03"):
        self.installed = bin_folder == Program.INSTALLED
        self.folder = os.path.join(work_folder, "bin")
        if self.installed:
            self.executable = shutil.which("quillory")
            os.makedirs(self.folder, exist_ok=True)
        elif not os.path.exists(self.folder):
            os.makedirs(self.folder)
            for name in os.listdir(bin_folder):
                source = os.path.join(bin_folder, name)
                # The program and its content; not the tests, benchmarks or harnesses.
                if name.startswith(("test_", "bench_", "quillory-")):
                    continue
                if os.path.isdir(source):
                    shutil.copytree(source, os.path.join(self.folder, name))
                else:
                    shutil.copy2(source, self.folder)
        if not self.installed:
            self.executable = os.path.join(self.folder, "quillory")
        self.probe_folder = tempfile.mkdtemp(prefix="probe-", dir=work_folder)
        self.log_path = os.path.join(work_folder, "program.log")
        self.today = today
        self.process = None

    def start(self):
        env = dict(os.environ, QUILLORY_PROBE=self.probe_folder, QUILLORY_TODAY=self.today)
        env.pop("QT_QPA_PLATFORM", None)
        self.log = open(self.log_path, "a")
        self.process = subprocess.Popen([self.executable], cwd=self.folder,
                                        env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.wait_for(lambda s: s["activeWindow"] == "frmMenu", "the menu to be active", timeout=30)

    def data_folder(self):
        """Where the program keeps the user's files, as it says itself."""
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for line in subprocess.run([self.executable, "--help"], env=env, capture_output=True,
                                   text=True, check=True).stdout.splitlines():
            if line.startswith("Your files:"):
                return line.split(":", 1)[1].strip()
        raise JourneyFailure("the program did not say where the user's files are")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()  # our own child, by its process id
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None

    def running(self):
        return self.process is not None and self.process.poll() is None

    def state(self, timeout=10):
        """The program's own view of its windows, asked through the probe."""
        state_path = os.path.join(self.probe_folder, "state.json")
        request = os.path.join(self.probe_folder, "request")
        if os.path.exists(state_path):
            os.remove(state_path)
        open(request, "w").close()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.running():
                raise JourneyFailure("the program ended")
            if os.path.exists(state_path):
                with open(state_path) as f:
                    return json.load(f)
            time.sleep(POLL)
        raise JourneyFailure("the program did not answer the probe (busy or blocked)")

    def wait_for(self, predicate, what, timeout=10):
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            last = self.state()
            try:
                if predicate(last):
                    return last
            except (KeyError, IndexError, TypeError):
                pass
            time.sleep(POLL)
        raise JourneyFailure(f"waited {timeout} s for {what}; last state: "
                             f"active {last and last['activeWindow']!r}, windows "
                             f"{[w['class'] + ' ' + repr(w['title']) for w in (last or {}).get('windows', [])]}")


def window(state, cls):
    for w in state["windows"]:
        if w["class"] == cls:
            return w
    return None


def controls(win, cls=None, text=None):
    found = []
    for c in win["controls"]:
        if cls and c["class"] != cls:
            continue
        if text is not None and c.get("text", "").replace("&", "") != text:
            continue
        found.append(c)
    return found


def centre_of(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2
