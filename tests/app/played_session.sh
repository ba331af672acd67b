#!/usr/bin/env bash
# A played session: two real clients against one development world, each
# signing in through the account service's quick login as its own guest,
# creating its own role and entering the map:
#   played_session.sh DEVSERVER CLIENT DATA_ROOT MAIN_INPUT SETTINGS SHOT_DIR
# The second player (B) enters first, opens the chat on its world tab and
# waits; the first (A) then plays the main job's script (MAIN_INPUT), which
# ends with its fight: the attack button runs A to the selected wolf, whose
# health the world takes down hit by hit to its death, and the world pays
# the kill's experience. A then opens the chat and says a line on the
# world channel.
# Checked: both clients end with status 0 and no failed script command;
# each built the other's character, and B got its own power;
# the world made two roles with their own ids for two accounts; A's wolf
# lost health with each hit down to 0, died in A's client and paid A its
# experience (the stats record's rise), A's target frame showed that wolf
# and its share falling hit by hit; B saw A walk (A's path, passed on by
# the world); B's client got A's line signed with A's role name.
# Screenshots in SHOT_DIR: A's target frame after the first hit
# (a-fight.png), the kill (a-kill.png), B's view of A's walk (b-walk.png),
# A's chat (a-chat.png) and B's (b-chat.png).
# Bounded by frames: each client stops after its frame limit, or 45 frames
# after its script's last command.
#
#   played_session.sh --quests DEVSERVER CLIENT DATA_ROOT MAIN_INPUT SETTINGS SHOT_DIR
# One player follows the quest chain on from the main job's end: the chain's
# second quest (two wolves), which the main job's hand-in offered, taken
# through the quest row's talk and fought out by the automatic play (自动),
# handed in through the quest row's talk with the village head; the third
# (two of the wolves' stones: the main job's wolf's, picked up from its
# drop, and the second quest's reward's) taken and handed in; the fourth
# (one more wolf) taken, fought and handed in; the fifth (a talk) taken,
# then done by the next talk with the village head and handed in (a quest
# done while its talk is open is handed in by the same talk).
# Checked: each quest's progress and hand-in in the client's quest list, in
# the chain's order, each kill counted from a wolf the world saw killed,
# the rewards' experience and items arriving; a screenshot at the end.
#
#   played_session.sh --shop DEVSERVER CLIENT DATA_ROOT MAIN_INPUT SETTINGS SHOT_DIR
# One player, signed in with a role made as the second class (法师, its
# button on the role creation screen) and on the map, buys a sword in
# Module92's shop
# (its grocery tab, the first goods cell, 购买, the amount popup's confirm
# and the second 确定), opens the bag, sorts it (the sword closes up to slot
# 15), taps the sword, which puts it on, and opens the character window
# (Module78).
# Checked: the world made the role as the second class and the character
# window names that class; the wallet's third amount (铜钱, the price's
# currency) falls by the price in
# the client's own balances, the bag gains the sword, the weapon part wears
# it (the worn one back in the bag), the power rises, and the character
# window shows the new power; screenshots of the purchase (shop-bought.png) and of the equipped
# character (equipped.png).
#
#   played_session.sh --items DEVSERVER CLIENT DATA_ROOT MAIN_INPUT SETTINGS SHOT_DIR
# One player on the map sells, uses a gem and takes a piece off. In
# Module92's shop (the main screen's second group) its batch sale (批量出售)
# shows check boxes on the bag's items; two are ticked (the sword in slot 0
# and the four stones in slot 1) and 确认出售 sells them. In the bag (the
# main screen's bag entry) the third page's marked material (slot 40, 精铁)
# is tapped: Module21's use, which puts it on the mount; then the second page's
# gem (slot 32, 红宝石): the socket window (Module58) opens with it in its
# gem list. In the item
# window (道具, from the first group's 熔炼 window's bar) the worn wrist guard
# (part 4) is tapped and its detail's 卸下 takes it off.
# Checked: the world sold the two slots and the client's wallet rose by the
# item table's prices, the bag lost them; the world put the material on
# the mount's first slot and the bag lost it; the gem went to no use request and
# the socket window's gem list holds it; the world took the piece off into a
# free bag slot and the client shows it there, its power less the piece's
# stats. Screenshots: the ticked check boxes (sale-ticked.png), the wallet
# after the sale (sale-sold.png), the bag without the material (material-worn.png),
# the socket window (gem-socket.png), the
# piece's detail (off-detail.png) and the item window after (off-done.png).
#
#   played_session.sh --social DEVSERVER CLIENT DATA_ROOT MAIN_INPUT SETTINGS SHOT_DIR
# Two players of the level the private chat opens at (40, the level the
# development world's new roles start at): A says a line on the world
# channel; B, on that tab, taps A's name in it, 私聊 in the player menu, and
# writes A a private line, then taps A's name again and 邀请组队; A finds
# the line in its private conversation with B, then taps the main screen's
# party-request entry (组队) and 同意 in the request's popup.
# Checked: the world relayed the line to A's chat link; A's client got it
# in B's conversation; A's client got B's invitation (a request of kind 1
# from B); both clients got the party of the two, led by B. Screenshots:
# the private line on A's client (social-private.png), the invitation
# on A's client (social-invitation.png) and A in the party
# (social-joined.png).
#
#   played_session.sh --second-sign-in DEVSERVER CLIENT DATA_ROOT MAIN_INPUT SETTINGS SHOT_DIR
# One account signed in twice: A enters the map; a second client on a copy
# of A's data folder (the same saved guest) signs in and enters too.
# Checked: the world closed A's connection for the account's second
# sign-in; A's client tells its player (its one message box: the account
# signed in on another device; the headless run ends on it); the second
# client plays the same role.
#
#   played_session.sh --kill-mid-purchase DEVSERVER CLIENT DATA_ROOT MAIN_INPUT SETTINGS SHOT_DIR
# One player, on the map, buys a sword in Module92's shop as in --shop; the
# game server dies in the middle of the purchase's writes (killed there by
# its planted fault). The client tells the player the connection is lost
# at its next send (the shop closed, a tap on the map walks).
# The game server starts again on the same world and the player signs in
# again (the saved guest, the role it has).
# Checked: the first client ends on the lost-connection box and never saw
# the purchase paid; the world was killed within the purchase; after the
# restart the client's wallet is whole (3600) and its bag holds no sword:
# the purchase is kept whole or not at all (here not at all); a screenshot
# of the bag after the restart (kill-bag.png).
set -uo pipefail
mode=${1:-}
case "$mode" in
  --quests | --shop | --items | --kill-mid-purchase | --social | --second-sign-in) shift ;;
  *) mode= ;;
