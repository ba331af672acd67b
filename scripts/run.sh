#!/usr/bin/env bash
# Fresh machine to a running client: installs what is missing, builds,
# and runs the client's main job headless with its data in an emptied run/
# folder against the three development servers on loopback (account,
# resources, game with its server list): the client brings its
# downloadable resources up to date (one line per file), loads its start-up
# files and tables, opens the account service's quick-login screen, and the
# shipped input script (scripts/input/guest_login.input) signs in as a
# guest, enters the default server and creates a role when the account has
# none; the loading screen leads into the main scene on the development
# map, which logs its map entry ("main scene: entered map 1001") and shows
# the main screen ("main screen: shown"); the game server (its script
# scripts/run/game.script) refuses the main scene's first request with an
# error code, which shows as the error table's text ("connection Default:
# message 10400703 answered with code -1003: 拒绝访问"); the main screen's
# quest list shows the quest the server lists, a tap on it walks the own
# character to the village head and the talk window opens for him ("talk:
# opening the talk window for 3001"), asks for his quests, types the
# quest's lines and, tapped through, takes the quest; the server reports the
# quest done, a tap on its row brings the character back to the village
# head, whose talk shows the quest's rewards ("talk: the rewards of quest
# 100100001 shown (3)") and, tapped on, hands the quest in and flies the
# rewards to the main screen; the script's last tap
# opens the bag from the main screen's entry button ("main screen: opening
# Module88Window from its entry button"), and the run ends 45 frames later
# with exit status 0 (add --screenshot out.png to keep the last frame: the
# map with the own character, the main screen and the open bag). One log
# line a step ("client: ...", "login: ...", "server list: ...").
# Bounded: the client stops after 1400 frames (47 s at 30 frames a second)
# or 45 frames after the map entry and the input script's last command; the
# servers are stopped when the client ends (and each ends by itself after
# four minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Only what the run needs: the client, the development servers and the
# development resource sample (target devdata, into build/data/dev/); the
# tests and benchmarks are built by scripts/test.sh.
scripts/build.sh run client devserver devdata
rm -rf run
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
  timeout 240 build/bin/devserver "$@" > "$log" 2>&1 &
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
  game --port 0 --lists-port 0 --lifetime 240 --script scripts/run/game.script
game_port=$port
lists=""
for _ in $(seq 1 100); do
  lists=$(sed -n 's|^devserver game: lists at http://\(127\.0\.0\.1:[0-9]*\)/.*|\1|p' run/devserver-game.log)
  [ -n "$lists" ] && break
  sleep 0.05
done
[ -n "$lists" ] || { echo "run: the development game server gave no list address" >&2; exit 1; }
echo "run: development game server on 127.0.0.1:$game_port, its server list on $lists (log: run/devserver-game.log)"

start run/devserver-account.log 's/^devserver account: listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' \
  account --port 0 --settings data/dev/native/account-server.json
account_port=$port
echo "run: development account server on 127.0.0.1:$account_port (log: run/devserver-account.log)"

build/bin/client --frames 1400 --data run --resources "http://127.0.0.1:$resources_port/res" --update \
  --account "http://127.0.0.1:$account_port" --server "$lists" --input scripts/input/guest_login.input "$@"
