#!/usr/bin/env bash
# One part of the window tour against the development world:
#   tour_test.sh REPO BIN DATA_ROOT OUT K/N
# Runs scripts/tour.sh --part K/N and fails when it fails (a window of the
# part that did not open, sent none of its requests, shows no row, or shows
# what a player would see as wrong: the tour's own checks), then checks its
# machinery: the index lists every window of the part with its result, the
# contact sheet is a PNG, part 1 has the main job's steps with their
# screenshots, and every window the world answers (the list below) is ok.
set -uo pipefail
repo=$1 bin=$2 data=$3 out=$4 part=$5
# Windows the tour opens by their paths today (taps, or a developer command
# where a message of the server opens the window), with the requests they
# send and the rows of the world's answers.
answered=(PagedWindow52 Module78Window Module84Window Module85Window Module03Window Module05Window Module06Window
          Module16Window Module20Window Module27Window Module41Window Module42Window Module53Window Module75Window
          Module22SixthWindow Module22SeventhWindow Module22EighthWindow Module22NinthWindow Module22TenthWindow
          Module22TwelfthWindow Module53FourthWindow Module53FifthWindow Module53SeventhWindow Module52Window
          Module22EleventhWindow Module22ThirdWindow Module46Window ExternalLinkWindow Module21Window
          InstanceChoiceWindow Module56Window Module85SecondWindow Module12Window Module22SecondWindow
          Module29Window Module33Window Module33SecondWindow Module34Window Module73DataPopup Module28Window RequestHubWindow
          Module94WindowB Module73ItemPopup Module51Window Module65Window)

cd "$repo" || exit 1
scripts/tour.sh --no-build --bin "$bin" --data "$data" --out "$out" --part "$part" > "$out.stdout" 2>&1
rc=$?
fail() { echo "$1"; echo "--- tour (status $rc):"; cat "$out.stdout"; echo "--- index:"; cat "$out/index.md" 2>/dev/null; exit 1; }
[ "$rc" = 0 ] || fail "tour status $rc"
[ -f "$out/index.md" ] || fail "no index"
[ "$(head -c 8 "$out/contact.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no contact sheet"
k=${part%/*}
if [ "$k" = 1 ]; then
  for step in sign-in server-list role-creation loading main-scene talk bag; do
    grep -q "^| $step | .* | \[$step.png\]($step.png) |$" "$out/index.md" || fail "main job step $step missing"
  done
  grep -q 'registered, but neither' "$out/index.md" && fail "a registered window is not in the tour's table"
fi
# Every window of the part has its row, with the taps that opened it.
mapfile -t toured < <(python3 - "$repo/scripts/tour/windows.txt" "$part" <<'PY'
import sys
sys.path.insert(0, sys.argv[1].rsplit("/", 1)[0])
import tour
windows, _ = tour.read_table(sys.argv[1])
for w in tour.in_part(windows, sys.argv[2]):
    print(w["name"])
PY
)
for w in "${toured[@]}"; do
  grep -qE "^\| (\[$w\]\($w\.png\)|$w) \| taps on " "$out/index.md" || fail "no row for $w"
done
for w in "${answered[@]}"; do
  if printf '%s\n' "${toured[@]}" | grep -qx "$w"; then
    grep -qE "^\| \[$w\]\($w\.png\) \| .* \| ok \|$" "$out/index.md" || fail "$w is not ok"
  fi
done
echo "tour part $part: ${#toured[@]} window(s), status $rc"
