#!/usr/bin/env bash
# The client program against the development game server on loopback:
#   client_login.sh DEVSERVER CLIENT EXPECT_RC EXPECT_LOG_REGEX [SCRIPT_TEXT]
# Starts `devserver game --port 0` (with the script when given), runs the
# client with --server against it and checks the exit status and that the
# client's log (standard error) matches the expression.
set -uo pipefail
devserver=$1 client=$2 expect_rc=$3 expect_log=$4 script=${5:-}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
args=(game --port 0 --lifetime 60)
if [ -n "$script" ]; then
  printf '%b\n' "$script" > "$work/script.txt"
  args+=(--script "$work/script.txt")
fi
"$devserver" "${args[@]}" > "$work/server.log" 2>&1 &
pid=$!
port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's/^devserver game: listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.log")
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "devserver did not start:"; cat "$work/server.log"; exit 1; }
"$client" --frames 75 --data "$work" --server "127.0.0.1:$port" > "$work/out.log" 2> "$work/err.log"
rc=$?
if [ "$rc" != "$expect_rc" ]; then
  echo "client exit status $rc, expected $expect_rc"; cat "$work/err.log"; exit 1
fi
if ! grep -Eq "$expect_log" "$work/err.log"; then
  echo "client log does not match '$expect_log':"; cat "$work/err.log"; exit 1
fi
