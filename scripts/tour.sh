#!/usr/bin/env bash
# The window tour: builds what it needs (unless --no-build), starts the
# three development servers on loopback as scripts/run.sh does, with the
# development world (scripts/run/world/), and runs the client headless once
# through the main job and then through every feature window of
# scripts/tour/windows.txt in turn, opened by the player's taps on object
# names (a window that no tap closes ends a run: the windows after it come
# in a fresh client's run against a fresh world) (scripts/tour/tour.py writes the input script; the client runs with
# --developer for the developer commands of the windows that a message of
# the server opens; the client and the game server run their clocks at
# --clock-rate $clock_rate, 1 unless set). Writes
# OUT/NAME.png for each step and window, OUT/index.md (window, how it was
# opened, requests sent, replies received, rows shown) and OUT/contact.png
# (thumbnails of all of them).
#   scripts/tour.sh [--no-build] [--bin DIR] [--data DIR] [--out DIR] [--part K/N | --only NAME,...]
# --bin: the programs (build/bin), --data: the development resource sample
# (build/data/dev); both need --no-build. OUT is tour/ by default. --part K/N tours the Kth of N parts
# of about the same frames, each window that ends a client run last in its
# part (scripts/tour/tour.py; the main job's steps and the table's check
# come with part 1); --only
# tours the windows of those names alone, in the table's order.
# Exit status 1 when a window did not open, sent none of its requests,
# shows no row where it fills rows, asked for a sprite or file not found,
# placed an element on another UI layer than its panel, is covered by
# another window, shows a screenshot mostly one colour, or shows a text too
# faint on what lies behind it, an element past its frame or cut by the
# screen's edge, texts over each other (the words drawn into its pictures
# too, its sprites' and its loose pictures', from the sample's words.tsv;
# on the main screen too, at the main scene's step and in a view of a map;
# the popups and the notice band over them too), a plate of words left blank (a title
# bar, a plain button's caption), a close button apart from its window,
# covered or stacked on another, a button cut by the screen's edge or a
# text over its plate's edge
# (scripts/tour/looks.py, on the screenshot and the client's layout of the
# window, OUT/NAME.layout) (or the main job
# did any of these), when a registered window is neither in
# the table nor left out, or when the client's input script failed; 2 for
# bad options (refused before anything installs or builds). --help prints
# this header.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/usage.sh
build=1 out=tour part=1/1 bin=build/bin data_root=build/data/dev
while [ $# -gt 0 ]; do
  case "$1" in
    --help | -h) print_header scripts/tour.sh; exit 0 ;;
    --no-build) build=0 ;;
    --out) [ $# -ge 2 ] || { echo "tour: --out needs a folder" >&2; exit 2; }; out=$2; shift ;;
    --bin) [ $# -ge 2 ] || { echo "tour: --bin needs a folder" >&2; exit 2; }; bin=$2; shift ;;
    --data) [ $# -ge 2 ] || { echo "tour: --data needs a folder" >&2; exit 2; }; data_root=$2; shift ;;
    --part) [ $# -ge 2 ] && [[ $2 =~ ^[1-9][0-9]*/[1-9][0-9]*$ ]] && [ "${2%/*}" -le "${2#*/}" ] ||
              { echo "tour: --part needs K/N with 1 <= K <= N" >&2; exit 2; }
            part=$2; shift ;;
    --only) [ $# -ge 2 ] && [[ $2 =~ ^[A-Za-z][A-Za-z0-9]*(,[A-Za-z][A-Za-z0-9]*)*$ ]] ||
              { echo "tour: --only needs window names, comma-separated" >&2; exit 2; }
            part=$2; shift ;;
    *) echo "tour: unknown option $1 (--no-build, --bin DIR, --data DIR, --out DIR, --part K/N, --only NAME,..., --help)" >&2; exit 2 ;;
  esac
  shift
done
if [ "$build" = 1 ]; then
  scripts/setup.sh
  # shellcheck source=run/programs.sh
  source scripts/run/programs.sh
  scripts/build.sh run "${run_programs[@]}"
fi
[ -f "$data_root/res/config/list.gz" ] || { echo "tour: the development resource sample is missing ($data_root)" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
"$bin/client" --list-windows > "$out/registered.txt" 2> "$out/list-windows.log"
runs=$(python3 scripts/tour/tour.py runs scripts/tour/windows.txt "$part")

# The client's frames and the game server's timers run on a clock
# $clock_rate times as fast as the real one (--clock-rate): each frame is
# the frame of a run at the real clock, sooner where the client has the
# processor to spare. The parts run at 1: at 2, Module22FifthWindow's shot
# caught its rows' text still fading in (2.7 : 1) and HubGoalPanel missed
# its map's word, in some runs on a loaded machine.
clock_rate=${clock_rate:-1}

# The servers stop with this script; their lifetime only bounds a run
# whose client hangs, and a loaded machine may take far longer than the
# main job's four minutes for a part of the tour.
server_seconds=${server_seconds:-1800}
# shellcheck source=run/servers.sh
source scripts/run/servers.sh

# A window no tap closes ends a client run: the windows after it come in
# the next run, a fresh client's (its own data folder, a new guest) against
# a fresh world. The first run's files are in OUT, the next ones' in OUT/run-R.
status=0 logs=""
for run in $(seq 1 "$runs"); do
  dir=$out input=$out/tour.input
  if [ "$run" -gt 1 ]; then dir=$out/run-$run input=$out/tour-$run.input; fi
  mkdir -p "$dir/data"
  # The main job's input, then the windows of this part's run.
  frames=$(python3 scripts/tour/tour.py input scripts/tour/windows.txt scripts/input/guest_login.input "$out" "$part" "$run")
  stop_dev_servers
  start_dev_servers "$data_root" scripts/run/world "$dir" --world "$dir/world-state" --clock-rate "$clock_rate" \
    > "$dir/servers.log"
  rc=0
# OpenGL whatever the driver: in the sanitizer-built test tree our software
# rasteriser is many times slower than the system's llvmpipe, and this run
# goes at the real clock (run faster).
  "$bin/client" --renderer gl --clock-rate "$clock_rate" --frames "$frames" --data "$dir/data" --resources "http://127.0.0.1:$resources_port/res" --update \
    --account "http://127.0.0.1:$account_port" --server "$lists" --log-packets --developer --input "$input" \
    > "$dir/client.out" 2> "$dir/client.log" || rc=$?
  [ "$rc" = 0 ] || { echo "tour: the client ended with status $rc (its log: $dir/client.log)"; status=$rc; }
  logs=${logs:+$logs:}$dir/client.log
done
stop_dev_servers
# The words the sample's pictures carry (the builder's words.tsv): the
# checks find texts over them.
python3 scripts/tour/tour.py report scripts/tour/windows.txt "$out/registered.txt" "$logs" "$out" "$part" \
  "$data_root/words.tsv" || status=1
mapfile -t shots < "$out/shots.txt"
if [ ${#shots[@]} -gt 0 ]; then
  "$bin/contactsheet" "$out/contact.png" 6 240 "${shots[@]}" || status=1
fi
echo "tour: $(grep -c '| ok |' "$out/index.md" || true) window(s) ok; the index: $out/index.md, the sheet: $out/contact.png"
[ "$status" = 0 ] || exit 1
