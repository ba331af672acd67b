#!/usr/bin/env bash
# The client's memory in the main scene, by renderer: runs the main job
# (scripts/run.sh's sign-in, role, loading, main scene, talk and bag)
# headless against the three development servers on loopback (its input
# script and frame count as scripts/run.sh plays them), once with
# the software renderer and once with OpenGL, and reads the client's peak
# resident size, its largest anonymous share (what the program itself
# holds: heap, stacks, the driver's buffers; not the code of the program and
# its libraries) and its peak address space from /proc while it runs.
# Prints the resources it loaded (the bytes of its data folder) and ends with
#   ratio main_scene_RENDERER_peak_resident_vs_64MiB X
#   ratio main_scene_RENDERER_anonymous_vs_64MiB X
#   ratio main_scene_RENDERER_address_space_vs_resident X
#   bench_memory [--renderers "software gl"]
set -euo pipefail
source_dir=@PROJECT_SOURCE_DIR@
bin=@CMAKE_BINARY_DIR@/bin
data_root=@CMAKE_BINARY_DIR@/data/dev
renderers="software gl"
while [ $# -gt 0 ]; do
  case "$1" in
    --renderers) [ $# -ge 2 ] || { echo "bench_memory: --renderers needs a list (software gl)" >&2; exit 2; }
                 renderers=$2; shift ;;
    *) echo "bench_memory: unknown option $1 (--renderers LIST)" >&2; exit 2 ;;
  esac
  shift
done
for r in $renderers; do
  case "$r" in software|gl) ;; *) echo "bench_memory: unknown renderer $r (software or gl)" >&2; exit 2 ;; esac
done
[ -f "$data_root/res/config/list.gz" ] || { echo "bench_memory: the development resource sample is missing ($data_root)" >&2; exit 2; }
work=$(mktemp -d)
cd "$source_dir"
# shellcheck source=../../scripts/run/servers.sh
source scripts/run/servers.sh
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# The larger of the two /proc/PID/status fields (kB) seen while PID runs.
field() { sed -n "s/^$2:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$1/status" 2>/dev/null || true; }

for r in $renderers; do
  # Each run a fresh client (its own data folder, a new guest) against a
  # fresh world (the game server keeping its own, as scripts/run.sh's),
  # so that each creates its role as the main job does.
  mkdir -p "$work/data-$r" "$work/world-$r"
  stop_dev_servers
  start_dev_servers "$data_root" scripts/run/world "$work/world-$r" --world "$work/world-$r/state" > "$work/servers-$r.log"
  "$bin/client" --renderer "$r" --data "$work/data-$r" --resources "http://127.0.0.1:$resources_port/res" --update \
    --account "http://127.0.0.1:$account_port" --server "$lists" --frames 2600 \
    --input scripts/input/guest_login.input > "$work/client-$r.log" 2>&1 &
  pid=$!
  hwm=0 peak=0 anon=0
  while kill -0 "$pid" 2>/dev/null; do
    h=$(field "$pid" VmHWM) p=$(field "$pid" VmPeak) a=$(field "$pid" RssAnon)
    [ -n "$h" ] && [ "$h" -gt "$hwm" ] && hwm=$h
    [ -n "$p" ] && [ "$p" -gt "$peak" ] && peak=$p
    [ -n "$a" ] && [ "$a" -gt "$anon" ] && anon=$a
    sleep 0.1
  done
  status=0
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ] || ! grep -q "main screen: opening Module88Window" "$work/client-$r.log"; then
    echo "bench_memory: the main job did not reach the bag with the $r renderer (status $status):" >&2
    tail -n 20 "$work/client-$r.log" >&2
    exit 1
  fi
  resources=$(du -sb "$work/data-$r" | cut -f1)
  echo "$r: resources loaded $resources bytes, peak resident $((hwm / 1024)) MiB (anonymous $((anon / 1024)) MiB)," \
       "peak address space $((peak / 1024)) MiB"
  awk -v r="$r" -v h="$hwm" -v p="$peak" -v a="$anon" 'BEGIN {
    printf "ratio main_scene_%s_peak_resident_vs_64MiB %.3f\n", r, h / 65536
    printf "ratio main_scene_%s_anonymous_vs_64MiB %.3f\n", r, a / 65536
    printf "ratio main_scene_%s_address_space_vs_resident %.3f\n", r, p / h }' >> "$work/ratios"
done
cat "$work/ratios"
