#!/usr/bin/env python3
"""Parses the translation units of src/ once for every check that reads
the code as the compiler does, and keeps each check's facts where its own
run finds them.

    scripts/compiler_view.py [--build DIR] [--jobs N] [ROOT]

ROOT, DIR and N as for those checks (scripts/check_filled_state.py,
check_reach.py, check_unread_fields.py and check_text_placeholders.py):
each alone parses every unit itself, and nearly all of a check's time is
the parse; run first (as scripts/test.sh does), this parses each unit once
and lets every check walk it, so the checks that follow read their kept
facts and only merge them. A check whose facts are up to date is left
alone; what a check reports is the same either way.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import clang_units as units  # noqa: E402
import check_filled_state  # noqa: E402
import check_reach  # noqa: E402
import check_text_placeholders  # noqa: E402
import check_unread_fields  # noqa: E402

units.program = 'compiler_view'


def main(argv):
    root, build, jobs = units.tree_args(argv, 'usage: compiler_view.py [--build DIR] [--jobs N] [ROOT]', HERE)
    units.load_clang()
    # Each check's view as its run without options reads it.
    views = [check_filled_state.compiler_view(root, build),
             check_reach.compiler_view(root, build),
             check_unread_fields.compiler_view(root, build, check_unread_fields.unit_filter_for(root)),
             check_text_placeholders.compiler_view(root, build)]
    units.collect_views(root, build, jobs, views)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
