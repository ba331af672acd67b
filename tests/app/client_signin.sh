#!/usr/bin/env bash
# The client's main job end to end against the three development servers
# on loopback, from an empty data folder through the loading screen into
# the main scene on the development map:
#   client_signin.sh DEVSERVER CLIENT DATA_ROOT INPUT_SCRIPT SETTINGS
# Starts `devserver resources`, `devserver game --lists-port 0` and
# `devserver account`, runs the client headless with --update, --account,
# --server (the game server's list address) and the shipped input script,
# and checks: exit status 0, the steps of scripts/run/main_job.txt in their
# order, each step's line once and in order (resources,
# tables, sign-in, server list, login server, role creation, game entry,
# loading screen, the main screen, map entry, the talk window opened for the
# quest's village head, then again for its hand-in with the rewards shown
# and flown out, the bag opened from the main screen's entry button, then,
# the bag closed, a wolf's death at the own character's attacks), the
# experience of the quest and of the kill (the stats records'), the
# game server's checks of the quest's requests (the offer asked for twice,
# the acceptance, the hand-in), the start-up loaders' steps (version check,
# box atlas, shared UI assets), the screenshot at the end, and no access
# token in any log line. (The game is
# entered in the frame the tables arrive at the earliest; the tables' line
# is written at the end of that frame.)
set -uo pipefail
devserver=$1 client=$2 data=$3 input=$4 settings=$5
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# The number of configuration tables the development data lists.
ntables=$(gzip -dc "$data/res/config/list.gz" | tr ',' '\n' | grep -c .)

fail() { echo "$1"; echo "--- account server:"; cat "$work/account.log"; echo "--- client log:"; cat "$work/err.log"; exit 1; }

start_main_job_servers "$data" "$settings"

mkdir -p "$work/data"
# OpenGL whatever the driver: in the sanitizer-built test tree our software
# rasteriser is many times slower than the system's llvmpipe, and this run
# goes at the real clock.
"$client" --renderer gl --frames "$(input_frames "$input")" --data "$work/data" --resources "http://127.0.0.1:$res_port/res" --update \
          --account "http://127.0.0.1:$acc_port" --server "$lists" --input "$input" \
          --screenshot "$work/end.png" > "$work/out.log" 2> "$work/err.log"
rc=$?
[ "$rc" = 0 ] || fail "client exit status $rc, expected 0"

previous=0
for step in 'client: native side started' \
            'client: login scene; showing the title screen' \
            '^\[Log\] start screen: signing in through the SDK' \
            'client: resources up to date \(version 1\)' \
            "client: configuration tables loaded: $ntables of $ntables" \
            'sdk: signed in; on to the server selection' \
            'server list: 3 zone\(s\), default server ' \
            'server list: entering ' \
            'login: connected to the login server' \
            'login: the account has no role' \
            'login: role created' \
            'login: entering the game' \
            'client: loading screen' \
            'start-up: entered the game' \
            'main screen: shown' \
            'main scene: entered map 1001' \
            'talk: opening the talk window for 3001' \
            'talk: the rewards of quest 100100101 shown \(3\)' \
            'talk: the rewards fly to the main screen' \
            'main screen: opening Module88Window from its entry button' \
            'actor: monster 3000[0-9] died'; do
  n=$(grep -cE -- "$step" "$work/err.log")
  # The village head talks twice: the quest is taken, then handed in (and
  # a third time when the quest list runs the chain's next quest, which he
  # offers, before the run ends).
  want=1
  [ "$step" = 'talk: opening the talk window for 3001' ] && want=2 && [ "$n" = 3 ] && want=3
  [ "$n" = "$want" ] || fail "expected $want line(s) '$step', found $n"
  at=$(line_of "$step")
  # The resources and tables load beside the sign-in: only their own order counts.
  case "$step" in
    'client: resources up to date'*|'client: configuration tables'*) continue ;;
  esac
  [ "$at" -gt "$previous" ] || fail "'$step' (line $at) came before the step before it (line $previous)"
  previous=$at
