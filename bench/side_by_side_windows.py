# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows part of side_by_side.py: polyreg and multireg against a bare
QLabel, from exec to the window's mapping and to its last change of pixels,
on an Xvfb screen of its own (1366 x 768) with no window manager."""

import os
import random
import shutil
import statistics
import subprocess
import time

WIDTH, HEIGHT = 1366, 768
SETTLED_SECONDS = 1.5  # no change for this long: the window has settled
GIVE_UP_SECONDS = 15


def run(build, scratch, nist, rounds, print_rows, number):
    try:
        from Xlib import X, display
    except ImportError:
        print("\nnote: no python3-xlib (run with Debian's /usr/bin/python3); windows left out")
        return
    if shutil.which("Xvfb") is None:
        print("\nnote: no Xvfb (Debian's xvfb); windows left out")
        return
    server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                               "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
    try:
        screen = connect(display, f":{number}")
        root = screen.screen().root
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        env = dict(os.environ, DISPLAY=f":{number}", QT_QPA_PLATFORM="xcb")
        points = os.path.join(scratch, "points100.dat")
        write_points(points)
        label = [os.path.join(build, "bench", "bench_label")]
        cases = []
        for program, data in (("polyreg", points), ("multireg", os.path.join(nist, "Longley.txt"))):
            path = os.path.join(build, program, "windows", program)
            cases.append((f"{program} / QLabel", [path], label))
            cases.append((f"{program} with a file / QLabel", [path, os.path.abspath(data)], label))
        maps, paints = measure_rounds(cases, rounds, lambda argv: settle(screen, root, X, argv, env))
        print_rows("Windows: exec to the window's mapping", maps)
        print_rows("Windows: exec to the last change of pixels", paints)
    finally:
        server.terminate()
        server.wait()


def connect(display, name):
    for _ in range(100):
        try:
            return display.Display(name)
        except Exception:
            time.sleep(0.05)
    raise SystemExit(f"Xvfb on {name} did not start")


def write_points(path):
    rng = random.Random(3)
    with open(path, "w") as out:
        for i in range(100):
            x = 1700000000 + 3600 * i
            out.write(f"{x} {20 + 0.01 * i - 1e-4 * i * i + rng.gauss(0, 0.05):.6f}\r\n")


def measure_rounds(cases, rounds, measure):
    times = {label: ([], [], [], []) for label, _, _ in cases}
    for r in range(rounds):
        for label, a, b in cases:
            order = [(0, a), (1, b)] if r % 2 == 0 else [(1, b), (0, a)]
            for index, argv in order:
                mapped, painted = measure(argv)
                times[label][index].append(mapped)
                times[label][2 + index].append(painted)
    maps, paints = [], []
    for label, _, _ in cases:
        am, bm, ap, bp = times[label]
        maps.append(row(label, am, bm))
        paints.append(row(label, ap, bp))
    return maps, paints


def row(label, a, b):
    return (label, min(a), statistics.median(a), min(b), statistics.median(b),
            statistics.median([x / y for x, y in zip(a, b)]),
            statistics.median([x - y for x, y in zip(a, b)]))


def settle(screen, root, X, argv, env):
    """Seconds from exec to the first window mapped, and to the last change of
    the screen's pixels other than a text cursor's blinking."""
    drain(screen)
    # The screen before the program starts: a window painted before the
    # first look after its mapping is a change too.
    before = grab(root, X)
    start = time.perf_counter()
    child = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped = wait_for_map(screen, X, start) - start
        last_change = start + mapped
        while time.perf_counter() - last_change < SETTLED_SECONDS:
            if time.perf_counter() - start > GIVE_UP_SECONDS:
                break
            now_image = grab(root, X)
            if not blink_only(before, now_image):
                last_change = time.perf_counter()
            before = now_image
        return mapped, last_change - start
    finally:
        child.kill()
        child.wait()
        drain(screen)


def drain(screen):
    screen.sync()
    while screen.pending_events():
        screen.next_event()


def wait_for_map(screen, X, start):
    while time.perf_counter() - start < GIVE_UP_SECONDS:
        while screen.pending_events():
            event = screen.next_event()
            if event.type == X.MapNotify:
                return time.perf_counter()
        time.sleep(0.001)
    raise SystemExit("no window was mapped")


def grab(root, X):
    image = root.get_image(0, 0, WIDTH, HEIGHT, X.ZPixmap, 0xFFFFFFFF)
    stride = len(image.data) // HEIGHT
    return [image.data[y * stride:(y + 1) * stride] for y in range(HEIGHT)]


def blink_only(before, after):
    """A change of a few rows within a few pixels: a text cursor blinking."""
    changed = [y for y in range(HEIGHT) if before[y] != after[y]]
    if not changed:
        return True
    if len(changed) > 32:
        return False
    for y in changed:
        a, b = before[y], after[y]
        first = next(i for i in range(len(a)) if a[i] != b[i])
        last = next(i for i in range(len(a) - 1, -1, -1) if a[i] != b[i])
        if last - first > 16:
            return False
    return True
