#!/usr/bin/env bash
# The shipped input script's sign-in step for a new and for a returning
# guest, against the three development servers on loopback:
#   client_returning_guest.sh DEVSERVER CLIENT DATA_ROOT INPUT_SCRIPT SETTINGS
# The script's steps up to the server list run twice on one data folder.
# The first run finds the quick-login screen and registers a guest; the
# second finds the saved-account screen of that guest, whose "登录" the same
# step presses: it signs in with the saved account (no new registration).
set -uo pipefail
devserver=$1 client=$2 data=$3 input=$4 settings=$5
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

fail() { echo "$1"; echo "--- client log:"; cat "$work/err.log"; exit 1; }

start_main_job_servers "$data" "$settings"
# The shipped steps from the start to the server list.
sed -n '1,/mark step server-list/p' "$input" > "$work/sign_in.input"
grep -q 'mark step server-list' "$work/sign_in.input" || fail "no server-list step in $input"

mkdir -p "$work/data"
for run in first second; do
  "$client" --renderer gl --frames 1200 --data "$work/data" --resources "http://127.0.0.1:$res_port/res" --update \
            --account "http://127.0.0.1:$acc_port" --server "$lists" --input "$work/sign_in.input" \
            > "$work/out.log" 2> "$work/err.log"
  signed=$(line_of '^\[Log\] sdk: signed in; on to the server selection')
  [ "$signed" != 0 ] || fail "$run run: not signed in"
  ! grep -q 'input script line' "$work/err.log" || fail "$run run: a step of the input script failed"
  registered=$(line_of 'url:.*/qeln/oauth2/fast_register')
  if [ "$run" = first ]; then
    [ "$registered" != 0 ] || fail "first run: no guest registered"
  else
    [ "$registered" = 0 ] || fail "second run: a new guest registered instead of the saved one"
    login=$(line_of 'url:.*/qeln/oauth2/login')
    [ "$login" != 0 ] && [ "$login" -lt "$signed" ] || fail "second run: no sign-in with the saved account"
  fi
done
echo "a new and a returning guest signed in"