done
# The steps README.md and scripts/run.sh promise (scripts/run/main_job.txt),
# each in the list's order.
steps_fault=$(python3 "$(dirname "${BASH_SOURCE[0]}")/../../scripts/main_job.py" --log "$work/err.log") ||
  fail "the main job's log does not show its listed steps: $steps_fault"
# The world grants the main scene's first request: no error text of a
# refused request covers the screen.
if grep -qE 'connection [A-Za-z]+: message [0-9]+ answered with code' "$work/err.log"; then
  fail "a request was refused: $(grep -E 'answered with code' "$work/err.log")"
fi
# The quest on the way, as the world kept it: the new role (its own id)
# took the chain's first quest from the village head and handed it in, and
# the chain's next quest was offered.
for result in 'world: role 1[0-9]{4} .* made \(job ' 'world: role 1[0-9]{4} takes quest 100100101' \
              'world: role 1[0-9]{4} hands in quest 100100101'; do
  n=$(grep -cE "$result" "$work/game.log")
  [ "$n" = 1 ] || fail "the world logged '$result' $n time(s): $(grep world: "$work/game.log")"
done
# The quest's reward reached the own character: its stats record brings the
# experience the new role started with (17000) and the reward's 500.
# The session's experience, the quest's 500 on top, then the wolf's 1500.
for step in 'own character: stats record, level 40, experience 17000' \
            'own character: stats record, level 40, experience 17500' \
            'own character: stats record, level 40, experience 19000'; do
  grep -q -- "$step" "$work/err.log" || fail "no line '$step': $(grep 'own character: stats' "$work/err.log")"
done
[ "$(line_of 'client: resources up to date')" -lt "$(line_of 'client: configuration tables loaded')" ] ||
  fail "the tables loaded before the update ended"
# The start-up's loaders, each step once: the version check hands over to
# the update, the update's box atlas loads as it begins, and the shared UI
# font and atlases load once it is complete.
previous=0
for step in 'client: checking the resource version' \
            'version check: channel mapping read \([0-9]+ bytes\), channel key [0-9]+, resource folder ""' \
            'version check: no start-up bundles on this platform; handing over' \
            'client: version check done; starting the resource update' \
            'resource updater: the box atlas boxskin loaded from http://127\.0\.0\.1:[0-9]+/res/ui/boxskin\.iphone\.assetbundle' \
            'client: loading the shared UI assets' \
            'UI assets: the font and 4 of 4 atlases are in place \([0-9]+ bundle requests\)'; do
  n=$(grep -cE -- "$step" "$work/err.log")
  want=1
  # The title screen starts a loader of its own when the shared assets are
  # not all there yet (a slow machine); it loads only what is still missing.
  case "$step" in 'UI assets: '*) [ "$n" = 2 ] && want=2 ;; esac
  [ "$n" = "$want" ] || fail "expected one line '$step', found $n"
  at=$(line_of "$step")
  [ "$at" -gt "$previous" ] || fail "'$step' (line $at) came before the loader step before it (line $previous)"
  previous=$at
done
[ "$(line_of 'client: resources up to date')" -lt "$(line_of 'client: loading the shared UI assets')" ] ||
  fail "the shared UI assets loaded before the update ended"
if grep -qE 'UI assets: .*(did not load|holds no)|version check: no channel mapping' "$work/err.log"; then
  fail "a start-up loader missed its asset"
fi
# The development servers answer the role information after entering.
if grep -q 'role/info failed to load' "$work/err.log"; then
  fail "the role information did not load"
fi
# The game's web service answers the device statistics sent at start.
if grep -q 'Download failed: http://127\.0\.0\.1:[0-9]*/stat/device' "$work/err.log"; then
  fail "the device statistics request was not answered: $(grep 'stat/device' "$work/err.log")"
