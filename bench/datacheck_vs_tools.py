#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The character check against the plain tools, side by side on one file.

Writes a data file of valid lines (signed decimal numbers, CR LF), then runs
`cat`, `wc -l`, `grep` for any disallowed byte and `regfit check` on it in
turns, several rounds, and prints one table: wall time (min, median, max),
the median of each round's ratio to `cat` in that round, and peak memory.

    bench/datacheck_vs_tools.py [--size-mib N] [--runs N] [--folder DIR]
                                [--written blocks|lines|both] [--cold]
                                [--regfit PATH] [--keep]

The file is written in 1 MiB blocks, as a copy by dd would write it, or one
line per write, as a program logging its measurements would; the page cache
then holds the second kind in small pieces, which cost every reader more to
map and to copy. --written both (the default) measures one file of each kind
in turn. By default the file is read from the page cache (it is read once
before the first round). With --cold the file's cached pages are dropped before every
run, so that each command reads it from the disk. Each command is started
through GNU time (/usr/bin/time), which reports its peak memory. Not a test:
run it by hand, after building (./run test, or cmake --build build).
"""

import argparse
import os
import random
import shutil
import statistics
import sys
import tempfile
import time

BLOCK_BYTES = 1 << 20
GNU_TIME = "/usr/bin/time"


def data_block():
    """About 1 MiB of lines of six signed decimals, the same every time."""
    rng = random.Random(1)
    lines = []
    size = 0
    while size < BLOCK_BYTES:
        fields = [f"{rng.randrange(-10000, 10000)}.{rng.randrange(1000)}" for _ in range(6)]
        line = " ".join(fields) + "\r\n"
        lines.append(line)
        size += len(line)
    return "".join(lines).encode("ascii")


def write_data_file(path, mib, written_by):
    block = data_block()
    pieces = [block] if written_by == "blocks" else block.splitlines(keepends=True)
    written = 0
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    try:
        while written < mib * BLOCK_BYTES:
            for piece in pieces:
                written += os.write(fd, piece)
    finally:
        os.close(fd)
    return written


def drop_from_cache(path):
    fd = os.open(path, os.O_RDONLY)
    try:
        os.fsync(fd)
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
    finally:
        os.close(fd)


def read_into_cache(path):
    with open(path, "rb") as f:
        while f.read(BLOCK_BYTES):
            pass


def run_once(argv, env, stdout_path, memory_path):
    """Wall seconds and peak resident memory (MiB) of one run, and its answer.

    The peak a parent is told for its child includes the parent's own from
    before the exec; GNU time is small, where this script is not.
    """
    timed = [GNU_TIME, "-f", "%M", "-o", memory_path] + argv
    with open(stdout_path, "wb") as out:
        start = time.perf_counter()
        pid = os.posix_spawn(GNU_TIME, timed, env, file_actions=[(os.POSIX_SPAWN_DUP2, out.fileno(), 1)])
        _, status, _ = os.wait4(pid, 0)
        seconds = time.perf_counter() - start
    with open(stdout_path, "rb") as f:
        output = f.read(200).decode("ascii", "replace").strip()
    with open(memory_path) as f:
        peak_kib = int(f.read().split()[-1])
    answer = f"{output} (exit {os.waitstatus_to_exitcode(status)})".strip()
    return seconds, peak_kib / 1024, answer


def processor_name():
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return "unknown processor"


def commands(regfit, path):
    """(name, argv, output thrown away): cat copies to /dev/null, as a copy
    that is not kept would; the others' short answers go to a file, so that
    grep cannot take /dev/null as leave to stop at its first match."""
    return [
        ("cat FILE > /dev/null", ["cat", path], True),
        ("wc -l FILE", ["wc", "-l", path], False),
        ("LC_ALL=C grep -c '[^0-9 +.\\r-]' FILE", ["grep", "-c", "[^0-9 +.\r-]", path], False),
        ("regfit check FILE", [regfit, "check", path], False),
    ]


def measure(runs, rounds, cold, path, scratch):
    """Per command: wall times, ratios to cat in the same round, peak, answer."""
    env = dict(os.environ, LC_ALL="C")
    results = {name: {"walls": [], "ratios": [], "peak": 0.0, "answer": ""} for name, _, _ in runs}
    cat = runs[0][0]
    for round_number in range(rounds):
        # A different command goes first in each round.
        shift = round_number % len(runs)
        walls = {}
        for name, argv, to_null in runs[shift:] + runs[:shift]:
            if cold:
                drop_from_cache(path)
            stdout_path = os.devnull if to_null else scratch + ".out"
            seconds, peak, answer = run_once(argv, env, stdout_path, scratch + ".rss")
            walls[name] = seconds
            results[name]["peak"] = max(results[name]["peak"], peak)
            results[name]["answer"] = answer
        for name, seconds in walls.items():
            results[name]["walls"].append(seconds)
            results[name]["ratios"].append(seconds / walls[cat])
    return results


def print_table(results):
    print("| command | min | median | max | median ratio to cat | peak memory | answer |")
    print("|---|---:|---:|---:|---:|---:|---|")
    for name, r in results.items():
        w = r["walls"]
        print(f"| `{name}` | {min(w) * 1000:.0f} ms | {statistics.median(w) * 1000:.0f} ms | "
              f"{max(w) * 1000:.0f} ms | {statistics.median(r['ratios']):.2f} | "
              f"{r['peak']:.1f} MiB | {r['answer']} |")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--size-mib", type=int, default=1024, help="size of the data file (1024)")
    parser.add_argument("--runs", type=int, default=9, help="rounds of the four commands (9)")
    parser.add_argument("--folder", default=tempfile.gettempdir(), help="where to write the file")
    parser.add_argument("--written", choices=("blocks", "lines", "both"), default="both",
                        help="how the file is written (both)")
    parser.add_argument("--cold", action="store_true",
                        help="drop the file from the page cache before each run")
    parser.add_argument("--regfit", default=os.path.join(root, "build", "cli", "regfit"))
    parser.add_argument("--keep", action="store_true", help="leave the data file in place")
    args = parser.parse_args()

    for program in (args.regfit, GNU_TIME):
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} is missing (build regfit first; GNU time is Debian's package time)")
    needed = args.size_mib * BLOCK_BYTES + BLOCK_BYTES + (1 << 30)
    free = shutil.disk_usage(args.folder).free
    if free < needed:
        sys.exit(f"{args.folder} has {free >> 20} MiB free; the file and 1 GiB to spare need {needed >> 20} MiB")

    kinds = ("blocks", "lines") if args.written == "both" else (args.written,)
    print(f"{processor_name()}, {os.cpu_count()} cores; {args.size_mib} MiB file in "
          f"{args.folder}, {'read from the disk in every run' if args.cold else 'in the page cache'}; "
          f"{args.runs} rounds")
    for kind in kinds:
        print(f"\nwritten in {'1 MiB blocks' if kind == 'blocks' else 'one write per line'}:\n")
        print_table(measure_file(args, kind))


def measure_file(args, written_by):
    path = os.path.join(args.folder, f"datacheck-bench-{os.getpid()}-{written_by}.dat")
    scratch = os.path.join(tempfile.gettempdir(), f"datacheck-bench-{os.getpid()}")
    try:
        write_data_file(path, args.size_mib, written_by)
        if not args.cold:
            read_into_cache(path)
        return measure(commands(args.regfit, path), args.runs, args.cold, path, scratch)
    finally:
        leftovers = [scratch + ".out", scratch + ".rss"] + ([] if args.keep else [path])
        for leftover in leftovers:
            if os.path.exists(leftover):
                os.remove(leftover)

if __name__ == "__main__":
    main()
