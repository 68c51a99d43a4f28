#!/usr/bin/python3
"""Launching Quillery on a note and showing it, in a real X server (Xvfb under
openbox), against SciTE launched in the same server on the same text.

Quillery: from the spawn until the note, selected with the keyboard (Right
opens the category, Down selects the note) once the window has the focus, is
shown and the program idle. SciTE: from the spawn until it shows the note as
UTF-8 and is idle. Each run is a fresh process; the cases take turns, in a new
order each round, and the medians, with the median of each round's ratio of
Quillery to SciTE, go to a JSON file in the shape of Google Benchmark's, which
report.py reads with the others.

Usage: launch.py BENCH_FOLDER OUTPUT_JSON
BENCH_FOLDER holds Quillery, libSciLexer.so and bench_launch_notes.
LAUNCH_RUNS sets the runs of each case (11).
"""
import json
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display as xdisplay, error as xerror
from Xlib.ext import xtest

MAIN_TITLE = "Quillery1.0  By Tamberlo"
CATEGORY = "大文件"
# The copy button of the toolbar, in the main window's client area.
COPY_BUTTON = (115, 15)

# The program is idle once it has used less than QUIET_CPU of processor time
# in QUIET_WINDOW: a caret's blink or a timer is not work.
QUIET_WINDOW = 0.5
QUIET_CPU = 0.005
SAMPLE_EVERY = 0.001
GIVE_UP_AFTER = 30.0


class Failed(Exception):
    pass


