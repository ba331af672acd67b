#!/usr/bin/env python3
"""Where a Ninja build's time went, from its log (BUILD/.ninja_log, the
last run of each step) and its graph (ninja -t query):

  - the longest chain: from the step that ended last, back through the
    input each step waited for (the one of its inputs, looked up through
    phony targets, that ended last), with the time each step waited after
    that input ended (ready, but no job was free, or Ninja chose others);
  - the longest steps;
  - how many steps ran at once, in slices of the build's wall time;
  - the sum of the steps' durations against the wall time.

A step's duration is its wall time: on a loaded machine it is longer than
its CPU time. Measure a clean tree without the compiler cache:
    rm -rf build-test && CCACHE_DISABLE=1 JOBS=8 scripts/build.sh test
    python3 scripts/build_timeline.py build-test [--top N] [--slice SECONDS]
"""
import argparse
import os
import subprocess
import sys


def read_log(path):
    """Output -> (start, end) in ms of its last run; several outputs of
    one step share their times."""
    steps = {}
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 5:
                steps[fields[3]] = (int(fields[0]), int(fields[1]))
    return steps


class Graph:
    def __init__(self, build):
        self.build = build
        self.inputs = {}

    def of(self, node):
        if node not in self.inputs:
            run = subprocess.run(["ninja", "-C", self.build, "-t", "query", node], capture_output=True, text=True)
            found, reading = [], False
            for line in run.stdout.splitlines():
                if line.startswith("  input:"):
                    reading = True
                elif line.startswith("  outputs:"):
                    reading = False
                elif reading and line.startswith("    "):
                    found.append(line.strip().lstrip("|").strip())
            self.inputs[node] = found
        return self.inputs[node]


def blocker(graph, steps, node, seen):
    """(end, output) of the input of node that ended last."""
    best = (-1, None)
    for name in graph.of(node):
        if name in steps:
            candidate = (steps[name][1], name)
        elif name not in seen:
            seen.add(name)
            candidate = blocker(graph, steps, name, seen)
        else:
            continue
        best = max(best, candidate, key=lambda b: b[0])
    return best


def main():
    p = argparse.ArgumentParser(description="Where a Ninja build's time went.")
    p.add_argument("build")
    p.add_argument("--log", help="another copy of the build's .ninja_log")
    p.add_argument("--top", type=int, default=15)
    p.add_argument("--slice", type=float, default=20.0)
    a = p.parse_args()
    log = a.log or os.path.join(a.build, ".ninja_log")
    if not os.path.isfile(log):
        sys.exit("build_timeline: no Ninja log at " + log)
    steps = read_log(log)
    if not steps:
        sys.exit("build_timeline: " + log + " names no step")
    t0 = min(s for s, _ in steps.values())
    sec = lambda ms: (ms - t0) / 1000.0
    graph = Graph(a.build)
    chain = [max(steps, key=lambda o: steps[o][1])]
    while True:
        _, name = blocker(graph, steps, chain[-1], set())
        if name is None:
            break
        chain.append(name)
    print("the longest chain (start, end, duration, wait after the step before, in s):")
    before = None
    for name in reversed(chain):
        s, e = steps[name]
        wait = "" if before is None else "%6.1f" % ((s - before) / 1000.0)
        print("  %7.1f %7.1f %6.1f %6s  %s" % (sec(s), sec(e), (e - s) / 1000.0, wait, name))
        before = e
    runs = {}
    for name, times in steps.items():
        runs.setdefault(times, name)
    longest = sorted(runs.items(), key=lambda r: r[0][0] - r[0][1])
    print("the longest steps (duration, start .. end, in s):")
    for (s, e), name in longest[: a.top]:
        print("  %6.1f  %7.1f .. %7.1f  %s" % ((e - s) / 1000.0, sec(s), sec(e), name))
    end = max(e for _, e in runs)
    width = int(a.slice * 1000)
    print("steps running at once, a slice of %g s each:" % a.slice)
    for b in range(t0, end, width):
        busy = sum(max(0, min(e, b + width) - max(s, b)) for s, e in runs) / width
        print("  %7.1f  %4.1f  %s" % (sec(b), busy, "#" * int(round(busy * 4))))
    total = sum(e - s for s, e in runs) / 1000.0
    wall = (end - t0) / 1000.0
    print("%d steps: %.0f s of steps in %.0f s of wall time, %.1f at once on average" %
          (len(runs), total, wall, total / wall))


if __name__ == "__main__":
    main()
