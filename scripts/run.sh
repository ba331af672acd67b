#!/usr/bin/env bash
# Fresh machine to a running client: installs what is missing, builds,
# and runs the client's main job headless with its data under run/: the
# development resource server and the development game server on
# loopback; the client first brings its downloadable resources under
# run/res up to date from the resource server (one log line per file with
# the files, bytes and percent so far; a second run finds them complete),
# loads its start-up files and configuration tables from the resource
# server over HTTP, then logs in to the game server (connect, login,
# session data, clock messages; one log line each).
# Bounded: the client stops after 300 frames (10 s at 30 frames a second),
# or as soon as a start-up file fails for good; both servers are stopped
# when the client ends (and each ends by itself after a minute).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The normal build also builds the development resource sample (target
# devdata) into build/data/dev/.
scripts/build.sh run
mkdir -p run
data_root=build/data/dev
if [ ! -f "$data_root/res/config/list.gz" ]; then
  echo "run: the development resource sample is missing ($data_root)" >&2
  exit 1
fi

pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done' EXIT

# start LOG PATTERN ARGS...: starts a development server in the background
# (for a minute at most) and sets $port from its first output line
# (PATTERN, a sed expression, picks the port out of it).
start() {
  local log=$1 pattern=$2 line
  shift 2
  timeout 60 build/bin/devserver "$@" > "$log" 2>&1 &
  pids+=($!)
  port=""
  for _ in $(seq 1 100); do
    line=$(head -n 1 "$log")
    port=$(printf '%s\n' "$line" | sed -n "$pattern")
    [ -n "$port" ] && break
    if ! kill -0 "${pids[-1]}" 2>/dev/null; then break; fi
    sleep 0.05
  done
  if [ -z "$port" ]; then
    echo "run: the development server ($1) did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
}

start run/devserver-resources.log 's|^devserver resources: serving .* on http://127\.0\.0\.1:\([0-9]*\)$|\1|p' \
  resources --port 0 --root "$data_root"
resources_port=$port
echo "run: development resource server on 127.0.0.1:$resources_port, serving $data_root (log: run/devserver-resources.log)"

start run/devserver-game.log 's/^devserver game: listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' \
  game --port 0 --lifetime 60
game_port=$port
echo "run: development game server on 127.0.0.1:$game_port (log: run/devserver-game.log)"

build/bin/client --frames 300 --data run --resources "http://127.0.0.1:$resources_port/res" --update \
  --server "127.0.0.1:$game_port" "$@"