esac
devserver=$1 client=$2 data=$3 main_input=$4 settings=$5 shots=$6
# The clients' frames and the game server's timers run on the real clock:
# the server's timers (the fights, respawns, cooldowns) run in real time
# while the clients count their waits in frames, which a loaded machine
# draws slowly; at a faster clock a slow client fell behind the world (as
# in played_session_death.sh).
clock_rate=${clock_rate:-1}
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

fail() {
  echo "$1"
  echo "--- game server:"; cat "$work/game.log"
  echo "--- client A:"; grep -v 'update: file' "$work/a.err"
  [ -f "$work/b.err" ] && { echo "--- client B:"; grep -v 'update: file' "$work/b.err"; }
  exit 1
}

# The purchase's fifth write (its wallet's rows come after its role's)
# kills the game server: the price partly written, the goods not yet.
[ "$mode" = --kill-mid-purchase ] && game_args=(--kill-at-write 367:5)
start_main_job_servers "$data" "$settings"
mkdir -p "$shots" "$work/a" "$work/b"

# Input lines "DELTA COMMAND": each command DELTA frames after the one before,
# the first DELTA frames after FRAME.
from_frame() { awk -v f="$1" '/^[[:space:]]*(#|$)/ {next} {f += $1; $1 = f; print}'; }

# FRAMES, or more when the client's input script may take more with its
# waits run out (input_frames, lib.sh): its run ends with its script.
run_client() {  # NAME FRAMES
  local frames
  frames=$(input_frames "$work/$1.input")
  [ "$frames" -gt "$2" ] || frames=$2
  "$client" --renderer gl --clock-rate "$clock_rate" --frames "$frames" --data "$work/$1" --resources "http://127.0.0.1:$res_port/res" --update \
            --account "http://127.0.0.1:$acc_port" --server "$lists" --input "$work/$1.input" \
            > "$work/$1.out" 2> "$work/$1.err"
}

# Two players: B runs first (B_FRAMES) and A starts once B stands on the
# map (bounded: B's own frame limit ends it), with A_FRAMES; both must end
# with status 0 and their scripts played through.
play_b_then_a() {  # B_FRAMES A_FRAMES
  run_client b "$1" &
  local b_pid=$! a_rc b_rc who
  for _ in $(seq 1 4800); do
    grep -q 'main scene: entered map' "$work/b.err" 2>/dev/null && break
    kill -0 "$b_pid" 2>/dev/null || break
    sleep 0.25
  done
  grep -q 'main scene: entered map' "$work/b.err" || { wait "$b_pid"; fail "client B did not enter the map"; }
  run_client a "$2"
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
}

if [ "$mode" = --quests ]; then
  rm -f "$shots/quests-end.png"
  cp "$main_input" "$work/a.input"
  last=$(grep -vE '^\s*(#|$)' "$work/a.input" | tail -n 1)
  # The quest row at the top left walks the character to the village head,
  # whose talk is tapped through (a tap on a finished line shows the next;
  # taps after it closed walk a step); 自动 at the right fights the nearest
  # monsters until the quest is done.
  talk='1 tap 100 370
