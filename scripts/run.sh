#!/usr/bin/env bash
# Fresh machine to a running client: installs what is missing, builds,
# and runs the client's main job headless with its data in an emptied run/
# folder against the three development servers on loopback (account,
# resources, game with its server list); the game server keeps a fresh
# stateful world in run/world-state (devserver game --world: the new role,
# its wallet, bag, equipment and quests, the map's wolves) beside the world
# folder scripts/run/world/ (every *.script in it, the feature windows'
# answers). One log line a step ("client: ...", "login: ...", "server
# list: ...").
# The main job's steps and the log line of each (scripts/run/main_job.txt):
#   1. the client starts its native side
#      "client: native side started"
#   2. beside the sign-in: its downloadable resources under run/res are
#      brought up to date (resumable downloads, checked sizes and hashes, a
#      line per file)
#      "client: resources up to date (version 1)"
#   3. beside the sign-in: its start-up files and configuration tables load
#      over HTTP
#      "client: configuration tables loaded: * of *"
#   4. the login scene shows the title screen
#      "client: login scene; showing the title screen"
#   5. the account service's quick-login screen opens and the input script
#      (scripts/input/guest_login.input) signs in as a guest
#      "start screen: signing in through the SDK"
#   6. signed in, the client moves on to the server selection
#      "sdk: signed in; on to the server selection"
#   7. the server list arrives with its default server
#      "server list: * zone(s), default server *"
#   8. the default server is entered
#      "server list: entering *"
#   9. the client connects to the game's login server
#      "login: connected to the login server"
#  10. the new account has no role
#      "login: the account has no role"
#  11. a role is created
#      "login: role created"
#  12. the game is entered
#      "login: entering the game"
#  13. the loading screen shows
#      "client: loading screen"
#  14. the start-up hands over to the game
#      "start-up: entered the game"
#  15. the main screen shows
#      "main screen: shown"
#  16. the main scene enters the development map
#      "main scene: entered map 1001"
#  17. a tap on the quest in the main screen's quest list walks the own
#      character to the village head, whose talk window opens; tapped through
#      its lines, it takes the quest
#      "talk: opening the talk window for 3001"
#  18. a tap on the quest's row brings the character back to the village head,
#      whose talk window opens again
#      "talk: opening the talk window for 3001"
#  19. the talk shows the quest's rewards
#      "talk: the rewards of quest 100100101 shown (3)"
#  20. tapped on, it hands the quest in and the rewards fly to the main screen
#      "talk: the rewards fly to the main screen"
#  21. the world pays the quest's rewards (the stats record's experience) and
#      offers the chain's next quest
#      "own character: stats record, level 40, experience 17500"
#  22. the bag's guide marks the bag's entry and the script's last tap opens
#      the bag from the main screen's entry button
#      "main screen: opening Module88Window from its entry button"
#  23. the bag closed, the attack button runs the own character to a wolf and
#      fights it to its death
#      "actor: monster 3000* died"
#  24. the world pays the kill's experience
#      "own character: stats record, level 40, experience 19000"
# (end of the main job's steps)
# The run ends with exit status 0 once the input script has played out and
# 45 frames more have passed (add --screenshot out.png to keep the last
# frame: the map with the own character and the main screen after the
# fight).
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
# Only what the run and the window tour need (scripts/run/programs.sh);
# the tests and benchmarks are built by scripts/test.sh.
# shellcheck source=run/programs.sh
source scripts/run/programs.sh
scripts/build.sh run "${run_programs[@]}"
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
