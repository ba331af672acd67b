#!/usr/bin/env bash
# scripts/format.sh --check on a small repository: a formatted tree passes;
# each file that differs is named once (two in one batch of files, one in
# another, an untracked one too) and the check fails; nothing is rewritten.
#   format_check_test.sh FORMAT_SH CLANG_FORMAT_FILE
set -uo pipefail
format_sh=$(realpath "$1")
style=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" && git init -q . && mkdir -p scripts src/a tests
cp "$format_sh" scripts/format.sh && cp "$style" .clang-format
for i in $(seq 1 40); do printf 'int f%d() { return %d; }\n' "$i" "$i" > "src/a/f$i.cpp"; done
git add -A
fail=0
scripts/format.sh --check > out.txt 2>&1 || { echo "FAIL: a formatted tree was refused:"; cat out.txt; fail=1; }
printf 'int  g ( ){return 1 ;}\n' > src/a/f3.cpp
printf 'int  h ( ){return 2 ;}\n' > src/a/f5.cpp
printf 'int  k ( ){return 3 ;}\n' > src/a/f33.cpp
printf 'int  u ( ){return 4 ;}\n' > tests/new_test.cpp
cp src/a/f3.cpp before.cpp
if scripts/format.sh --check > out.txt 2>&1; then echo "FAIL: unformatted files passed"; fail=1; fi
for f in src/a/f3.cpp src/a/f5.cpp src/a/f33.cpp tests/new_test.cpp; do
  n=$(grep -c "format: $f is not formatted" out.txt)
  [ "$n" = 1 ] || { echo "FAIL: $f named $n times"; fail=1; }
done
n=$(grep -c "is not formatted" out.txt)
[ "$n" = 4 ] || { echo "FAIL: $n files named, 4 differ:"; cat out.txt; fail=1; }
cmp -s before.cpp src/a/f3.cpp || { echo "FAIL: the check rewrote a file"; fail=1; }
[ "$fail" = 0 ] && echo "format check: ok"
exit "$fail"
