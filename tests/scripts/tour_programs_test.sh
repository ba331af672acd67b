#!/usr/bin/env bash
# The window tour runs on the tree scripts/run.sh builds (scripts/tour.sh
# --no-build): every program the tour runs from its --bin folder is one
# that run.sh builds, and both build the one list of scripts/run/programs.sh.
#   tour_programs_test.sh REPOSITORY
set -uo pipefail
repo=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# shellcheck source=../../scripts/run/programs.sh
source "$repo/scripts/run/programs.sh"
mapfile -t used < <(grep -oE '"\$bin/[A-Za-z0-9_]+"' "$repo/scripts/tour.sh" | sed 's/.*\$bin\///; s/"$//' | sort -u)
[ "${#used[@]}" -gt 0 ] || fail "tour.sh runs no program from its --bin folder: the search is out of date"
for program in "${used[@]}"; do
  printf '%s\n' "${run_programs[@]}" | grep -qx "$program" || fail "tour.sh runs $program, which run.sh does not build"
done
for script in run tour; do
  grep -q 'scripts/build.sh run "${run_programs\[@\]}"' "$repo/scripts/$script.sh" ||
    fail "$script.sh does not build the programs of scripts/run/programs.sh"
done
[ "$failures" -eq 0 ] && echo "the tour's programs: ok"
exit $((failures > 0))
