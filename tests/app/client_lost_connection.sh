#!/usr/bin/env bash
# The main job headless against the development servers, with the game
# server closing or resetting the game connection on the way in:
#   client_lost_connection.sh DEVSERVER CLIENT DATA_ROOT INPUT_SCRIPT SETTINGS CASE
# CASE: sign-in-cut (the server ends the stream within its login reply),
# role-creation-closed (it closes it on the create request),
# role-creation-reset (it resets it there), loading-reset (it resets it on
# the loading screen, after the game was entered). Checks: exit status 1,
# one log line of the lost connection and one lost-connection box (the
# headless run ends on it), shown while the client waits for the server.
set -uo pipefail
devserver=$1 client=$2 data=$3 input=$4 settings=$5 case=$6
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

fail() { echo "$1"; echo "--- game server:"; cat "$work/game.log"; echo "--- client log:"; cat "$work/err.log"; exit 1; }

case "$case" in
  sign-in-cut) actions='on login\n  cut 40\n  login 0\n  close' want_box='连接服务器失败，请检查网络后重试' ;;
  role-creation-closed) actions='on message 4\n  close' want_box='连接服务器失败，请检查网络后重试' ;;
  role-creation-reset) actions='on message 4\n  reset' want_box='连接服务器失败，请检查网络后重试' ;;
  # On the loading screen the client both reads and sends: the reset shows
  # as a failed read or, when a send comes first, as a failed send, each
  # with its own box.
  loading-reset) actions='on message 10600103 2\n  session\n  send 10600103 0\n  wait 30\n  reset'
                 want_box='(连接服务器失败，请检查网络后重试|网络异常，与服务器的连接已断开)' ;;
  *) echo "client_lost_connection.sh: unknown case '$case'"; exit 2 ;;
esac
# The main job's world with the case's answers in a file of their own.
mkdir -p "$work/world"
cp "$(dirname "${BASH_SOURCE[0]}")"/../../scripts/run/world/*.script "$work/world/"
printf '%b\n' "$actions" > "$work/world/lost-connection.script"
start_main_job_servers "$data" "$settings" "$work/world"

mkdir -p "$work/data"
# OpenGL whatever the driver: in the sanitizer-built test tree our software
# rasteriser is many times slower than the system's llvmpipe, and this run
# goes at the real clock.
"$client" --renderer gl --frames 1780 --data "$work/data" --resources "http://127.0.0.1:$res_port/res" --update \
          --account "http://127.0.0.1:$acc_port" --server "$lists" --input "$input" \
          > "$work/out.log" 2> "$work/err.log"
rc=$?
[ "$rc" = 1 ] || fail "client exit status $rc, expected 1"
n=$(grep -cE 'connection GameSession (closed by the server|failed: )|(read|send) on GameSession failed' "$work/err.log")
[ "$n" = 1 ] || fail "expected one line of the lost connection, found $n"
n=$(grep -c 'client: message box: ' "$work/err.log")
[ "$n" = 1 ] || fail "expected one message box, found $n"
grep -qE "client: message box: $want_box" "$work/err.log" || fail "no box '$want_box'"
if [ "$case" = loading-reset ]; then
  grep -q 'login: entering the game' "$work/err.log" || fail "the game was not entered before the reset"
fi
echo "client_lost_connection: $case: one line, one box"
