#!/usr/bin/env bash
# The client's memory in the main scene, by renderer: runs the main job
# (scripts/run.sh's sign-in, role, loading, main scene, talk and bag)
# headless against the three development servers on loopback (its input
# script and frame count as scripts/run.sh plays them), once with
# the software renderer and once with OpenGL, and reads the client's peak
# resident size, its largest anonymous share (what the program itself
# holds: heap, stacks, the driver's buffers; not the code of the program and
# its libraries) and its peak address space from /proc while it runs.
#
# In the same run the client's heap is told apart by who allocated it:
# heap_shim (preloaded) reports every malloc, realloc and free with the
# allocating call's stack, and heap_tally gives each block to the first
# frame of that stack that is either our program's code or the OpenGL
# driver's (Mesa, LLVM and the window system's client libraries); the C
# and C++ runtime's frames and the other libraries' (FreeType, libcurl...)
# count for whoever called them, and a stack that reaches neither (a
# library's own thread) counts as ours too. "Ours" is the peak of all the
# heap that is not the driver's. The shim keeps nothing per block inside
# the client (the tally is another process), so the /proc figures are
# those of the client as it runs.
#
# Prints the resources it loaded (the bytes of its data folder), the heap's
# peaks by who allocated it and what each held when the bag opened (the
# job's last step), and ends with
#   ratio main_scene_RENDERER_peak_resident_vs_64MiB X
#                        the peak resident size against 64 MiB
#   ratio main_scene_RENDERER_anonymous_vs_64MiB X
#                        the largest anonymous share against 64 MiB
#   ratio main_scene_RENDERER_address_space_vs_resident X
#                        the peak address space against the peak resident size
#   ratio memory_own_software X
#                        our heap's peak with the software renderer against 40 MiB
#   ratio memory_own_gl X
#                        our heap's peak with OpenGL against 20 MiB
#   bench_memory [--renderers "software gl"] [--sites N]
# --sites N also lists, for each run, the N call sites of ours that held
# the most at our heap's peak (function, file and line where the
# symboliser finds them).
set -euo pipefail
source_dir=@PROJECT_SOURCE_DIR@
bin=@CMAKE_BINARY_DIR@/bin
data_root=@CMAKE_BINARY_DIR@/data/dev
renderers="software gl"
sites=0
while [ $# -gt 0 ]; do
  case "$1" in
    --renderers) [ $# -ge 2 ] || { echo "bench_memory: --renderers needs a list (software gl)" >&2; exit 2; }
                 renderers=$2; shift ;;
    --sites) [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] || { echo "bench_memory: --sites needs a number" >&2; exit 2; }
             sites=$2; shift ;;
    *) echo "bench_memory: unknown option $1 (--renderers LIST, --sites N)" >&2; exit 2 ;;
  esac
  shift
done
for r in $renderers; do
  case "$r" in software|gl) ;; *) echo "bench_memory: unknown renderer $r (software or gl)" >&2; exit 2 ;; esac
done
shim=@CMAKE_BINARY_DIR@/lib/libheap_shim.so
[ -f "$shim" ] && [ -x "$bin/heap_tally" ] || { echo "bench_memory: the heap shim or tally is not built (heap_shim, heap_tally)" >&2; exit 2; }
[ -f "$data_root/res/config/list.gz" ] || { echo "bench_memory: the development resource sample is missing ($data_root)" >&2; exit 2; }
work=$(mktemp -d)
cd "$source_dir"
# shellcheck source=../../scripts/run/servers.sh
source scripts/run/servers.sh
tally_pid=""
trap 'for p in "${pids[@]}" $tally_pid; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# The "site BYTES FILE ADDRESS..." lines of heap_tally as the functions
# they are in (the C++ library's own functions left out), where
# llvm-symbolizer is there.
symbolise_sites() {
  python3 -c '
import subprocess, sys
def name(file, addr):
    try:
        out = subprocess.run(["llvm-symbolizer", "--obj=" + file, addr], capture_output=True, text=True).stdout
    except OSError:
        return None
    lines = [l for l in out.splitlines() if l]
    # The last pair is the function the call is in (inlined ones come first).
    return (lines[-2], lines[-1].split("/")[-1]) if len(lines) >= 2 else None
for line in sys.stdin:
    f = line.split()
    frames, shown = list(zip(f[2::2], f[3::2])), []
    for file, addr in frames:
        n = None if file == "?" else name(file, addr)
        if n is None:
            shown.append("%s %s" % (file.split("/")[-1], addr))
        elif not n[0].startswith(("std::", "operator new", "__gnu_cxx", "void std::")):
            shown.append("%s (%s)" % (n[0].split("(")[0][:90], n[1]))
        if len(shown) == 3:
            break
    print("  %s %s" % (f[1], " < ".join(shown) or "the runtime alone"))
'
}

# The larger of the two /proc/PID/status fields (kB) seen while PID runs.
field() { sed -n "s/^$2:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$1/status" 2>/dev/null || true; }

