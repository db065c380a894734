#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each program against its anchor, side by side, in one run.

    bench/side_by_side.py [--build DIR] [--rounds N] [--only NAME,...]
                          [--check-mib N] [--before DIR] [--display N]

Every pair runs in turns within each round (the order swapped every other
round), so that both sides meet the same load; the table gives each side's
min and median, and the medians of the rounds' ratios A / B and differences
A - B:

    hello     regfit poly and --version against a C++ hello world built with
              the project's (Debian's) flags, and regfit poly against the
              same hello built plain (c++ -O2, no hardening)
    gnuplot   regfit poly against gnuplot's fit of the same parabola
    check     regfit check against cat, on a file written in 1 MiB blocks
              and on one written a line per write (the page cache keeps the
              second kind in small pieces)
    calibrate regfit predict poly --inverse on 100 points of 64-character
              numbers at degree 5, per calibrated value, against hello
    statistics
              regfit multi --json against the plain regfit multi, 50 rows of
              20 inputs, numbers of 6 digits and of 64 characters: what the
              exact statistics add
    diagnostics
              regfit multi --json --diagnostics against regfit multi --json,
              50 rows of 20 inputs, 6-digit numbers: what the diagnostics add
    windows   polyreg and multireg against a bare QLabel window: the time
              from exec to the window's mapping and to its last change of
              pixels, empty and with a 100-point file (needs Xvfb and
              python3-xlib; run with Debian's /usr/bin/python3)

--before DIR also runs every regfit pair with the regfit of another build
(DIR/cli/regfit, an earlier version), in the same rounds, for the figures
before and after a change.

Reports go to a folder in /dev/shm. Not a test: run it by hand after a build
with the benchmarks (cmake --build build). The machines are shared: quote the
ratios, not single times.
"""

import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NIST = os.path.join(os.path.dirname(ROOT), "shared", "nist")


def run_once(argv, cwd):
    """Wall seconds of one run, its output thrown away; fails loudly."""
    start = time.perf_counter()
    done = subprocess.run(argv, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seconds = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"{' '.join(argv)} failed ({done.returncode}): {done.stderr.decode()[:300]}")
    return seconds


def interleave(pairs, rounds, measure):
    """pairs: (label, a, b); measure(side) -> seconds. Rows of the table."""
    rows = []
    times = {label: ([], []) for label, _, _ in pairs}
    for r in range(rounds):
        for label, a, b in pairs:
            order = [(0, a), (1, b)] if r % 2 == 0 else [(1, b), (0, a)]
            for index, side in order:
                times[label][index].append(measure(side))
    for label, _, _ in pairs:
        a, b = times[label]
        ratios = [x / y for x, y in zip(a, b)]
        differences = [x - y for x, y in zip(a, b)]
        rows.append((label, min(a), statistics.median(a), min(b), statistics.median(b),
                     statistics.median(ratios), statistics.median(differences)))
    return rows


def print_rows(title, rows, unit=1000, suffix="ms"):
    print(f"\n{title}\n")
    print(f"| pair A / B | A min | A median | B min | B median | median ratio | "
          f"median A - B |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for label, amin, amed, bmin, bmed, ratio, difference in rows:
        print(f"| {label} | {amin * unit:.2f} {suffix} | {amed * unit:.2f} {suffix} | "
              f"{bmin * unit:.2f} {suffix} | {bmed * unit:.2f} {suffix} | {ratio:.2f} | "
              f"{difference * unit:.2f} {suffix} |")


def command_pairs(args, build, scratch):
    regfit = os.path.join(build, "cli", "regfit")
    hello = os.path.join(build, "bench", "bench_hello")
    pontius = os.path.join(NIST, "Pontius.txt")
    poly = [regfit, "poly", "--degree", "2", "--out-dir", scratch, pontius]
    pairs = []
    if "hello" in args.only:
        pairs += [("`regfit poly --degree 2` Pontius / hello", poly, [hello]),
                  ("`regfit --version` / hello", [regfit, "--version"], [hello])]
        plain = os.path.join(scratch, "hello-plain")
        subprocess.run(["c++", "-O2", "-o", plain, os.path.join(ROOT, "bench", "bench_hello.cpp")],
                       check=True)
        pairs.append(("`regfit poly --degree 2` Pontius / hello built plain", poly, [plain]))
    if "gnuplot" in args.only:
        gnuplot = shutil.which("gnuplot")
        if gnuplot is None:
            print("note: no gnuplot (Debian's gnuplot-nox); the gnuplot pair is left out")
        else:
            fit = ("set fit quiet; set fit logfile '/dev/null'; f(x) = a + b*x + c*x**2; "
                   f"a = 1e-3; b = 7e-7; c = -3e-15; fit f(x) '{pontius}' via a, b, c")
            pairs.append(("`regfit poly --degree 2` / gnuplot `fit`", poly, [gnuplot, "-e", fit]))
    if "calibrate" in args.only:
        data = os.path.join(scratch, "long-numbers.dat")
        write_long_numbers(data)
        values = ["3.5", "10"]
        calibrate = [regfit, "predict", "poly", "--degree", "5", "--inverse", ",".join(values),
                     "--out-dir", scratch, data]
        pairs.append((f"`predict poly --inverse` {len(values)} values, 64-character numbers / hello",
                      calibrate, [hello]))
    inputs = ",".join(str(c) for c in range(2, 22))
    if "statistics" in args.only:
        for digits in (6, 64):
            table = os.path.join(scratch, f"rows50-inputs20-{digits}.dat")
            write_wide_table(table, digits)
            multi = [regfit, "multi", "--output", "1", "--inputs", inputs, "--out-dir", scratch,
                     table]
            pairs.append((f"`multi --json` / `multi`, 50 rows x 20 inputs, {digits} digits",
                          multi + ["--json"], multi))
    if "diagnostics" in args.only:
        table = os.path.join(scratch, "rows50-inputs20.dat")
        write_wide_table(table, 6)
        multi = [regfit, "multi", "--output", "1", "--inputs", inputs, "--out-dir", scratch,
                 "--json", table]
        pairs.append(("`multi --json --diagnostics` / `multi --json`, 50 rows x 20 inputs",
                      multi + ["--diagnostics"], multi))
    return pairs


def before_pairs(pairs, build, before):
    """The regfit pairs again with the regfit of the build before."""
    now = os.path.join(build, "cli", "regfit")
    then = os.path.join(os.path.abspath(before), "cli", "regfit")
    swap = lambda argv: [then if arg == now else arg for arg in argv]
    return [(f"before: {label}", swap(a), swap(b)) for label, a, b in pairs if a[0] == now]


def write_wide_table(path, digits):
    """50 rows of an output and 20 inputs about 100 to 999, numbers of 6
    digits (3 decimals) or of 64 characters (60 random decimals)."""
    rng = random.Random(35)
    with open(path, "w") as out:
        for _ in range(50):
            if digits == 6:
                row = (f"{rng.uniform(100, 999):.3f}" for _ in range(21))
            else:
                row = (f"{rng.randrange(100, 1000)}." +
                       "".join(rng.choice("0123456789") for _ in range(digits - 4))
                       for _ in range(21))
            out.write(" ".join(row) + "\n")


def write_long_numbers(path):
    """100 points of 64-character numbers, a noisy quintic through 0 .. 20."""
    rng = random.Random(5)
    with open(path, "w") as out:
        for i in range(100):
            x = i * 0.1 + rng.random() * 1e-3
            y = 2 + 0.8 * x - 0.05 * x * x + 1e-4 * x ** 3 + rng.gauss(0, 0.05)
            out.write(f"{x:.62f}"[:64] + " " + f"{y:.62f}"[:64] + "\r\n")


def check_pairs(args, build, scratch):
    regfit = os.path.join(build, "cli", "regfit")
    pairs = []
    for kind in ("blocks", "lines"):
        path = os.path.join(tempfile.gettempdir(), f"side-by-side-{os.getpid()}-{kind}.dat")
        write_check_file(path, args.check_mib, kind)
        with open(path, "rb") as f:  # into the page cache
            while f.read(1 << 20):
                pass
        pairs.append((f"`regfit check` / `cat`, {args.check_mib} MiB written in {kind}",
                      [regfit, "check", path], ["cat", path]))
    return pairs


def write_check_file(path, mib, kind):
    rng = random.Random(1)
    lines = []
    size = 0
    while size < 1 << 20:
        line = " ".join(f"{rng.randrange(-10000, 10000)}.{rng.randrange(1000)}" for _ in range(6))
        lines.append((line + "\r\n").encode("ascii"))
        size += len(lines[-1])
    pieces = [b"".join(lines)] if kind == "blocks" else lines
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    try:
        written = 0
        while written < mib << 20:
            for piece in pieces:
                written += os.write(fd, piece)
    finally:
        os.close(fd)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--before", help="a build of an earlier version to run beside")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--only",
                        default="hello,gnuplot,check,calibrate,statistics,diagnostics,windows")
    parser.add_argument("--check-mib", type=int, default=1024)
    # The windows' Xvfb screen; by default one of :90 to :98.
    parser.add_argument("--display", type=int, default=90 + os.getpid() % 9)
    args = parser.parse_args()
    args.only = set(args.only.split(","))
    build = os.path.abspath(args.build)
    scratch = tempfile.mkdtemp(prefix="side-by-side-", dir="/dev/shm")
    print(f"{processor()}, {os.cpu_count()} cores, load average {os.getloadavg()[0]:.1f}; "
          f"{args.rounds} rounds; {time.strftime('%Y-%m-%d')}")
    try:
        pairs = command_pairs(args, build, scratch)
        if args.before:
            pairs += before_pairs(pairs, build, args.before)
        if pairs:
            print_rows("Commands (wall time of the whole process)",
                       interleave(pairs, args.rounds, lambda argv: run_once(argv, scratch)))
        if "check" in args.only:
            pairs = check_pairs(args, build, scratch)
            print_rows("The character check, files in the page cache",
                       interleave(pairs, max(3, args.rounds // 2),
                                  lambda argv: run_once(argv, scratch)))
            for _, a, _ in pairs:
                os.remove(a[-1])
        if "windows" in args.only:
            import side_by_side_windows
            side_by_side_windows.run(build, scratch, NIST, max(3, args.rounds // 3), print_rows,
                                     args.display)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def processor():
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return "unknown processor"


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    main()