fi
# Every bundle the run asks for is in the development data, the role
# stage's backdrop and models included, at addresses without a doubled slash.
missing=$(grep -E 'assetbundle failed to load: 404' "$work/err.log")
[ -z "$missing" ] || fail "a bundle the client asks for is missing: $missing"
# The login query is logged with its access token left out.
grep -qE 'login query: http://127\.0\.0\.1:[0-9]+/serverlist\.json\?r=morvakapp&token=&userId=[0-9]+' "$work/err.log" ||
  fail "no login query line without its token"
if grep -qE 'token=[^&[:space:]]|accesstoken"? *[:=] *"?[A-Za-z0-9]' "$work/err.log" "$work/out.log"; then
  fail "an access token reached the log"
fi
# The client's own log file (the log catcher's) is in the data folder, with
# the run's lines and no token either.
log_file="$work/data/client_log.txt"
[ -s "$log_file" ] || fail "no log file $log_file"
grep -q 'login: entering the game' "$log_file" || fail "the log file misses the run's lines"
if grep -qE 'token=[^&*[:space:]]|accesstoken"? *[:=] *"?[A-Za-z0-9]' "$log_file"; then
  fail "an access token reached the log file"
fi
# The update's downloads: paused as the main level wakes, taken up again
# once the game is entered, a line per file (files, bytes, percent) to the
# end; the files land in the data folder byte for byte. (The files the
# client package ships, the loading pictures, leave the queue when it is
# rebuilt: the count to fetch is the rebuilt queue's.)
files=$(zcat "$data/res/update/reslist.gz" | tail -n +2 | grep -c ,)
todo=$(grep -oE "update: queue rebuilt: [0-9]+ of $files files" "$work/err.log" | tail -n 1 | awk '{print $4}')
todo=${todo:-$files}
paused=$(line_of "update: paused at file [0-9]+ of $todo")
entered=$(line_of 'login: entering the game')
first=$(line_of "update: file [0-9]+ of $todo ")
[ "$paused" != 0 ] && [ "$paused" -lt "$entered" ] && [ "$entered" -lt "$first" ] ||
  fail "paused $paused, entered $entered, first file $first: the downloads did not wait for the game"
n=$(grep -cE "update: file [0-9]+ of $todo [^ ]+: [0-9]+ bytes fetched \([0-9]+%\)" "$work/err.log")
[ "$n" = "$todo" ] || fail "expected $todo progress lines, found $n"
[ "$(line_of "update: file $todo of $todo .*\(100%\)")" != 0 ] || fail "no 100% line"
[ "$(line_of "update: finished: $todo files downloaded")" != 0 ] || fail "no finished line"
zcat "$data/res/update/reslist.gz" | tail -n +2 | cut -d, -f1 | grep . | while read -r path; do
  # A file the package ships and the update did not fetch stays out of the data folder.
  if [ ! -e "$work/data/res/$path" ] && ! grep -qF " $path: " "$work/err.log"; then continue; fi
  cmp -s "$data/res/$path" "$work/data/res/$path" || { echo "$path differs"; exit 1; }
done || fail "installed files differ"
[ -s "$work/end.png" ] || fail "no screenshot of the main scene"
# A second start finds the completion marker the first one wrote (its
# downloads all finished) beside the three core files: it reads no list,
# compares nothing and finishes at once.
"$client" --renderer gl --frames 100 --data "$work/data" --resources "http://127.0.0.1:$res_port/res" --update \
          > "$work/out.log" 2> "$work/err.log"
[ "$(cat "$work/data/res/update.done" 2>/dev/null)" = 1 ] || fail "no completion marker after the first start"
[ "$(line_of 'update: version 1 is installed and complete; no list needed')" != 0 ] ||
  fail "the second start did not take the marker's short way"
[ "$(line_of 'update: version 1: [0-9]+ files listed')" = 0 ] || fail "the second start compared the lists"
[ "$(line_of 'update: finished without downloads \(100%\)')" != 0 ] || fail "no finish without downloads"
[ "$(line_of 'update: file ')" = 0 ] || fail "files downloaded again"
echo "signed in, role created, loading screen passed, map 1001 entered"
