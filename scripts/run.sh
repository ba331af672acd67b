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
# the main screen ("main screen: shown"); the game server keeps a fresh
# stateful world in run/world-state (devserver game --world: the new role,
# its wallet, bag, equipment and quests, the map's wolves) beside the
# world folder scripts/run/world/ (every *.script in it, the feature
# windows' answers), and answers the main scene's first request with the
# players, monsters and balances in view; the main screen's quest list
# shows the role's first quest, a tap on it walks the own character to the
# village head and the talk window opens for him ("talk: opening the talk
# window for 3001"), asks for his quests, types the quest's lines and,
# tapped through, takes the quest, a talk; a tap on its row brings the
# character back to the village head, whose talk does it and shows the
# quest's rewards ("talk: the rewards of quest 100100101 shown (3)")
# and, tapped on, hands the quest in: the world pays its rewards (the
# stats record's experience, "own character: stats record, level 30,
# experience 12500") and offers the chain's next quest, and the rewards fly
# to the main screen; the server then queues the bag's guide, whose
# feature introduction covers the screen until a tap flies it into the
# bag's entry, which the guide's touch mask marks; the script's last tap
# opens the bag through that mark from the main screen's entry button
# ("main screen: opening Module88Window from its entry button"); the bag
# closed, the red button switches the target to a wolf and the attack
# button runs the own character to it and fights it to its death ("actor:
# monster 30001 died"), the world paying the kill's experience ("own
# character: stats record, level 30, experience 14000"), and the run ends
# 45 frames later
# with exit status 0 (add --screenshot out.png to keep the last frame: the
# map with the own character and the main screen after the fight). One log
# line a step ("client: ...", "login: ...", "server list: ...").
# Bounded: the client stops after 2600 frames (87 s at 30 frames a second)
# or 45 frames after the map entry and the input script's last command; the
# servers are stopped when the client ends (and each ends by itself after
# four minutes).
# scripts/run.sh --window opens the game in a window for a person to play
# against the same servers: no input script, no frame limit; the servers
# stay for two hours.
#   scripts/run.sh [--window] [--screenshot FILE] [--help]
# An unknown argument exits 2 before anything installs or builds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/usage.sh
window=0
client_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --help | -h) print_header scripts/run.sh; exit 0 ;;
    --window) window=1; client_args+=("$1") ;;
    --screenshot)
      [ $# -ge 2 ] || { echo "run: --screenshot needs a file" >&2; exit 2; }
      client_args+=("$1" "$2"); shift ;;
    *) echo "run: unknown argument '$1' (--window, --screenshot FILE, --help)" >&2; exit 2 ;;
  esac
  shift
done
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

# shellcheck source=run/servers.sh
# With --window the game is the person's: no input script, no frame limit,
# and the servers stay for two hours (closing the window ends the run).
played=(--frames 2600 --input scripts/input/guest_login.input)
if [ "$window" = 1 ]; then
  played=()
  server_seconds=7200
fi

source scripts/run/servers.sh
start_dev_servers "$data_root" scripts/run/world run --world run/world-state

build/bin/client --data run --resources "http://127.0.0.1:$resources_port/res" --update \
  --account "http://127.0.0.1:$account_port" --server "$lists" "${played[@]}" "${client_args[@]}"