class ProcessorTime:
    """The processor time of all threads of a process, from the scheduler's
    nanosecond counters; a thread that ended keeps what it used."""

    def __init__(self, pid):
        self.pid = pid
        self.threads = {}

    def seconds(self):
        try:
            tids = os.listdir("/proc/%d/task" % self.pid)
        except OSError:
            raise Failed("the process %d ended" % self.pid)
        for tid in tids:
            try:
                with open("/proc/%d/task/%s/schedstat" % (self.pid, tid)) as stat:
                    self.threads[tid] = int(stat.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass
        return sum(self.threads.values()) / 1e9


def wait_until_idle(pid, since):
    """The moment after `since` from which the process stayed idle."""
    used = ProcessorTime(pid)
    samples = []
    # The earliest sample that may begin the quiet window, and the first one a window after it.
    begin = after = 0
    deadline = since + GIVE_UP_AFTER
    while time.monotonic() < deadline:
        samples.append((time.monotonic(), used.seconds()))
        while begin < len(samples) and samples[begin][0] + QUIET_WINDOW <= samples[-1][0]:
            after = max(after, begin)
            while samples[after][0] < samples[begin][0] + QUIET_WINDOW:
                after += 1
            if samples[after][1] - samples[begin][1] < QUIET_CPU:
                return samples[begin][0]
            begin += 1
        time.sleep(SAMPLE_EVERY)
    raise Failed("process %d never became idle" % pid)


class XSession:
    def __init__(self):
        self.processes = []
        reader, writer = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1600x1000x24", "-nolisten",
                                 "tcp"], pass_fds=[writer], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writer)
        self.processes.append(xvfb)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(reader, 16)
            if not chunk:
                raise Failed("Xvfb did not start")
            number += chunk
        os.close(reader)
        self.name = ":" + number.decode().strip()
        self.environment = dict(os.environ, DISPLAY=self.name)
        # A desktop session has its bus, which both programs look for at start:
        # without one, each would launch a bus of its own.
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             capture_output=True, text=True, check=True).stdout.split()
        self.bus_pid = int(bus[1])
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        self.display = xdisplay.Display(self.name)
        self.processes.append(subprocess.Popen(["openbox"], env=self.environment, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        self.wait_for_window_manager()

    def wait_for_window_manager(self):
        check = self.display.intern_atom("_NET_SUPPORTING_WM_CHECK")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if self.display.screen().root.get_full_property(check, X.AnyPropertyType):
                time.sleep(0.3)
                return
            time.sleep(0.05)
        raise Failed("openbox did not start")

    def close(self):
        self.display.close()
        os.kill(self.bus_pid, signal.SIGTERM)
        for process in reversed(self.processes):
            process.terminate()
            process.wait()

    def focused_window_of(self, pid):
        """The top-level window of the process that has the input focus, or None."""
        pid_atom = self.display.intern_atom("_NET_WM_PID")
        try:
            window = self.display.get_input_focus().focus
            while window not in (None, X.NONE, X.PointerRoot) and window != self.display.screen().root:
                owner = window.get_full_property(pid_atom, X.AnyPropertyType)
                if owner is not None:
                    return window if owner.value[0] == pid else None
                window = window.query_tree().parent
        except (xerror.BadWindow, xerror.BadDrawable, AttributeError):
            pass
        return None

    def wait_for_focus(self, process):
        deadline = time.monotonic() + GIVE_UP_AFTER
        while time.monotonic() < deadline:
            if process.poll() is not None:
                raise Failed("%s ended with %s" % (process.args[0], process.returncode))
            window = self.focused_window_of(process.pid)
            if window is not None:
                return window
            time.sleep(SAMPLE_EVERY)
        raise Failed("%s never had the focus" % process.args[0])

    def keys(self, *names):
        for name in names:
            code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
            xtest.fake_input(self.display, X.KeyPress, code)
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()

    def click(self, window, place):
        origin = window.translate_coords(self.display.screen().root, 0, 0)
        xtest.fake_input(self.display, X.MotionNotify, x=place[0] - origin.x, y=place[1] - origin.y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def title(self, window):
        name = window.get_full_property(self.display.intern_atom("_NET_WM_NAME"), X.AnyPropertyType)
        return name.value.decode("utf-8", "replace") if name else ""

    def clipboard(self):
        return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                              env=self.environment, capture_output=True, timeout=20).stdout


def end(process):
    process.send_signal(signal.SIGKILL)
    process.wait()


def quillery_run(session, folder, check, expected):
    start = time.monotonic()
    process = subprocess.Popen([os.path.join(folder, "Quillery")], cwd=folder,
                               env=dict(session.environment, QT_QPA_PLATFORM="xcb"),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = session.wait_for_focus(process)
        if session.title(window) != MAIN_TITLE:
            raise Failed("the focused window is %r" % session.title(window))
        session.keys("Right", "Down")
        shown = wait_until_idle(process.pid, time.monotonic()) - start
        if check:
            session.click(window, COPY_BUTTON)
            wait_until_idle(process.pid, time.monotonic())
            if session.clipboard() != expected:
                raise Failed("Quillery did not show the note: the copy of its editor differs from it")
        return shown
    finally:
        end(process)


def scite_run(session, path, check, expected):
    del expected
    start = time.monotonic()
    process = subprocess.Popen(["scite", path], env=session.environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        window = session.wait_for_focus(process)
        shown = wait_until_idle(process.pid, time.monotonic()) - start
        if check and os.path.basename(path) not in session.title(window):
            raise Failed("SciTE shows %r" % session.title(window))
        return shown
    finally:
        end(process)


def quillery_folder(scratch, bench_folder, size):
    folder = os.path.join(scratch, "quillery-" + size)
    os.makedirs(os.path.join(folder, "CodeData", CATEGORY))
    for name in ("Quillery", "libSciLexer.so"):
        shutil.copy2(os.path.join(bench_folder, name), folder)
    shutil.copyfile(os.path.join(scratch, size + ".gbk"), os.path.join(folder, "CodeData", CATEGORY, "示例.txt"))
    return folder


def main():
    bench_folder, output = os.path.abspath(sys.argv[1]), sys.argv[2]
    runs = int(os.environ.get("LAUNCH_RUNS", "11"))
    scratch = tempfile.mkdtemp(prefix="quillery-launch.")
    session = None
    try:
        subprocess.run([os.path.join(bench_folder, "bench_launch_notes"), scratch], check=True)
        cases = []
        for size in ("large", "small"):
            folder = quillery_folder(scratch, bench_folder, size)
            with open(os.path.join(scratch, size + ".utf8"), "rb") as text:
                expected = text.read()
            utf8_copy = os.path.join(scratch, size + ".c")
            shutil.copyfile(os.path.join(scratch, size + ".utf8"), utf8_copy)
            cases.append((size, "quillery", lambda check, f=folder, e=expected: quillery_run(session, f, check, e)))
            cases.append((size, "scite", lambda check, p=utf8_copy, e=expected: scite_run(session, p, check, e)))
        session = XSession()
        # The first run of each fills the caches of the disk and the fonts, and checks what is shown.
        for _, _, run in cases:
            run(True)
        times = {(size, program): [] for size, program, _ in cases}
        for _ in range(runs):
            random.shuffle(cases)
            for size, program, run in cases:
                times[(size, program)].append(run(False))
    except Failed as failure:
        print("launch: %s" % failure, file=sys.stderr)
        return 1
    finally:
        if session:
            session.close()
        shutil.rmtree(scratch, ignore_errors=True)
    benchmarks = []
    for (size, program), measured in sorted(times.items()):
        name = "%s/%s/manual_time" % ("launchingQuillery" if program == "quillery" else "launchingSciTE", size)
        benchmark = {"run_name": name, "run_type": "aggregate", "aggregate_name": "median",
                     "real_time": statistics.median(measured) * 1000, "time_unit": "ms",
                     "runs_ms": [round(value * 1000, 1) for value in measured]}
        if program == "quillery":
            # Each round's two launches ran close together, under the same load: the
            # median of their ratios is not moved by a load that comes and goes.
            ratios = [own / scite for own, scite in zip(measured, times[(size, "scite")])]
            benchmark["ratio_of_rounds"] = statistics.median(ratios)
        benchmarks.append(benchmark)
    with open(output, "w") as file:
        json.dump({"benchmarks": benchmarks}, file, indent=2)
    for benchmark in benchmarks:
        print("%-45s %8.1f ms  %s" % (benchmark["run_name"], benchmark["real_time"], benchmark["runs_ms"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
