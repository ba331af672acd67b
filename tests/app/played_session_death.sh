#!/usr/bin/env bash
# A played session of a fight the character loses, its death and its
# revivals: one client against the development world.
#   played_session_death.sh [--signed-in-dead] DEVSERVER CLIENT DATA_ROOT MAIN_INPUT SETTINGS SHOT_DIR
# The player signs in as a guest (the main job's sign-in, MAIN_INPUT up to
# the map entry), walks from the village entry south-west to the king of
# the mountain spirits (山魈王, aggressive, far stronger than the role),
# selects it with the red button and attacks it (the attack button). The
# monster strikes back and the character falls; the revive popup names the
# killer and offers 原地复活 (one of the role's two free revivals: 免费2)
# and 回城复活. 原地复活 stands the character up where it fell, where the
# monster strikes it down again; 回城复活 then brings it back at the village
# entry with its whole health.
# Checked: the client ends with status 0 and no failed script command; the
# world's strikes took the role's health down to 0 twice, the character
# fought back, the client saw its own death twice and the popup of the
# map; the first revival was a free one in place, the second put the
# character at the village entry (400, 800) with its whole health, in the
# client too.
# Screenshots in SHOT_DIR: the fall with the popup (death.png), the second
# fall with the popup's one free revival left (death-again.png) and the
# character standing at the entry afterwards (revived.png).
# --signed-in-dead: struck down once, the client ends; the same saved
# guest signs in again (no role creation) and enters the map still dead:
# the revive popup names the killer again and offers 回城复活, which brings
# the character back at the village entry with its whole health (shot:
# signed-in-dead.png, the popup over the map).
# Bounded by frames: the client stops after its frame limit, or 45 frames
# after its script's last command.
set -uo pipefail
mode=${1:-}
case "$mode" in
  --signed-in-dead) shift ;;
  *) mode= ;;
esac
devserver=$1 client=$2 data=$3 main_input=$4 settings=$5 shots=$6
# The client's frames and the game server's timers run on the real clock:
# the monster's strikes and the revive popup's 15-second countdown run in
# real time while a loaded machine draws the client's frames slowly, and at
# a faster clock a slow client was struck down before it fought back, or the
# countdown revived it before the popup could be tapped.
clock_rate=${clock_rate:-1}
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

fail() {
  echo "$1"
  echo "--- game server:"; cat "$work/game.log"
  echo "--- client:"; grep -v 'update: file' "$work/a.err"
  exit 1
}

start_main_job_servers "$data" "$settings"
mkdir -p "$shots"
rm -f "$shots/death.png" "$shots/death-again.png" "$shots/revived.png"

# Input lines "DELTA COMMAND": each command DELTA frames after the one before,
# the first DELTA frames after FRAME.
from_frame() { awk -v f="$1" '/^[[:space:]]*(#|$)/ {next} {f += $1; $1 = f; print}'; }

sed '/ wait-log [0-9]* main scene: entered map$/q' "$main_input" > "$work/a.input"
grep -q 'main scene: entered map$' "$work/a.input" || fail "the main job's script has no map entry"
last=$(grep -vE '^\s*(#|$)' "$work/a.input" | tail -n 1)

# On the map: a tap on the ground at the bottom left walks the character
# from the entry (400, 800) to about (320, 1080), in the monster's reach; the red
# button selects the nearest monster, the attack button fights it, and the
# monster strikes it down. Each revive popup's buttons by their names.
from_frame "${last%% *}" >> "$work/a.input" <<EOF
60 tap 300 190
120 tap 1095 295
20 tap 1056 92
1 wait-log 900 own character: struck down
1 wait-log 300 revive popup:
EOF
run_client() {  # INPUT
  "$client" --renderer gl --clock-rate "$clock_rate" --frames 5000 --data "$work/a" \
            --resources "http://127.0.0.1:$res_port/res" --update --account "http://127.0.0.1:$acc_port" \
            --server "$lists" --input "$1" > "$work/a.out" 2> "$work/a.err"
}

if [ "$mode" = --signed-in-dead ]; then
  rm -f "$shots/signed-in-dead.png"
  run_client "$work/a.input"
  rc=$?
  [ "$rc" = 0 ] || fail "client exit status $rc, expected 0"
  grep -q 'input script line' "$work/a.err" && fail "the client's script failed: $(grep 'input script line' "$work/a.err")"
  # The saved guest again, up to its 进入游戏 (the role is there: no role
  # creation), then the map: the popup of the death it still lies in.
  sed '/ tap 568 110$/q' "$main_input" > "$work/b.input"
  last=$(grep -vE '^\s*(#|$)' "$work/b.input" | tail -n 1)
  from_frame "${last%% *}" >> "$work/b.input" <<EOF