1 wait-log 900 talk: opening the talk window
30 tap 568 320
30 tap 568 320
30 tap 568 320
30 tap 568 320
30 tap 568 320
30 tap 568 320
30 tap 568 320
30 tap 568 320'
  fight() { printf '30 tap 997 300\n1 wait-log 3000 quest %s change 3, state 4\n' "$1"; }
  {
    echo "$talk"     # the second quest taken
    fight 100100102
    echo "$talk"     # handed in
    echo "$talk"     # the stones' quest taken, done with the two stones held (the
                     # main job's wolf's, picked up, and the second quest's
                     # reward's), handed in
    echo "$talk"     # the fourth taken
    fight 100100104
    echo "$talk"     # handed in
    echo "$talk"     # the fifth, a talk, taken
    echo "$talk"     # done by this talk with the village head, handed in
    printf '60 screenshot %s\n' "$shots/quests-end.png"
  } | from_frame "${last%% *}" >> "$work/a.input"
  run_client a 9000
  a_rc=$?
  [ "$a_rc" = 0 ] || fail "client A exit status $a_rc, expected 0"
  grep -q 'input script line' "$work/a.err" && fail "client A's script failed: $(grep 'input script line' "$work/a.err")"
  # The chain in order: each quest's hand-in (change 2) after its last
  # progress, the next one offered (change 1) with it.
  order=$(grep -oE 'quest list: quest 1001001(0[2-5]) change [123], state [0-9], [0-9]+ of [0-9]+' "$work/a.err" |
          sed 's/quest list: quest //' | tr '\n' ';')
  expect_in_order() {  # PATTERN...
    local rest=$order p
    for p in "$@"; do
      case "$rest" in
        *"$p"*) rest=${rest#*"$p"} ;;
        *) fail "the quest list's changes lack '$p' in order: $order" ;;
      esac
    done
  }
  expect_in_order '100100102 change 3, state 3, 1 of 2' '100100102 change 3, state 4, 2 of 2' \
    '100100102 change 2' '100100103 change 1, state 2, 0 of 2' '100100103 change 3, state 4, 2 of 2' \
    '100100103 change 2' '100100104 change 1' '100100104 change 3, state 3, 0 of 1' \
    '100100104 change 3, state 4, 1 of 1' '100100104 change 2' '100100105 change 1' '100100105 change 3, state 3' '100100105 change 3, state 4' \
    '100100105 change 2'
  # Each kill the quests counted is one the world saw: at least the three
  # wolves of quests 2 and 4.
  wolves=$(grep -cE '^world: monster 3000[0-9] \(灰狼\) killed by role 10001$' "$work/game.log")
  [ "$wolves" -ge 3 ] || fail "the world saw $wolves wolves killed, expected at least 3"
  # A stone picked up from a wolf's drop; two held, then taken at the hand-in.
  grep -qE '^world: role 10001 picked up 1 x item 200004$' "$work/game.log" || fail "the world saw no stone picked up"
  grep -qE 'own character: bag slot [0-9]+: [2-9] x item 200004' "$work/a.err" || fail "client A never held two stones"
  grep -q '^world: role 10001 hands in quest 100100105$' "$work/game.log" || fail "the world saw no hand-in of the fifth"
  # The rewards: the experience of each hand-in, and their items in the bag.
  for q in 100100102 100100103 100100104 100100105; do
    gain=$(sed -n "/^world: role 10001 hands in quest $q$/,/gains/{s/^world: role 10001 gains \([0-9]*\) experience.*/\1/p}" \
             "$work/game.log" | head -n 1)
    [ -n "$gain" ] || fail "the world paid no experience for quest $q"
  done
  final=$(grep -oE 'own character: stats record, level [0-9]+, experience [0-9]+' "$work/a.err" | tail -n 1)
  world_final=$(grep -oE 'gains [0-9]+ experience \(level [0-9]+, [0-9]+\)' "$work/game.log" | tail -n 1 |
                sed 's/.*(level \([0-9]*\), \([0-9]*\))/level \1, experience \2/')
  [ "$final" = "own character: stats record, $world_final" ] ||
    fail "client A's last stats record '$final' is not the world's '$world_final'"
  grep -qE 'own character: bag slot [0-9]+: 1 x item 200002' "$work/a.err" || fail "no reward item 200002 in the bag"
  [ -s "$shots/quests-end.png" ] || fail "no screenshot $shots/quests-end.png"
  echo "played session: the quest chain followed to its fifth quest's hand-in ($final)"
  exit 0
fi

if [ "$mode" = --social ]; then
  rm -f "$shots/social-private.png" "$shots/social-invitation.png" "$shots/social-joined.png"
  said="有人组队吗" line="晚上一起打狼"
  # B enters first: its role is the world's first, A's the second.
  b_id=10001 a_id=10002
  sed '/ wait-log [0-9]* main scene: entered map$/q' "$main_input" > "$work/b.input"
  sed '/ wait-log [0-9]* main scene: entered map$/q' "$main_input" > "$work/a.input"
  # B: the chat (its bar at the bottom), the world tab; A's line's name (the
  # tab's first line) opens the player menu: 私聊 (its second button) opens
  # the conversation with A, the line goes from the input field; back on
  # the world tab the name again, 邀请组队 (its third button), until the
  # party comes.
  cat >> "$work/b.input" <<EOF
