#!/usr/bin/env python3
"""Sums up a CTest JUnit report: the slowest tests, then the counts.

    scripts/test_summary.py REPORT.xml SECONDS [N]

SECONDS is the whole run's time so far (setup, checks, build and tests), N
how many of the slowest tests to list (default 10). The last line is the
plain count ("test: P passed, F failed", with ", S skipped" where any were),
so that the run's output ends with its result. Status 2 for bad arguments or
an unreadable report.
"""
import sys
import xml.etree.ElementTree as ElementTree


def main(argv):
    if len(argv) not in (3, 4) or not all(a.isdigit() for a in argv[2:]):
        print("test_summary: usage: test_summary.py REPORT.xml SECONDS [N]", file=sys.stderr)
        return 2
    total = int(argv[2])
    count = int(argv[3]) if len(argv) == 4 else 10
    try:
        root = ElementTree.parse(argv[1]).getroot()
    except (OSError, ElementTree.ParseError) as error:
        print(f"test_summary: cannot read {argv[1]}: {error}", file=sys.stderr)
        return 2
    times, passed, failed, skipped = [], 0, 0, 0
    for case in root.iter("testcase"):
        if case.find("failure") is not None or case.find("error") is not None or case.get("status") == "fail":
            failed += 1
        elif case.find("skipped") is not None or case.get("status") in ("notrun", "disabled"):
            skipped += 1
        else:
            passed += 1
        try:
            times.append((float(case.get("time", "0")), case.get("name", "?").split("  #")[0]))
        except ValueError:
            pass
    times.sort(reverse=True)
    print(f"test: the {min(count, len(times))} slowest of {len(times)} tests")
    for seconds, name in times[:count]:
        print(f"  {seconds:8.1f} s  {name}")
    print(f"test: total time {total // 60} min {total % 60} s (setup, checks, build and tests)")
    line = f"test: {passed} passed, {failed} failed"
    if skipped:
        line += f", {skipped} skipped"
    print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
