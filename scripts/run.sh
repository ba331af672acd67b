#!/usr/bin/env bash
# Fresh machine to a running client: installs what is missing, builds,
# and runs the client's main job headless with its data under run/: the
# development game server on loopback, and the client logging in to it
# (connect, login, session data, clock messages; one log line each).
# Bounded: the client stops after 150 frames (5 s at 30 frames a second),
# and the server is stopped when the client ends (it also ends by itself
# after a minute).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh run
mkdir -p run

build/bin/devserver game --port 0 --lifetime 60 > run/devserver-game.log 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT

port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's/^devserver game: listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' run/devserver-game.log)
  [ -n "$port" ] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then break; fi
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "run: the development game server did not start:" >&2
  cat run/devserver-game.log >&2
  exit 1
fi
echo "run: development game server on 127.0.0.1:$port (log: run/devserver-game.log)"

build/bin/client --frames 150 --data run --server "127.0.0.1:$port" "$@"
