#!/usr/bin/env python3
"""The main job's steps, listed once in scripts/run/main_job.txt.

  main_job.py --write [ROOT]     writes the list into README.md and the header
                                 of scripts/run.sh (between their markers)
  main_job.py --check [ROOT]     exit 1 when either shows another list
  main_job.py --log LOG [--steps FILE]
                                 exit 1 unless the client log LOG shows each
                                 step's line in the list's order

ROOT is the repository (the default: this script's). A step line is
"WHAT HAPPENS | LOG LINE"; the log line matches a part of a client log line,
"*" in it standing for any text. A step whose text begins with
"beside the sign-in:" comes after the step before it and is not ordered
against the steps after it.
"""

import os
import re
import sys
import textwrap

STEPS = os.path.join("scripts", "run", "main_job.txt")
BESIDE = "beside the sign-in:"

README = "README.md"
README_BEGIN = "<!-- the main job's steps: written from scripts/run/main_job.txt by scripts/main_job.py --write -->"
README_END = "<!-- end of the main job's steps -->"

RUN = os.path.join("scripts", "run.sh")
RUN_BEGIN = "# The main job's steps and the log line of each (scripts/run/main_job.txt):"
RUN_END = "# (end of the main job's steps)"


class StepsError(Exception):
    pass


def read_steps(path):
    """The steps as (text, log line, beside) in the file's order."""
    steps = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            what, sep, log = line.rpartition(" | ")
            if not sep or not what.strip() or not log.strip():
                raise StepsError(f"{path}:{number}: expected 'WHAT HAPPENS | LOG LINE', found '{line}'")
            steps.append((what.strip(), log.strip(), what.strip().startswith(BESIDE)))
    if not steps:
        raise StepsError(f"{path}: no steps")
    return steps


def readme_block(steps):
    lines = [README_BEGIN]
    for n, (what, log, _) in enumerate(steps, 1):
        lines.append(f"{n}. {what}: `{log}`")
    lines.append(README_END)
    return lines


def run_block(steps):
    lines = [RUN_BEGIN]
    for n, (what, log, _) in enumerate(steps, 1):
        first = f"#  {n:>2}. "
        wrapped = textwrap.wrap(what, width=78 - len(first))
        lines.append(first + wrapped[0])
        lines.extend("#      " + rest for rest in wrapped[1:])
        lines.append(f'#      "{log}"')
    lines.append(RUN_END)
    return lines


def replace_block(path, begin, end, block):
    """The file's lines with the block between its markers replaced, and
    whether they changed."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    try:
        first = lines.index(begin)
        last = lines.index(end, first)
    except ValueError:
        raise StepsError(f"{path}: no main job steps block (lines '{begin}' ... '{end}')") from None
    new = lines[:first] + block + lines[last + 1 :]
    return new, new != lines


def docs(root, write):
    steps = read_steps(os.path.join(root, STEPS))
    stale = []
    for name, begin, end, block in (
        (README, README_BEGIN, README_END, readme_block(steps)),
        (RUN, RUN_BEGIN, RUN_END, run_block(steps)),
    ):
        path = os.path.join(root, name)
        new, changed = replace_block(path, begin, end, block)
        if not changed:
            continue
        if write:
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(new))
        else:
            stale.append(name)
    for name in stale:
        print(f"main_job: {name} does not show the steps of {STEPS} (scripts/main_job.py --write)")
    return 1 if stale else 0


def pattern(log):
    return re.compile(".*".join(re.escape(part) for part in log.split("*")))


def first_match(lines, expression, start):
    for i in range(start, len(lines)):
        if expression.search(lines[i]):
            return i
    return -1


def check_log(steps, lines):
    """The first fault of the log against the steps (None: none)."""
    after_ordered = 0  # the line after the last ordered step's
    after_any = 0  # the line after the last step's, beside ones included
    for n, (what, log, beside) in enumerate(steps, 1):
        expression = pattern(log)
        start = max(after_ordered, after_any) if beside else after_ordered
        at = first_match(lines, expression, start)
        if at < 0:
            earlier = first_match(lines, expression, 0)
            if earlier >= 0:
                return (f"step {n} ('{log}') is on line {earlier + 1}, before the step before it "
                        f"(line {start})")
            return f"step {n} ('{log}': {what}) is not in the log"
        if beside:
            after_any = at + 1
        else:
            after_ordered = at + 1
            after_any = max(after_any, after_ordered)
    return None


def main(argv):
    if not argv or argv[0] in ("--help", "-h"):
        print(__doc__.strip())
        return 0 if argv else 2
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        if argv[0] in ("--write", "--check") and len(argv) <= 2:
            return docs(argv[1] if len(argv) == 2 else root, argv[0] == "--write")
        if argv[0] == "--log" and len(argv) in (2, 4) and (len(argv) == 2 or argv[2] == "--steps"):
            steps = read_steps(argv[3] if len(argv) == 4 else os.path.join(root, STEPS))
            with open(argv[1], encoding="utf-8", errors="replace") as f:
                fault = check_log(steps, f.read().split("\n"))
            if fault:
                print(f"main_job: {argv[1]}: {fault}")
                return 1
            return 0
    except (StepsError, OSError) as e:
        print(f"main_job: {e}")
        return 1
    print(f"main_job: unknown arguments {' '.join(argv)} (--write, --check, --log LOG, --help)", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
