#!/usr/bin/env bash
# Formats the project's C++ sources with .clang-format.
#   scripts/format.sh          rewrite every source in place (tracked or new)
#   scripts/format.sh --check  change nothing; list the files that differ and
#                              fail when there are any
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-fix}
case "$mode" in
  fix|--check) ;;
  *) echo "format.sh: unknown option '$mode' (--check or nothing)" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null || { echo "format.sh: clang-format is not installed (scripts/setup.sh)" >&2; exit 2; }

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
                                      'tools/*.cpp' 'tools/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "$mode" = fix ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 16 clang-format -i
  exit 0
fi
# Checked in parallel, a batch of files per clang-format run, which names
# each file that differs in its warnings; a batch that fails without naming
# one (a file it cannot read) is checked file by file. The files that differ
# come back on standard output.
mapfile -t bad < <(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 16 sh -c '
  if out=$(clang-format --dry-run --Werror "$@" 2>&1 >/dev/null); then exit 0; fi
  named=$(printf "%s\n" "$out" | sed -n "s/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p" | sort -u)
  if [ -n "$named" ]; then printf "%s\n" "$named"; exit 0; fi
  for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' format-check | sort -u)
if [ ${#bad[@]} -ne 0 ]; then
  for f in "${bad[@]}"; do echo "format: $f is not formatted (scripts/format.sh)"; done
  exit 1
fi
