# Shared by the client's end-to-end scripts, sourced once $devserver is set:
# a work folder removed at exit with every server started by `start`.
work=$(mktemp -d)
pids=()
trap 'stop_servers; rm -rf "$work"' EXIT

# SIGTERM to every server, then a wait for each: one still running 30 s
# later is killed, with a line saying so (a server stuck at its stop must
# not hold the test until its time limit).
stop_servers() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do
    for _ in $(seq 1 600); do
      kill -0 "$p" 2>/dev/null || break
      sleep 0.05
    done
    if kill -0 "$p" 2>/dev/null; then
      echo "a development server (pid $p) did not stop within 30 s of SIGTERM; killed"
      kill -KILL "$p" 2>/dev/null
    fi
    wait "$p" 2>/dev/null
  done
  pids=()
}

# Starts a server in the background and sets $port from its first output line.
start() {  # NAME PATTERN ARGS...
  local name=$1 pattern=$2
  shift 2
  "$devserver" "$@" > "$work/$name.log" 2>&1 &
  pids+=($!)
  port=""
  # Up to a minute: a loaded machine running the sanitizer build starts a
  # server that loads the whole world slowly.
  for _ in $(seq 1 1200); do
    port=$(head -n 1 "$work/$name.log" | sed -n "s/$pattern/\1/p")
    [ -n "$port" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$port" ] || { echo "devserver $name did not start:"; cat "$work/$name.log"; exit 1; }
}

# The frames an input script may take (its last command's frame, every wait
# it holds run out to its bound, and 100 more): the --frames of a run that
# ends once its script has played (45 frames after), so that the run's end
# is the script's, however long the servers take to answer, never the cap's.
input_frames() {  # FILE...
  awk '!/^[[:space:]]*(#|$)/ { if ($1 + 0 > last) last = $1 + 0
                               if ($2 ~ /^wait-/) waits += $3 }
       END { print last + waits + 100 }' "$@"
}

# The line number of the first client log line matching an expression (0: none).
line_of() { grep -nE -m 1 -- "$1" "$work/err.log" | cut -d: -f1 | grep . || echo 0; }

# Starts the main job's three development servers (resources on DATA, the
# game server with the main job's world folder or GAME_SCRIPT (a file or
# a folder) beside a fresh stateful world in $work/world-state, the account
# server with SETTINGS, keeping its accounts in the same folder) and sets
# $res_port, $lists and $acc_port; the array game_args, when set, holds
# more of the game server's options. The game server's lifetime only ends a
# run that hangs (the test's own limit is 1200 s): a sanitizer build on a
# busy machine may take minutes to reach the main scene.
start_main_job_servers() {  # DATA SETTINGS [GAME_SCRIPT]
  game_script=${3:-$(dirname "${BASH_SOURCE[0]}")/../../scripts/run/world}
  start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
        resources --port 0 --root "$1"
  res_port=$port
  start_game_server game ${game_args[@]+"${game_args[@]}"}
  start account '^devserver account: listening on 127\.0\.0\.1:\([0-9]*\).*' account --port 0 --settings "$2" \
    --state "$work/world-state"
  acc_port=$port
}

# Starts the main job's game server (its log $work/NAME.log) on the world in
# $work/world-state with the script of start_main_job_servers and ARGS
# after its own, and sets $lists: the first time, and again after it
# stopped (a restart on the same world). When $clock_rate is set, its timers
# run that many times as fast (--clock-rate), as the clients' frames of a
# script that runs them at that rate.
start_game_server() {  # NAME [ARGS...]
  local name=$1
  shift
  start "$name" '^devserver game: listening on 127\.0\.0\.1:\([0-9]*\).*' game --port 0 --lists-port 0 --lifetime 1150 \
    --script "$game_script" --world "$work/world-state" ${clock_rate:+--clock-rate "$clock_rate"} "$@"
  lists=""
  for _ in $(seq 1 1200); do
    lists=$(sed -n 's|^devserver game: lists at http://\(127\.0\.0\.1:[0-9]*\)/.*|\1|p' "$work/$name.log")
    [ -n "$lists" ] && break
    sleep 0.05
  done
  [ -n "$lists" ] || { echo "no list address:"; cat "$work/$name.log"; exit 1; }
}