1 wait-log 3000 main scene: entered map
1 wait-for 600 RevivePoint
1 screenshot $shots/signed-in-dead.png
1 tap-on RevivePoint
1 wait-log 300 own character: revived at (400, 800)
EOF
  mv "$work/a.err" "$work/a-first.err"
  run_client "$work/b.input"
  rc=$?
  [ "$rc" = 0 ] || fail "the second sign-in's client exit status $rc, expected 0"
  grep -q 'input script line' "$work/a.err" &&
    fail "the second sign-in's script failed: $(grep 'input script line' "$work/a.err")"
  id=$(sed -n "s/^world: role \([0-9]*\) '.*' made.*/\1/p" "$work/game.log" | head -n 1)
  [ -n "$id" ] || fail "the world made no role"
  [ "$(grep -c "^world: role $id entered the map$" "$work/game.log")" = 2 ] || fail "the role did not enter twice"
  grep -q 'own character: struck down' "$work/a.err" || fail "the second sign-in did not find the character dead"
  grep -q "^world: role $id revives at the revive point: health 3600$" "$work/game.log" ||
    fail "no revival at the revive point after the second sign-in"
  [ -s "$shots/signed-in-dead.png" ] || fail "no screenshot $shots/signed-in-dead.png"
  echo "played session: signed in again still dead; the popup named 山魈王 and 回城复活 brought the character back"
  exit 0
fi
# Revived in place (a free revival), struck down again, then revived at the
# village entry.
last=$(grep -vE '^\s*(#|$)' "$work/a.input" | tail -n 1)
from_frame "${last%% *}" >> "$work/a.input" <<EOF
40 screenshot $shots/death.png
1 wait-for 300 ReviveHere
1 tap-on ReviveHere
1 wait-log 300 own character: revived at
1 wait-log 900 own character: struck down
1 wait-log 300 revive popup:
40 screenshot $shots/death-again.png
1 wait-for 300 RevivePoint
1 tap-on RevivePoint
1 wait-log 300 own character: revived at (400, 800)
60 screenshot $shots/revived.png
EOF

run_client "$work/a.input"
rc=$?
[ "$rc" = 0 ] || fail "client exit status $rc, expected 0"
grep -q 'input script line' "$work/a.err" && fail "the client's script failed: $(grep 'input script line' "$work/a.err")"

# The world: the monster's strikes took the health down to 0, twice; a
# free revival in place, then the revival at the revive point, each with
# the whole health.
id=$(sed -n "s/^world: role \([0-9]*\) '.*' made.*/\1/p" "$work/game.log" | head -n 1)
[ -n "$id" ] || fail "the world made no role"
healths=$(sed -n "s/^world: monster 30004 (山魈王) strikes role $id for [0-9]*: health \([0-9]*\)$/\1/p" "$work/game.log" |
          tr '\n' ' ')
[ "$(echo "$healths" | grep -o '\b0\b' | wc -l)" = 2 ] || fail "the monster's strikes took the health '$healths', not twice to 0"
grep -q "^world: role $id hits 30004 for " "$work/game.log" || fail "the character never fought back"
[ "$(grep -c "^world: role $id killed by monster 30004 (山魈王)$" "$work/game.log")" = 2 ] || fail "the world saw no two deaths"
grep -q "^world: role $id uses a free revival (1 of 2)$" "$work/game.log" || fail "no free revival"
grep -q "^world: role $id revives in place: health 3600$" "$work/game.log" || fail "no revival in place"
grep -q "^world: role $id revives at the revive point: health 3600$" "$work/game.log" || fail "no revival at the revive point"
# The client: its own two deaths, the popup naming the killer's kind of
# death (mode 3 of the development map, 15 seconds), the revivals, and
# its own health back at the whole.
[ "$(grep -c 'own character: struck down' "$work/a.err")" -ge 2 ] || fail "the client did not see its death twice"
grep -q 'revive popup: 15 seconds, mode 3' "$work/a.err" || fail "no revive popup of the map"
grep -q 'own character: revived at (400, 800)' "$work/a.err" || fail "the client did not stand at the entry"
for shot in death death-again revived; do
  [ -s "$shots/$shot.png" ] || fail "no screenshot $shots/$shot.png"
done
echo "played session: struck down by 山魈王 twice, revived in place (free) and at the village entry"
