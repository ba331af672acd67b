#!/usr/bin/env bash
# A played session: two real clients against one development world, each
# signing in through the account service's quick login as its own guest,
# creating its own role and entering the map:
#   played_session.sh DEVSERVER CLIENT DATA_ROOT MAIN_INPUT SETTINGS SHOT_DIR
# The second player (B) enters first, opens the chat on its world tab and
# waits; the first (A) then follows the main job's script (MAIN_INPUT) up to
# its fight: the attack button runs A to the selected wolf, whose health the
# world takes down hit by hit to its death, and the world pays the kill's
# experience. A then opens the chat and says a line on the world channel.
# Checked: both clients end with status 0 and no failed script command;
# the world made two roles with their own ids for two accounts; A's wolf
# lost health with each hit down to 0, died in A's client and paid A its
# experience (the stats record's rise); B's client got A's line signed with
# A's role name. Screenshots in SHOT_DIR: the kill (a-kill.png), A's chat
# (a-chat.png) and B's (b-chat.png).
# Bounded by frames: each client stops after its frame limit, or 45 frames
# after its script's last command.
set -uo pipefail
devserver=$1 client=$2 data=$3 main_input=$4 settings=$5 shots=$6
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

fail() {
  echo "$1"
  echo "--- game server:"; cat "$work/game.log"
  echo "--- client A:"; grep -v 'update: file' "$work/a.err"
  echo "--- client B:"; grep -v 'update: file' "$work/b.err"
  exit 1
}

start_main_job_servers "$data" "$settings"
mkdir -p "$shots" "$work/a" "$work/b"
rm -f "$shots/a-kill.png" "$shots/a-chat.png" "$shots/b-chat.png"
line="今晚一起打狼"

# The main job's sign-in up to the map entry, and (for A) on to the end of
# its fight with the wolf.
sed '/ wait-log [0-9]* main scene: entered map$/q' "$main_input" > "$work/b.input"
sed '/ mark step main-scene$/,$d' "$main_input" > "$work/a.input"
grep -q 'wait-log 900 actor: monster' "$work/a.input" || fail "the main job's script has no fight before its quest"
# The chat bar at the bottom opens the chat window; its world tab (世界),
# the input field, the typed line and 发送.
cat >> "$work/b.input" <<EOF
417 wait-log 900 model in for 1·3002
440 tap 550 20
480 tap 860 507
500 wait-log 9000 $line
530 screenshot $shots/b-chat.png
EOF
cat >> "$work/a.input" <<EOF
470 screenshot $shots/a-kill.png
480 tap 550 20
520 tap 860 507
540 tap 510 95
560 type $line
570 key Return
580 tap 940 95
590 wait-log 300 $line
620 screenshot $shots/a-chat.png
EOF

run_client() {  # NAME FRAMES
  "$client" --renderer gl --frames "$2" --data "$work/$1" --resources "http://127.0.0.1:$res_port/res" --update \
            --account "http://127.0.0.1:$acc_port" --server "$lists" --input "$work/$1.input" \
            > "$work/$1.out" 2> "$work/$1.err"
}

run_client b 12000 &
b_pid=$!
# A starts once B stands on the map (bounded: B's own frame limit ends it).
for _ in $(seq 1 4800); do
  grep -q 'main scene: entered map' "$work/b.err" 2>/dev/null && break
  kill -0 "$b_pid" 2>/dev/null || break
  sleep 0.25
done
grep -q 'main scene: entered map' "$work/b.err" || { wait "$b_pid"; fail "client B did not enter the map"; }
run_client a 4000
a_rc=$?
wait "$b_pid"
b_rc=$?
[ "$a_rc" = 0 ] || fail "client A exit status $a_rc, expected 0"
[ "$b_rc" = 0 ] || fail "client B exit status $b_rc, expected 0"
for who in a b; do
  if grep -q 'input script line' "$work/$who.err"; then
    fail "client $(echo $who | tr ab AB)'s script failed: $(grep 'input script line' "$work/$who.err")"
  fi
done

# Two accounts, two roles with their own ids: B's first, then A's.
made=$(grep -cE "^world: role 1000[12] '[^']+' made" "$work/game.log")
[ "$made" = 2 ] || fail "expected two roles made, found $made"
a_id=10002
a_name=$(sed -n "s/^world: role $a_id '\([^']*\)' made.*/\1/p" "$work/game.log")
[ -n "$a_name" ] || fail "no name for A's role $a_id"
accounts=$(grep -c 'login request (.*account given)' "$work/game.log")
[ "$accounts" -ge 2 ] || fail "expected a login of each account, found $accounts"

# A's fight: each hit takes the wolf's health down, to 0; it dies in A's
# client and A gains the kill's experience on top of the session's.
wolf=$(sed -n "s/^world: monster \(3000[0-9]\) (灰狼) killed by role $a_id$/\1/p" "$work/game.log" | head -n 1)
[ -n "$wolf" ] || fail "the world logged no wolf killed by A"
healths=$(sed -n "s/^world: role $a_id hits $wolf for [0-9]*: health \([0-9]*\)$/\1/p" "$work/game.log")
[ "$(echo "$healths" | tail -n 1)" = 0 ] || fail "the wolf's health did not reach 0: $healths"
[ "$(echo "$healths" | sort -nru | tr '\n' ' ')" = "$(echo "$healths" | tr '\n' ' ')" ] ||
  fail "the wolf's health did not fall with each hit: $healths"
[ "$(echo "$healths" | wc -l)" -ge 2 ] || fail "the wolf fell at its first hit: $healths"
grep -q "actor: monster $wolf died" "$work/a.err" || fail "client A did not see wolf $wolf die"
gain=$(sed -n "s/^world: role $a_id gains \([0-9]*\) experience.*/\1/p" "$work/game.log" | head -n 1)
[ -n "$gain" ] || fail "the world paid A no experience"
before=$(grep -oE 'own character: stats record, level [0-9]+, experience [0-9]+' "$work/a.err" | sed -n '$!p' |
         tail -n 1 | awk '{print $NF}')
after=$(grep -oE 'own character: stats record, level [0-9]+, experience [0-9]+' "$work/a.err" | tail -n 1 |
        awk '{print $NF}')
[ -n "$before" ] && [ "$after" = $((before + gain)) ] ||
  fail "A's experience went from '$before' to '$after', expected a rise of $gain"
died_at=$(grep -n -m 1 "actor: monster $wolf died" "$work/a.err" | cut -d: -f1)
rose_at=$(grep -n -m 1 "stats record, level [0-9]*, experience $after" "$work/a.err" | cut -d: -f1)
[ "$died_at" -lt "$rose_at" ] || fail "A's experience rose (line $rose_at) before the wolf died (line $died_at)"

# The chat: B's client got A's line on the world channel, signed with A's name.
grep -qF "chat: a line on channel 1 from $a_name: $line" "$work/b.err" ||
  fail "client B did not get A's line signed '$a_name': $(grep 'chat: a line' "$work/b.err")"
grep -qF "chat: a line on channel 1 from $a_name: $line" "$work/a.err" || fail "client A did not get its own line back"
for shot in a-kill a-chat b-chat; do
  [ -s "$shots/$shot.png" ] || fail "no screenshot $shots/$shot.png"
done
echo "played session: A ($a_name) killed wolf $wolf for $gain experience; B read A's line"