500 tap 550 20
540 tap 860 507
560 wait-log 9000 : $said
600 tap 330 433
640 tap 447 387
680 tap 510 95
700 type $line
710 key Return
720 tap 940 95
740 wait-log 300 chat: a private line from
760 tap 860 507
800 tap 330 433
840 tap 512 387
860 wait-log 3000 party: 2 members, led by $b_id
EOF
  # A: its line on the world channel; B's private line, then its private
  # tab and B's conversation (the third contact tab, below the two of the
  # world's waiting lines); the chat closed, the party-request entry and the
  # popup's 同意 (its right button, "1"); A in B's party (social-joined.png:
  # no request waits on the entry row).
  cat >> "$work/a.input" <<EOF
500 tap 550 20
540 tap 860 507
560 tap 510 95
580 type $said
590 key Return
600 tap 940 95
620 wait-log 300 : $said
640 wait-log 9000 chat: a private line from
660 tap 599 507
690 tap 80 333
720 screenshot $shots/social-private.png
730 wait-log 9000 party: a request of kind 1 from
740 tap 1073 570
780 wait-for 300 Module82EntryA
790 tap-on Module82EntryA
800 wait-for 300 ConfirmDialog/1
830 screenshot $shots/social-invitation.png
840 tap-on ConfirmDialog/1
860 wait-log 600 party: 2 members, led by $b_id
900 screenshot $shots/social-joined.png
EOF
  play_b_then_a 9000 6000
  b_name=$(sed -n "s/^world: role $b_id '\([^']*\)' made.*/\1/p" "$work/game.log")
  [ -n "$b_name" ] || fail "no name for B's role $b_id"
  # The private line: relayed by the world, in A's client from B to A.
  grep -q "^world: chat: '$b_name' to $a_id$" "$work/game.log" || fail "the world relayed no private line from B to A"
  grep -qF "chat: a private line from $b_name to $a_id: $line" "$work/a.err" ||
    fail "client A did not get B's private line: $(grep 'private line' "$work/a.err")"
  # The invitation and its answer: A asked by B, the party of both, led by
  # B, in both clients.
  grep -q "^world: role $b_id invites $a_id$" "$work/game.log" || fail "the world took no invitation from B to A"
  grep -qF "party: a request of kind 1 from $b_name ($b_id)" "$work/a.err" || fail "client A got no invitation from B"
  grep -q "^world: role $a_id joins the party of $b_id$" "$work/game.log" || fail "A did not join B's party"
  for who in a b; do
    grep -q "party: 2 members, led by $b_id" "$work/$who.err" || fail "client $who got no party of two led by B"
  done
  for shot in social-private social-invitation social-joined; do
    [ -s "$shots/$shot.png" ] || fail "no screenshot $shots/$shot.png"
  done
  echo "played session: $b_name wrote A privately and invited A; A joined $b_name's party"
  exit 0
fi

if [ "$mode" = --second-sign-in ]; then
  # A's sign-in and entry, then A waits; the second client's steps up to
  # its 进入游戏 (A's role is entered: no role creation), then the map.
  sed '/ wait-log [0-9]* main scene: entered map$/q' "$main_input" > "$work/a.input"
  echo "600 wait-log 9000 the run ends on the box of the session's end" >> "$work/a.input"
  # The wait follows the first 进入游戏 tap, which enters A's role: a wait
  # after the later taps would miss an entry that came before them.
  sed '/ tap 568 110$/q' "$main_input" > "$work/b.input"
  last=$(grep -vE '^\s*(#|$)' "$work/b.input" | tail -n 1)
  echo "$((${last%% *} + 1)) wait-log 3000 main scene: entered map" >> "$work/b.input"
  run_client a 12000 &
  a_pid=$!
  for _ in $(seq 1 4800); do
    grep -q 'main scene: entered map' "$work/a.err" 2>/dev/null && break
    kill -0 "$a_pid" 2>/dev/null || break
    sleep 0.25
  done
  grep -q 'main scene: entered map' "$work/a.err" || { wait "$a_pid"; fail "client A did not enter the map"; }
  # The same device's saved guest: the second client signs in as A's account.
  rm -rf "$work/b"
  cp -r "$work/a" "$work/b"
  run_client b 3000
  b_rc=$?
  wait "$a_pid"
  a_rc=$?
  [ "$b_rc" = 0 ] || fail "the second client's exit status $b_rc, expected 0"
  if grep -q 'input script line' "$work/b.err"; then
    fail "the second client's script failed: $(grep 'input script line' "$work/b.err")"
  fi
  grep -qE '^world: account [0-9]+ signs in again: its earlier connection [0-9]+ is closed$' "$work/game.log" ||
    fail "the world did not close the first connection"
  [ "$(grep -cE "^world: role [0-9]+ '[^']+' made" "$work/game.log")" = 1 ] || fail "expected one role"
  [ "$(grep -c '^world: role 10001 entered the map$' "$work/game.log")" = 2 ] ||
    fail "the second client did not enter the map with the account's role"
  [ "$a_rc" = 0 ] || fail "client A exit status $a_rc, expected 0 (the game was entered; the run ends on its box)"
  n=$(grep -c 'client: message box: ' "$work/a.err")
  [ "$n" = 1 ] || fail "expected one message box on client A, found $n"
  grep -q 'client: message box: 您的账号已在其他设备登录$' "$work/a.err" ||
    fail "client A did not tell its player: $(grep 'message box' "$work/a.err")"
  echo "played session: a second sign-in of the account closed the first; its client said so"
  exit 0