for r in $renderers; do
  # Each run a fresh client (its own data folder, a new guest) against a
  # fresh world (the game server keeping its own, as scripts/run.sh's),
  # so that each creates its role as the main job does.
  mkdir -p "$work/data-$r" "$work/world-$r"
  stop_dev_servers
  start_dev_servers "$data_root" scripts/run/world "$work/world-$r" --world "$work/world-$r/state" > "$work/servers-$r.log"
  # The tally reads the shim's reports from a FIFO; the client writes them
  # on its descriptor 3.
  mkfifo "$work/heap-$r"
  "$bin/heap_tally" "$work/heap-$r" --own "@CMAKE_BINARY_DIR@/" --sites "$sites" > "$work/heap-$r.txt" 2>&1 &
  tally_pid=$!
  HEAP_TALLY_FD=3 LD_PRELOAD="$shim" \
    "$bin/client" --renderer "$r" --data "$work/data-$r" --resources "http://127.0.0.1:$resources_port/res" --update \
    --account "http://127.0.0.1:$account_port" --server "$lists" --frames 2600 \
    --input scripts/input/guest_login.input 3> "$work/heap-$r" > "$work/client-$r.log" 2>&1 &
  pid=$!
  hwm=0 peak=0 anon=0 marked=0
  while kill -0 "$pid" 2>/dev/null; do
    # The bag open is the job's end: what the heap holds then is reported.
    if [ "$marked" = 0 ] && grep -qs "main screen: opening Module88Window" "$work/client-$r.log"; then
      kill -USR1 "$tally_pid" 2>/dev/null || true
      marked=1
    fi
    h=$(field "$pid" VmHWM) p=$(field "$pid" VmPeak) a=$(field "$pid" RssAnon)
    [ -n "$h" ] && [ "$h" -gt "$hwm" ] && hwm=$h
    [ -n "$p" ] && [ "$p" -gt "$peak" ] && peak=$p
    [ -n "$a" ] && [ "$a" -gt "$anon" ] && anon=$a
    sleep 0.1
  done
  status=0
  wait "$pid" || status=$?
  tally_status=0
  wait "$tally_pid" || tally_status=$?
  tally_pid=""
  if [ "$status" -ne 0 ] || ! grep -q "main screen: opening Module88Window" "$work/client-$r.log"; then
    echo "bench_memory: the main job did not reach the bag with the $r renderer (status $status):" >&2
    tail -n 20 "$work/client-$r.log" >&2
    exit 1
  fi
  if [ "$tally_status" -ne 0 ]; then
    echo "bench_memory: the heap tally of the $r run failed (status $tally_status):" >&2
    cat "$work/heap-$r.txt" >&2
    exit 1
  fi
  heap() { sed -n "s/^$1 //p" "$work/heap-$r.txt"; }
  resources=$(du -sb "$work/data-$r" | cut -f1)
  echo "$r: resources loaded $resources bytes, peak resident $((hwm / 1024)) MiB (anonymous $((anon / 1024)) MiB)," \
       "peak address space $((peak / 1024)) MiB"
  awk -v r="$r" -v op="$(heap own_peak_bytes)" -v om="$(heap own_mark_bytes)" \
      -v lp="$(heap library_peak_bytes)" -v lm="$(heap library_mark_bytes)" \
      -v dp="$(heap driver_peak_bytes)" -v dm="$(heap driver_mark_bytes)" \
      -v up="$(heap ours_peak_bytes)" -v ap="$(heap all_peak_bytes)" 'BEGIN {
    m = 1048576
    printf "%s: heap peak %.1f MiB: ours %.1f MiB (our code %.1f, libraries with no frame of ours or the driver %.1f),", r, ap / m, up / m, op / m, lp / m
    printf " the driver %.1f MiB; when the bag opened: ours %.1f MiB, the driver %.1f MiB\n", dp / m, (om + lm) / m, dm / m }'
  sed -n "s/^heap_tally: \([0-9]* allocations.*\)/$r: heap: \1/p" "$work/heap-$r.txt"
  if [ "$sites" -gt 0 ]; then
    echo "$r: the call sites of ours holding the most at our heap's peak (bytes: the callers, innermost first):"
    grep '^site ' "$work/heap-$r.txt" | symbolise_sites
  fi
  awk -v r="$r" -v h="$hwm" -v p="$peak" -v a="$anon" 'BEGIN {
    printf "ratio main_scene_%s_peak_resident_vs_64MiB %.3f\n", r, h / 65536
    printf "ratio main_scene_%s_anonymous_vs_64MiB %.3f\n", r, a / 65536
    printf "ratio main_scene_%s_address_space_vs_resident %.3f\n", r, p / h }' >> "$work/ratios"
  goal=$([ "$r" = gl ] && echo 20 || echo 40)
  awk -v r="$r" -v u="$(heap ours_peak_bytes)" -v g="$goal" 'BEGIN {
    printf "ratio memory_own_%s %.3f\n", r, u / (g * 1048576) }' >> "$work/ratios"
done
cat "$work/ratios"
