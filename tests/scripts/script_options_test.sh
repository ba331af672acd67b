#!/usr/bin/env bash
# The three scripts a newcomer runs first (scripts/test.sh, scripts/run.sh,
# scripts/tour.sh) read their arguments before anything else: --help prints
# the header and exits 0; an unknown argument exits 2 with one line on the
# error output and nothing on the standard output (nothing installed or
# built).
#   script_options_test.sh REPOSITORY
set -uo pipefail
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for script in test run tour; do
  path=$repo/scripts/$script.sh
  first=$(sed -n 2p "$path" | sed 's/^# \{0,1\}//')
  bash "$path" --help > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" -eq 0 ] || fail "$script.sh --help: status $status"
  grep -qxF -- "$first" "$work/out" || fail "$script.sh --help: the header's first line is not printed"
  if grep -q '^#' "$work/out"; then fail "$script.sh --help: comment marks left in the header"; fi
  bash "$path" --no-such-option > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "$script.sh --no-such-option: status $status, not 2"
  [ "$(wc -l < "$work/err")" -eq 1 ] || fail "$script.sh --no-such-option: the error is not one line: $(cat "$work/err")"
  grep -q -- '--no-such-option' "$work/err" || fail "$script.sh --no-such-option: the error does not name it"
  [ ! -s "$work/out" ] || fail "$script.sh --no-such-option: it went on: $(head -3 "$work/out")"
done
[ "$failures" -eq 0 ] && echo "the scripts' options: ok"
exit $((failures > 0))