fi

if [ "$mode" = --kill-mid-purchase ]; then
  rm -f "$shots/kill-bag.png"
  sed '/ wait-log [0-9]* main scene: entered map$/q' "$main_input" > "$work/a.input"
  last=$(grep -vE '^\s*(#|$)' "$work/a.input" | tail -n 1)
  # The shop's entry, its grocery tab's first goods cell, 购买, the amount
  # popup's confirm and the second 确定, as in --shop; the kill answers it;
  # then the shop's close and a walk on open ground (below the quest
  # tracker's card).
  from_frame "${last%% *}" >> "$work/a.input" <<EOF
120 wait-for 900 GroupTwoEntry
1 tap-on GroupTwoEntry
20 wait-for 300 Module92Window
1 tap-on Module92Window
1 wait-window 300 Module92Window
40 tap-on Module92Goods/Item000
1 wait-for 300 Module91Button
10 tap-on Module91Button
1 wait-for 300 PurchaseConfirm
20 tap-on PurchaseConfirm
30 tap 568 242
1 wait-log 600 connection GameSession closed by the server
10 tap-on CloseButton
30 tap 330 180
1 wait-log 600 client: message box:
EOF
  run_client a 4000
  a_rc=$?
  # The headless run ends with its script (0) or on the box (1).
  [ "$a_rc" = 0 ] || [ "$a_rc" = 1 ] || fail "client A exit status $a_rc, expected 0 or 1"
  grep -qE 'client: message box: (连接服务器失败，请检查网络后重试|网络异常，与服务器的连接已断开)' "$work/a.err" ||
    fail "client A showed no lost-connection box"
  grep -q '^world: a planted kill at write 5 of request 367$' "$work/game.log" ||
    fail "the game server was not killed within the purchase"
  grep -qE 'own character: balances [0-9]+ [0-9]+ 3580' "$work/a.err" && fail "client A saw the purchase paid"
  # The game server again on the same world; A signs in again with its
  # saved guest and enters with its role (no role creation: the main
  # screen's entries come up), then opens the bag.
  mv "$work/a.err" "$work/a-killed.err"
  start_game_server game-again
  sed -n '1,/^360 tap 568 110$/p' "$main_input" > "$work/a.input"
  grep -q '^360 tap 568 110$' "$work/a.input" || fail "the main job's script has no entry tap to stop at"
  cat >> "$work/a.input" <<EOF
361 wait-for 3000 GroupTwoEntry
400 tap 900 600
401 wait-window 300 Module88Window
460 screenshot $shots/kill-bag.png
EOF
  run_client a 3000
  a_rc=$?
  [ "$a_rc" = 0 ] || fail "client A's second run: exit status $a_rc, expected 0"
  grep -q 'input script line' "$work/a.err" && fail "client A's second run failed: $(grep 'input script line' "$work/a.err")"
  grep -qE "^world: role 10001 '.*' made" "$work/game-again.log" && fail "the second run made a new role"
  wallets=$(grep -oE 'own character: balances [0-9]+ [0-9]+ [0-9]+' "$work/a.err" | awk '{print $NF}' | uniq | tr '\n' ' ')
  [ "$wallets" = "3600 " ] || fail "after the restart A's third amount is '$wallets', expected '3600 '"
  grep -qE 'own character: bag slot [0-9]+: [0-9]+ x item 200101$' "$work/a.err" &&
    fail "after the restart A's bag holds a sword it did not pay for"
  grep -qE 'own character: bag slot [0-9]+: ' "$work/a.err" || fail "after the restart A got no bag"
  [ -s "$shots/kill-bag.png" ] || fail "no screenshot $shots/kill-bag.png"
  echo "played session: the game server killed mid-purchase; after its restart the wallet (3600) and the bag agree"
  exit 0
fi

if [ "$mode" = --shop ]; then
  rm -f "$shots/shop-bought.png" "$shots/equipped.png"
  # The second class's button once the role creation screen is there.
  sed -e '/ wait-log [0-9]* main scene: entered map$/q' \
      -e 's/^\([0-9]*\) wait-for \([0-9]*\) CreateButton$/&\n\1 tap-on login_job_2/' "$main_input" > "$work/a.input"
  grep -q ' tap-on login_job_2$' "$work/a.input" || fail "the main job's script has no role creation to pick the class on"
  last=$(grep -vE '^\s*(#|$)' "$work/a.input" | tail -n 1)
  # The shop's entry in the main screen's second group, its grocery tab
  # (shop 11, which it opens on), the first goods cell's detail and its
  # 购买, the amount popup's confirm, the second confirmation's 确定; the
  # bag's entry, its sort (整理) and the sword's cell; the character
  # window's entry.
  from_frame "${last%% *}" >> "$work/a.input" <<EOF
