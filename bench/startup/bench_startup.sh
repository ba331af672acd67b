#!/usr/bin/env bash
# The way into the game: runs the client headless against the three
# development servers on loopback with a fresh data folder (so the resource
# update is part of it), tapped by bench/startup/startup.input as soon as
# each screen is ready, and reads the client's own start-up lines: its
# first frame and the map entered, in seconds since the program started,
# and the seconds of that it spent waiting on the servers (an HTTP
# transfer, a connection being made, or a game packet sent and no packet
# received since, outstanding). The client draws with its default renderer.
# Three runs; the median of each is kept.
#
# The floor: the least time the start-up's own pacing lets the way from the
# first scene's start to the map entered take, at 30 frames a second,
# whatever the machine and the servers. Two ways run side by side and meet
# at the game's entry, which needs both the session and every table:
#   the update chain and the tables:
#     the installer's delayed version check             0.1 s
#     the installer's delayed client update check       0.2 s
#     the client check's delayed go-on                  0.2 s
#     the files the installation and the client check read one after
#     another through the resource loader, which completes a file in the
#     frame after it asks for it at the earliest: the server's version file,
#     the installed and the shipped version files (together, but the loader
#     completes one a frame), the shipped list, and the client check's local
#     and shipped version files                        6 frames
#     the text table, before which no table is asked for  1 frame
#     the tables, asked for one a frame from the text table's frame on; the
#     last arrives a frame after it is asked for       N frames (N tables)
#   the sign-in: the splash's three seconds             3.0 s
#     and a frame for each tap of the input script after its screen is up
#   then, from the entry: the map file                  1 frame
#     and the map's entry, 30 ticks of the main channel after the map is
#     ready, one tick a frame                          30 frames
# The floor is the longer way before the entry, plus the entry's frames.
# It leaves out the servers' answers, our own work in each frame, and the
# other files the screens load through the same loader (loading pictures,
# the sign-in's effects, the map's own first files), each of which takes a
# frame's completion from the tables and the map.
# The paced floor counts those too: the loader completes at most one
# download a frame (two from the sign-in on), so the way before the map is
# ready is at least the update chain's fixed delays (0.5 s) plus one frame
# for each frame in which the loader completed a file before the map was
# ready (the client's own count), the sign-in's way beside it as above,
# then the entry's 30 ticks.
#
# Ends with
#   ratio startup_first_frame_vs_3s X
#   ratio startup_to_map_vs_3s X
#   ratio startup_waiting_share X    (the waiting's share of the way to the map)
#   ratio startup_to_map_after_splash_vs_3s X
#                                    (from the splash's end, which its three
#                                    seconds fix, to the map)
#   ratio startup_vs_table_floor X   (the first scene's start to the map
#                                    entered, against the tables' floor)
#   ratio startup_vs_floor X         (the same against the paced floor)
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
  started=$(sed -n 's/.*start-up: first scene started \([0-9.]*\) s.*/\1/p' "$log" | head -1)
  tables=$(sed -n 's/.*start-up file list.gz loaded.*: \([0-9]*\) tables listed.*/\1/p' "$log" | head -1)
  table_frames=$(sed -n 's/.*configuration tables loaded: [0-9]* of [0-9]* after \([0-9]*\) frames.*/\1/p' "$log" | head -1)
  if [ -z "$started" ] || [ -z "$tables" ]; then
    echo "bench_startup: run $run logged no first scene start or no table count:" >&2
    grep -m3 "start-up:\|tables listed" "$log" >&2 || true
    exit 1
  fi
  loader_frames=$(printf '%s\n' "$line" | sed -n 's/.*loader completed files in \([0-9]*\) frames.*/\1/p')
  [ -n "$loader_frames" ] || { echo "bench_startup: run $run logged no loader frames" >&2; exit 1; }
  taps=$(grep -c '^[0-9]* tap' bench/startup/startup.input || true)
  renderer=$(sed -n 's/.*client: frames drawn by the \([a-z]*\) renderer.*/\1/p' "$log" | head -1)
  echo "run $run ($renderer renderer): first frame $first s, first scene $started s, splash done $splash s," \
       "map entered $map s, $waited s of it waiting on the servers; $tables tables in ${table_frames:-?} frames," \
       "the loader's files in $loader_frames frames before the map was ready"
  echo "$first $map $waited $splash $started $tables $taps $loader_frames" >> "$work/times"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
first=$(cut -d' ' -f1 "$work/times" | median)
map=$(cut -d' ' -f2 "$work/times" | median)
waited=$(cut -d' ' -f3 "$work/times" | median)
after=$(awk '{ print $2 - $4 }' "$work/times" | median)
way=$(awk '{ print $2 - $5 }' "$work/times" | median)
# The floor of each run's own table count and taps (the same in every run
# of one data set).
read -r tables taps < <(tail -1 "$work/times" | cut -d' ' -f6,7)
loader_frames=$(cut -d' ' -f8 "$work/times" | median)
floor_terms() {
  awk -v n="$tables" -v taps="$taps" -v fps=30 'BEGIN {
    chain = 0.1 + 0.2 + 0.2 + (6 + 1 + n) / fps
    signin = 3.0 + taps / fps
    entry = (1 + 30) / fps
    printf "%.6f %.6f %.6f %.6f\n", chain, signin, entry, (chain > signin ? chain : signin) + entry }'
}
read -r chain signin entry floor < <(floor_terms)
printf "tables' floor: update chain and tables %.3f s, sign-in %.3f s (beside it), entry %.3f s: %.3f s; ours %.3f s from the first scene to the map\n" \
  "$chain" "$signin" "$entry" "$floor" "$way"
paced=$(awk -v l="$loader_frames" -v s="$signin" -v e="$entry" -v fps=30 'BEGIN {
  c = 0.5 + l / fps; printf "%.6f", (c > s ? c : s) + e }')
printf "paced floor: fixed delays 0.5 s and the loader's %s frames, sign-in %.3f s (beside it), entry %.3f s: %.3f s\n" \
  "$loader_frames" "$signin" "$entry" "$paced"
awk -v f="$first" -v m="$map" -v w="$waited" -v a="$after" -v way="$way" -v fl="$floor" -v pf="$paced" 'BEGIN {
  printf "startup (median of the runs): first frame %.3f s, map entered %.3f s, %.3f s of it waiting on the servers\n", f, m, w
  printf "ratio startup_first_frame_vs_3s %.3f\n", f / 3
  printf "ratio startup_to_map_vs_3s %.3f\n", m / 3
  printf "ratio startup_waiting_share %.3f\n", (m > 0 ? w / m : 0)
  printf "ratio startup_to_map_after_splash_vs_3s %.3f\n", a / 3
  printf "ratio startup_vs_table_floor %.3f\n", way / fl
  printf "ratio startup_vs_floor %.3f\n", way / pf }'
