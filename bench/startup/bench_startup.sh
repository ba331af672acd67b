#!/usr/bin/env bash
# The way into the game: runs the client headless against the three
# development servers on loopback with a fresh data folder (so the resource
# update is part of it), tapped by bench/startup/startup.input as soon as
# each screen is ready, and reads the client's own start-up lines: its
# first frame and the map entered, in seconds since the program started,
# and the seconds of that it spent waiting on the servers (an HTTP
# transfer, a connection being made, or a game packet sent and no packet
# received since, outstanding). The client draws with its default renderer.
# Three runs; the median of each is kept. Ends with
#   ratio startup_first_frame_vs_3s X
#   ratio startup_to_map_vs_3s X
#   ratio startup_waiting_share X    (the waiting's share of the way to the map)
#   ratio startup_to_map_after_splash_vs_3s X
#                                    (from the splash's end, which its three
#                                    seconds fix, to the map)
#   bench_startup [--runs N]
set -euo pipefail
source_dir=@PROJECT_SOURCE_DIR@
bin=@CMAKE_BINARY_DIR@/bin
data_root=@CMAKE_BINARY_DIR@/data/dev
runs=3
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) [ $# -ge 2 ] && [[ "$2" =~ ^[1-9][0-9]?$ ]] || { echo "bench_startup: --runs needs a number from 1 to 99" >&2; exit 2; }
            runs=$2; shift ;;
    *) echo "bench_startup: unknown option $1 (--runs N)" >&2; exit 2 ;;
  esac
  shift
done
[ -f "$data_root/res/config/list.gz" ] || { echo "bench_startup: the development resource sample is missing ($data_root)" >&2; exit 2; }
work=$(mktemp -d)
cd "$source_dir"
# shellcheck source=../../scripts/run/servers.sh
source scripts/run/servers.sh
client_pid=""
trap '[ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null; stop_dev_servers; rm -rf "$work"' EXIT

for run in $(seq "$runs"); do
  # Fresh servers and a fresh data folder each run: a new guest, a new role,
  # the whole resource update.
  stop_dev_servers
  mkdir -p "$work/servers-$run"
  start_dev_servers "$data_root" scripts/run/world "$work/servers-$run" > "$work/servers-$run/start.log"
  mkdir -p "$work/data-$run"
  log=$work/client-$run.log
  "$bin/client" --data "$work/data-$run" --resources "http://127.0.0.1:$resources_port/res" --update \
    --account "http://127.0.0.1:$account_port" --server "$lists" --frames 9000 \
    --input bench/startup/startup.input > /dev/null 2> "$log" &
  client_pid=$!
  # The run ends once the map is entered (or the client stops by itself).
  while kill -0 "$client_pid" 2>/dev/null && ! grep -qs "start-up: map entered" "$log"; do sleep 0.1; done
  kill "$client_pid" 2>/dev/null || true
  wait "$client_pid" 2>/dev/null || true
  client_pid=""
  line=$(grep -m1 "start-up: map entered" "$log" || true)
  first=$(sed -n 's/.*start-up: first frame drawn \([0-9.]*\) s.*/\1/p' "$log" | head -1)
  if [ -z "$line" ] || [ -z "$first" ]; then
    echo "bench_startup: run $run did not reach the map:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
  map=$(printf '%s\n' "$line" | sed -n 's/.*map entered \([0-9.]*\) s after.*/\1/p')
  waited=$(printf '%s\n' "$line" | sed -n 's/.*, \([0-9.]*\) s of it waiting.*/\1/p')
  splash=$(sed -n 's/.*start-up: splash done \([0-9.]*\) s.*/\1/p' "$log" | head -1)
  [ -n "$splash" ] || splash=0
  renderer=$(sed -n 's/.*client: frames drawn by the \([a-z]*\) renderer.*/\1/p' "$log" | head -1)
  echo "run $run ($renderer renderer): first frame $first s, splash done $splash s, map entered $map s, $waited s of it waiting on the servers"
  echo "$first $map $waited $splash" >> "$work/times"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
first=$(cut -d' ' -f1 "$work/times" | median)
map=$(cut -d' ' -f2 "$work/times" | median)
waited=$(cut -d' ' -f3 "$work/times" | median)
after=$(awk '{ print $2 - $4 }' "$work/times" | median)
awk -v f="$first" -v m="$map" -v w="$waited" -v a="$after" 'BEGIN {
  printf "startup (median of the runs): first frame %.3f s, map entered %.3f s, %.3f s of it waiting on the servers\n", f, m, w
  printf "ratio startup_first_frame_vs_3s %.3f\n", f / 3
  printf "ratio startup_to_map_vs_3s %.3f\n", m / 3
  printf "ratio startup_waiting_share %.3f\n", (m > 0 ? w / m : 0)
  printf "ratio startup_to_map_after_splash_vs_3s %.3f\n", a / 3 }'
