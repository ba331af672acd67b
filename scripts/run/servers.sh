# Shared by scripts/run.sh and scripts/tour.sh, sourced from the repository's
# root: starts the three development servers on loopback (resources on
# DATA_ROOT, the game server playing WORLD with its server list, the account
# server, which keeps its accounts in the game server's --world folder when
# GAME_ARGS give one: the world's game accounts are keyed by the account
# server's user ids, so both stores live and restart together) with their
# logs in LOG_DIR, each for $server_seconds seconds at
# most (four minutes when unset), and stops them when the script exits. Sets $resources_port, $lists, $account_port.
# The programs are those of $bin (build/bin when unset).
#   start_dev_servers DATA_ROOT WORLD LOG_DIR [GAME_ARGS...]
#
# Each server runs under `timeout --foreground`: SIGTERM to the timeout
# process reaches the server alone, and a server still running
# $server_stop_seconds later (30 when unset) is killed with SIGKILL, with a
# line on standard error. Without --foreground, timeout follows its SIGTERM
# with a SIGCONT, which can cancel the stop that the sanitizer's leak check
# at exit asks of the server's threads and leave that check waiting for
# ever.

pids=()
trap 'stop_dev_servers' EXIT

# start LOG PATTERN ARGS...: starts a development server in the background
# and sets $port from its first output line (PATTERN, a sed expression,
# picks the port out of it).
start() {
  local log=$1 pattern=$2 line
  shift 2
  timeout --foreground --kill-after "${server_stop_seconds:-30}" "${server_seconds:-240}" \
    "${bin:-build/bin}/devserver" "$@" > "$log" 2>&1 &
  pids+=($!)
  port=""
  # Up to a minute: a loaded machine running the sanitizer build starts a
  # server that loads the whole world slowly.
  for _ in $(seq 1 1200); do
    # The log may not be there yet while the server starts (set -e would end
    # the script on head's failure).
    line=$(head -n 1 "$log" 2>/dev/null || true)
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

# Stops the servers started so far (a tour's run before a fresh world's).
stop_dev_servers() {
  local p rc
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do
    rc=0
    wait "$p" 2>/dev/null || rc=$?
    [ "$rc" != 137 ] ||
      echo "run: a development server (pid $p) did not stop within ${server_stop_seconds:-30} s of SIGTERM; killed" >&2
  done
  pids=()
}

start_dev_servers() {
  local data_root=$1 world=$2 logs=$3 state=() a previous=""
  shift 3
  # The folder after the game server's --world, if there is one.
  for a in "$@"; do
    [ "$previous" = --world ] && state=(--state "$a")
    previous=$a
  done
  start "$logs/devserver-resources.log" 's|^devserver resources: serving .* on http://127\.0\.0\.1:\([0-9]*\)$|\1|p' \
    resources --port 0 --root "$data_root"
  resources_port=$port
  echo "run: development resource server on 127.0.0.1:$resources_port, serving $data_root (log: $logs/devserver-resources.log)"

  start "$logs/devserver-game.log" 's/^devserver game: listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' \
    game --port 0 --lists-port 0 --lifetime "${server_seconds:-240}" --script "$world" "$@"
  lists=""
  for _ in $(seq 1 1200); do
    lists=$(sed -n 's|^devserver game: lists at http://\(127\.0\.0\.1:[0-9]*\)/.*|\1|p' "$logs/devserver-game.log")
    [ -n "$lists" ] && break
    sleep 0.05
  done
  [ -n "$lists" ] || { echo "run: the development game server gave no list address" >&2; exit 1; }
  echo "run: development game server on 127.0.0.1:$port, its server list on $lists (log: $logs/devserver-game.log)"

  start "$logs/devserver-account.log" 's/^devserver account: listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' \
    account --port 0 --settings data/dev/native/account-server.json "${state[@]}"
  account_port=$port
  echo "run: development account server on 127.0.0.1:$account_port (log: $logs/devserver-account.log)"
}