120 wait-for 900 GroupTwoEntry
1 tap-on GroupTwoEntry
20 wait-for 300 Module92Window
1 tap-on Module92Window
1 wait-window 300 Module92Window
40 tap-on Module92Goods/Item000
1 wait-for 300 Module91Button
10 tap-on Module91Button
1 wait-for 300 PurchaseConfirm
20 tap-on PurchaseConfirm
30 tap 568 242
1 wait-log 600 own character: balances 1200 88 3580
20 screenshot $shots/shop-bought.png
10 tap-on CloseButton
30 tap 900 600
1 wait-window 300 Module88Window
40 tap 767 127
40 wait-for 300 BagSlot15
1 tap-on BagSlot15
1 wait-log 600 own character: wears in part 1: 1 x item 200101
10 tap-on CloseButton
30 wait-for 300 Module78Window
1 tap-on Module78Window
1 wait-window 300 Module78Window
60 screenshot $shots/equipped.png
1 layout Module78Window $work/character.layout
EOF
  run_client a 6000
  a_rc=$?
  [ "$a_rc" = 0 ] || fail "client A exit status $a_rc, expected 0"
  grep -q 'input script line' "$work/a.err" && fail "client A's script failed: $(grep 'input script line' "$work/a.err")"
  # The class: made as the second, named so in the character window.
  grep -qE "^world: role 10001 '.*' made \(job 2," "$work/game.log" || fail "the world did not make a role of job 2"
  grep -qP "\tModule78Window/.*/Label9\t.*\t职业：法师$" "$work/character.layout" ||
    fail "the character window does not name the class 法师: $(grep Label9 "$work/character.layout")"
  # The purchase: 20 铜钱 (currency kind 1, the third amount) for sword
  # 200101, in the world and in the client's own balances, as its
  # confirmation named them; the bag gains the sword.
  grep -q '^world: role 10001 bought 1 x item 200101 for 20 of currency 1$' "$work/game.log" || fail "the world sold no sword"
  wallets=$(grep -oE 'own character: balances [0-9]+ [0-9]+ [0-9]+' "$work/a.err" | awk '{print $NF}' | uniq | tr '\n' ' ')
  [ "$wallets" = "3600 3580 " ] || fail "client A's third amount went '$wallets', expected '3600 3580 '"
  grep -qE 'own character: bag slot [0-9]+: 1 x item 200101$' "$work/a.err" || fail "the bag did not gain the sword"
  # The equip: the weapon part wears it, the worn one back in the bag, the
  # power up, and the character window shows the new power.
  worn_at=$(grep -n -m 1 'own character: wears in part 1: 1 x item 200101' "$work/a.err" | cut -d: -f1)
  [ -n "$worn_at" ] || fail "the weapon part does not wear the sword"
  grep -qE 'own character: bag slot 15: 1 x item 1400101$' "$work/a.err" || fail "the worn weapon did not go back"
  before=$(head -n "$worn_at" "$work/a.err" | grep -oE 'own character: power [0-9]+' | tail -n 1 | awk '{print $NF}')
  after=$(grep -oE 'own character: power [0-9]+' "$work/a.err" | tail -n 1 | awk '{print $NF}')
  [ -n "$before" ] && [ -n "$after" ] && [ "$after" -gt "$before" ] ||
    fail "the power went from '$before' to '$after', expected a rise"
  grep -qP "\tModule78Window/Content/Module78EquipView/Module78Score\t.*\t$after$" "$work/character.layout" ||
    fail "the character window does not show the power $after: $(grep Module78Score "$work/character.layout")"
  for shot in shop-bought equipped; do
    [ -s "$shots/$shot.png" ] || fail "no screenshot $shots/$shot.png"
  done
  echo "played session: bought sword 200101 for 20, put it on, power $before to $after"
  exit 0
fi

if [ "$mode" = --items ]; then
  rm -f "$shots"/sale-*.png "$shots"/gem-*.png "$shots"/off-*.png "$shots"/material-*.png
  sed -e '/ wait-log [0-9]* main scene: entered map$/q' "$main_input" > "$work/a.input"
  last=$(grep -vE '^\s*(#|$)' "$work/a.input" | tail -n 1)
  # The shop: its batch button, the two check boxes, 确认出售; the bag: a
  # press held on a cell shows that item's detail (closed by a tap beside
  # it), two drags to the left turn to its third page, the marked material,
  # a drag back to the second page, the gem; the item window: the 熔炼
  # window's bar's 道具, the worn part 4, 卸下.
  from_frame "${last%% *}" >> "$work/a.input" <<EOF
