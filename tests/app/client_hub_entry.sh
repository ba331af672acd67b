#!/usr/bin/env bash
# The instance window from its main-screen entry, end to end against the
# three development servers on loopback: the main job's sign-in (the shipped
# input script) and then the taps of a second script on the feature menu's
# request-hub entry:
#   client_hub_entry.sh DEVSERVER CLIENT DATA_ROOT LOGIN_INPUT HUB_INPUT SETTINGS
# Checks: exit status 0, the entry's tap opening the instance window, the
# window's records request on the wire (the bare frame of 10400918), and the
# window listing the development entries the game server's records name.
set -uo pipefail
devserver=$1 client=$2 data=$3 login_input=$4 hub_input=$5 settings=$6
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

fail() { echo "$1"; echo "--- game server:"; cat "$work/game.log"; echo "--- client log:"; cat "$work/err.log"; exit 1; }

start_main_job_servers "$data" "$settings"

cat "$login_input" "$hub_input" > "$work/input.txt"
mkdir -p "$work/data"
# OpenGL whatever the driver: in the sanitizer-built test tree our software
# rasteriser is many times slower than the system's llvmpipe, and this run
# goes at the real clock.
"$client" --renderer gl --frames "$(input_frames "$work/input.txt")" --data "$work/data" --resources "http://127.0.0.1:$res_port/res" --update \
          --account "http://127.0.0.1:$acc_port" --server "$lists" --input "$work/input.txt" \
          --screenshot "$work/end.png" > "$work/out.log" 2> "$work/err.log"
rc=$?
[ "$rc" = 0 ] || fail "client exit status $rc, expected 0"

previous=0
for step in 'main scene: entered map 1001' \
            'main screen: opening Module88Window from its entry button' \
            'request hub: the main screen.s entry toggles the instance window' \
            'instance window: listing 2 entries \(20100, 20500\)'; do
  n=$(grep -cE -- "$step" "$work/err.log")
  [ "$n" = 1 ] || fail "expected one line '$step', found $n"
  at=$(line_of "$step")
  [ "$at" -gt "$previous" ] || fail "'$step' (line $at) came before the step before it (line $previous)"
  previous=$at
done
# The records request: the bare 16-byte frame of 10400918 (little-endian
# length 12, the sequence number, the id and a zero word), byte for byte but
# for the sequence number.
frame=$(sed -n 's/^.*frame \([0-9a-f]*\)$/\1/p' "$work/game.log" | grep -E '^0c000000[0-9a-f]{8}96b49e00' | head -n 1)
[ -n "$frame" ] || fail "the game server saw no records request"
[[ "$frame" =~ ^0c000000[0-9a-f]{8}96b49e0000000000$ ]] || fail "the records request is $frame, not the bare frame"
[ -s "$work/end.png" ] || fail "no screenshot"
echo "the feature menu's hub entry opened the instance window, which asked for its records and listed them"