120 wait-for 900 GroupTwoEntry
1 tap-on GroupTwoEntry
20 wait-for 300 Module92Window
1 tap-on Module92Window
1 wait-window 300 Module92Window
40 wait-for 300 BagBatchButton
1 tap-on BagBatchButton
10 wait-for 300 BagSlot0/ItemCheckBox
1 tap-on BagSlot0/ItemCheckBox
10 tap-on BagSlot1/ItemCheckBox
10 screenshot $shots/sale-ticked.png
1 tap-on BagBatchButton
1 wait-log 600 own character: balances
20 screenshot $shots/sale-sold.png
10 tap-on CloseButton
30 tap 900 600
1 wait-window 300 Module88Window
40 press 700 200
10 release
1 wait-for 300 ChatLinkButton
20 tap 100 100
20 drag 780 300 420 300 10
20 drag 780 300 420 300 10
20 wait-for 300 BagSlot40
10 tap-on BagSlot40
1 wait-log 600 own character: bag slot 40 loses 1
20 screenshot $shots/material-worn.png
20 drag 420 300 780 300 10
20 wait-for 300 BagSlot32
10 tap-on BagSlot32
1 wait-window 300 Module58Window
40 screenshot $shots/gem-socket.png
1 layout Module58Window $work/socket.layout
10 tap-on CloseButton
30 wait-for 900 GroupOneEntry
1 tap-on GroupOneEntry
20 wait-for 300 Module59Window
1 tap-on Module59Window
1 wait-window 300 Module59Window
30 tap-on ItemGridWindow
1 wait-window 300 ItemGridWindow
40 tap-on Module78Slot4
1 wait-for 300 NotifyTableButton
20 screenshot $shots/off-detail.png
1 tap-on NotifyTableButton
1 wait-log 600 own character: takes off part 4
30 screenshot $shots/off-done.png
EOF
  run_client a 6000
  a_rc=$?
  [ "$a_rc" = 0 ] || fail "client A exit status $a_rc, expected 0"
  grep -q 'input script line' "$work/a.err" && fail "client A's script failed: $(grep 'input script line' "$work/a.err")"
  # The sale: slots 0 and 1 (a sword 200001, four stones 200008) at the
  # built item table's prices into their currencies' amounts.
  prices=$(python3 -c 'import gzip, json, sys
t = json.loads(gzip.open(sys.argv[1]).read())
print(t["200001"]["price"], t["200001"]["currency"], t["200008"]["price"], t["200008"]["currency"])' \
             "$data/res/config/item.json.gz")
  read -r p1 c1 p2 c2 <<< "$prices"
  grep -q "^world: role 10001 sells 1 x item 200001 4 x item 200008 for " "$work/game.log" ||
    fail "the world sold no sword and stones: $(grep 'sell' "$work/game.log")"
  expected=(1200 88 3600 52000)
  # A currency kind's amount: kinds 0-3 the fourth to the first, kind 4 the fourth.
  a1=$((c1 == 4 ? 3 : 3 - c1)) a2=$((c2 == 4 ? 3 : 3 - c2))
  expected[a1]=$((expected[a1] + p1))
  expected[a2]=$((expected[a2] + 4 * p2))
  grep -qF "own character: balances ${expected[*]}" "$work/a.err" ||
    fail "client A's balances never read '${expected[*]}': $(grep -o 'own character: balances.*' "$work/a.err" | tr '\n' ';')"
  for slot in "0 loses 1" "1 loses 4"; do
    grep -qF "own character: bag slot $slot" "$work/a.err" || fail "the bag did not lose slot $slot"
  done
  # The marked material's tap went to Module21's use, which put it on the
  # mount slot its id names, out of the bag.
  grep -q "^world: role 10001 puts item 1820001 on the mount's slot 0$" "$work/game.log" ||
    fail "the world did not put the material on the mount: $(grep 1820001 "$work/game.log")"
  grep -qE 'own character: bag slot 40 loses' "$work/a.err" || fail "the bag kept the material"
  # The gem went to its feature's window, not to a use request.
  grep -q 'cannot use item 260100101' "$work/game.log" && fail "the gem was sent as a use"
  grep -qP "\tModule58Window/Content/Module58Gems/.*\t红宝石$" "$work/socket.layout" ||
    fail "the socket window's gem list does not hold the gem: $(grep -c Module58Gems "$work/socket.layout") lines"
  # The take-off: the wrist guard into the bag's first free slot.
  free=$(sed -n "s/^world: role 10001 takes off item 1400401 (part 4) into the bag's slot \([0-9]*\)$/\1/p" \
           "$work/game.log")
  [ -n "$free" ] || fail "the world took nothing off: $(grep 'take' "$work/game.log")"
  grep -qE "own character: bag slot $free: 1 x item 1400401$" "$work/a.err" || fail "the bag does not show the piece"
  # The power follows the piece: the last the client got is the one before
  # the take-off less the wrist guard's configured stats (its row's baseStats).
  stats=$(python3 -c 'import json, sys
rows = {r["id"]: r for r in json.load(open(sys.argv[1]))["items"]}
print(sum(rows[1400401].get("baseStats", {}).values()))' \
            "$(dirname "${BASH_SOURCE[0]}")/../../data/dev/src/res/config/tables/item.gen.json")
  before=$(sed -n '/own character: takes off part 4/q; s/.*own character: power \([0-9]*\)$/\1/p' "$work/a.err" | tail -n 1)
  after=$(sed -n 's/.*own character: power \([0-9]*\)$/\1/p' "$work/a.err" | tail -n 1)
  [ "$stats" -gt 0 ] && [ -n "$before" ] && [ "$after" = $((before - stats)) ] ||
    fail "the power went from '$before' to '$after' at the take-off, expected $stats less"
  for shot in sale-ticked sale-sold material-worn gem-socket off-detail off-done; do
    [ -s "$shots/$shot.png" ] || fail "no screenshot $shots/$shot.png"
  done
  echo "played session: sold slots 0 and 1 (balances ${expected[*]}), the gem to the socket window, part 4 off into slot $free"
  exit 0
fi

rm -f "$shots/a-kill.png" "$shots/a-fight.png" "$shots/a-chat.png" "$shots/b-chat.png" "$shots/b-walk.png"
line="今晚一起打狼"
# B enters first: its role is the world's first, A's the second.
b_id=10001
a_id=10002

# The main job's sign-in up to the map entry (B), or the whole main job,
# which ends with its fight (A).
sed '/ wait-log [0-9]* main scene: entered map$/q' "$main_input" > "$work/b.input"
cp "$main_input" "$work/a.input"
last=$(grep -vE '^\s*(#|$)' "$work/a.input" | tail -n 1)
[ "$last" = "${last% wait-log 900 actor: monster}" ] && fail "the main job's script does not end with its fight"
f=$(( ${last%% *} + 40 ))
# The chat bar at the bottom opens the chat window; its world tab (世界),
# the input field, the typed line and 发送.
# Before it opens the chat, B sees A walk (A's quest row walks A to the
# village head): a path of A's character, shot a while into the walk.
cat >> "$work/b.input" <<EOF
417 wait-log 900 model in for 1·3002
418 wait-log 9000 entity path: $a_id walks
478 screenshot $shots/b-walk.png
500 tap 550 20
540 tap 860 507
560 wait-log 9000 $line
590 screenshot $shots/b-chat.png
EOF
# Mid-fight, A's target frame after the first hit (each change of the
# target's health logs the frame's share; a wolf takes two of a new role's
# hits), then the main job's last wait.
sed -i '$d' "$work/a.input"
cat >> "$work/a.input" <<EOF
${last%% *} wait-log 900 main screen: the target frame's
${last%% *} mark the first hit
$(( ${last%% *} + 1 )) screenshot $shots/a-fight.png
$(( ${last%% *} + 2 )) ${last#* }
EOF
cat >> "$work/a.input" <<EOF
$f screenshot $shots/a-kill.png
$((f + 10)) tap 550 20
$((f + 50)) tap 860 507
$((f + 70)) tap 510 95
$((f + 90)) type $line
$((f + 100)) key Return
$((f + 110)) tap 940 95
$((f + 120)) wait-log 300 $line
$((f + 150)) screenshot $shots/a-chat.png
EOF

play_b_then_a 12000 4000

# Two accounts, two roles with their own ids: B's first, then A's.
made=$(grep -cE "^world: role 1000[12] '[^']+' made" "$work/game.log")
[ "$made" = 2 ] || fail "expected two roles made, found $made"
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
# The kill's gain: the world's line right after the kill.
gain=$(sed -n "/^world: monster $wolf (灰狼) killed by role $a_id$/{n;s/^world: role $a_id gains \([0-9]*\) experience.*/\1/p}" \
         "$work/game.log")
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

# Each sees the other's character (its model built), and B its own pools
# and power under its own id.
grep -q "scene entity: model in for 1·$a_id " "$work/b.err" || fail "client B did not build A's character ($a_id)"
grep -q "scene entity: model in for 1·$b_id " "$work/a.err" || fail "client A did not build B's character ($b_id)"
grep -qE '^\[Log\] own character: power [1-9][0-9]*$' "$work/b.err" || fail "client B got no power of its own"
# B saw A walk: the world passed A's walk on, and B's client moved A's
# character along it.
grep -qE "entity path: $a_id walks [1-9][0-9]* cells to \([0-9]+, [0-9]+\)$" "$work/b.err" ||
  fail "client B never saw A walk"
# The target the frame showed when the fight began (the red button's) is
# the wolf the attack fought.
framed=$(sed -n "/main screen: the target frame's $wolf at/q;s/.*main screen: the target frame shows \([0-9]*\) .*/\1/p" \
           "$work/a.err" | tail -n 1)
[ "$framed" = "$wolf" ] || fail "A's target frame showed '$framed' when the attack fought wolf $wolf"
# A's fight as its target frame showed it: the share falls from hit to hit.
shares=$(sed -n "/actor: monster $wolf died/q;s/.*main screen: the target frame's $wolf at \([0-9]*\)%$/\1/p" "$work/a.err" |
         tr '\n' ' ')
[ "$(echo $shares | wc -w)" -ge 2 ] || fail "A's target frame showed no falling share of wolf $wolf: '$shares'"
[ "$(echo $shares | tr ' ' '\n' | sort -nru | tr '\n' ' ')" = "$(echo $shares | tr ' ' '\n' | tr '\n' ' ')" ] ||
  fail "A's target frame's share of wolf $wolf did not fall with each hit: $shares"

# The chat: B's client got A's line on the world channel, signed with A's name.
grep -qF "chat: a line on channel 1 from $a_name: $line" "$work/b.err" ||
  fail "client B did not get A's line signed '$a_name': $(grep 'chat: a line' "$work/b.err")"
grep -qF "chat: a line on channel 1 from $a_name: $line" "$work/a.err" || fail "client A did not get its own line back"
for shot in a-kill a-fight a-chat b-chat b-walk; do
  [ -s "$shots/$shot.png" ] || fail "no screenshot $shots/$shot.png"
done
echo "played session: A ($a_name) killed wolf $wolf for $gain experience; B read A's line"
