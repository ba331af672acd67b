#!/usr/bin/env bash
# The client program against the development resource server on loopback:
#   client_resources.sh DEVSERVER CLIENT DATA_ROOT CASE
# Starts `devserver resources --port 0 --root DATA_ROOT`, runs the client
# with --resources and checks its exit status and log (standard error).
# Cases:
#   tables             every start-up file and table is logged, then the
#                      tables-loaded line
#   missing-table      a root without the tables: the failure is logged and
#                      the run ends early with a non-zero status
#   update-then-tables --update: the resource update lists its files and
#                      starts, the main level pauses its downloads, and the
#                      tables load while they wait for the player
#   huge-files         a server announcing 2 GiB for every file: each is
#                      refused on its length with a log line, the client's
#                      peak memory stays within 256 MB of a run loading nothing
#   bomb-table         a table that inflates to 1 GiB: refused with a log
#                      line, read as failed, peak memory within 256 MB of a run loading nothing
set -uo pipefail
# The runs that are not measured draw with OpenGL whatever the driver: in the
# sanitizer-built test tree our software rasteriser is many times slower
# than the system's llvmpipe, and they go at the real clock.
devserver=$1 client=$2 data=$3 case=$4
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# The configuration tables the development data lists, as the client logs them.
ntables=$(gzip -dc "$data/res/config/list.gz" | tr ',' '\n' | grep -c .)
listed=$(gzip -dc "$data/res/config/list.gz" | sed 's/,/, /g')

# Runs the client (its arguments follow) and sets $rc and $peak_mb, the
# client's peak resident memory. The sanitizer's quarantine keeps freed
# memory resident: a small one measures what the client holds. The frames
# are drawn by the software backend: the OpenGL driver of a machine without
# a GPU (llvmpipe) alone keeps about 120 MB resident under the sanitizers,
# which says nothing of what the loader holds.
# The budget is what the same client holds on a run that loads nothing
# (under the sanitizers that alone is some hundreds of megabytes of shadow
# memory and code) plus 256 MB for what a hostile server may make it load.
peak_of() {
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=8" python3 - "$@" --renderer software > "$work/out.log" 2> "$work/err.log" <<'PY'
import resource, subprocess, sys
rc = subprocess.call(sys.argv[1:])
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024
sys.stderr.write("peak %d MB\n" % peak)
sys.exit(rc)
PY
  rc=$?
  peak_mb=$(sed -n 's/^peak \([0-9]*\) MB$/\1/p' "$work/err.log")
  [ -n "$peak_mb" ] || fail "no peak memory measured"
}
run_measured() {
  mkdir -p "$work/baseline"
  peak_of "$client" --frames 30 --data "$work/baseline"
  local budget=$((peak_mb + 256))
  peak_of "$@"
  [ "$peak_mb" -lt "$budget" ] || fail "peak memory $peak_mb MB, expected below $budget (a run loading nothing plus 256)"
  echo "client peak memory: $peak_mb MB (budget $budget MB)"
}

fail() { echo "$1"; echo "--- client log:"; cat "$work/err.log"; echo "--- client output:"; cat "$work/out.log"; exit 1; }

case "$case" in
  tables)
    start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
          resources --port 0 --root "$data"
    res_port=$port
    "$client" --renderer gl --frames 150 --data "$work" --resources "http://127.0.0.1:$res_port/res" \
              > "$work/out.log" 2> "$work/err.log"
    rc=$?
    [ "$rc" = 0 ] || fail "client exit status $rc, expected 0"
    # Each start-up file and each listed table once, with its size.
    for what in 'start-up file texts\.gz loaded \([0-9]+ bytes\): text table with [0-9]+ texts, text 101210 is "确定"' \
                "start-up file list\\.gz loaded \\([0-9]+ bytes\\): $ntables tables listed \\($listed\\)" \
                'start-up file bundles\.gz loaded \([0-9]+ bytes\)' \
                'start-up file errors\.gz loaded \([0-9]+ bytes\): [1-9][0-9]* error texts' \
                'table sound loaded \([0-9]+ bytes\): [1-9][0-9]* entries' \
                'table map loaded \([0-9]+ bytes\): [1-9][0-9]* entries' \
                'table item loaded \([0-9]+ bytes\): [1-9][0-9]* entries' \
                'table module01 loaded \([0-9]+ bytes\): 7 entries'; do
      n=$(grep -cE -- "client: $what" "$work/err.log")
      [ "$n" = 1 ] || fail "expected one line '$what', found $n"
    done
    start_line=$(line_of 'client: loading the start-up files and tables from http://127\.0\.0\.1:[0-9]+/res/config/')
    last_file=$(grep -nE 'client: (start-up file|table) ' "$work/err.log" | tail -n 1 | cut -d: -f1)
    loaded=$(line_of "client: configuration tables loaded: $ntables of $ntables after [0-9]+ frames?$")
    for v in start_line loaded; do
      [ "${!v}" != 0 ] || fail "no '$v' line"
    done
    [ "$start_line" -lt "$last_file" ] && [ "$last_file" -lt "$loaded" ] ||
      fail "log lines out of order: start $start_line, last file $last_file, tables loaded $loaded"
    ;;
  missing-table)
    # A copy of the root without one listed table: its download fails for good.
    mkdir -p "$work/root"
    cp -r "$data/res" "$work/root/res"
    rm "$work/root/res/config/map.json.gz"
    start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
          resources --port 0 --root "$work/root"
    res_port=$port
    # 900 frames (30 s) at most: the failure must end the run long before.
    "$client" --renderer gl --frames 900 --data "$work" --resources "http://127.0.0.1:$res_port/res" \
              > "$work/out.log" 2> "$work/err.log"
    rc=$?
    [ "$rc" = 1 ] || fail "client exit status $rc, expected 1"
    [ "$(line_of 'client: map\.json\.gz could not be loaded; ending the run')" != 0 ] || fail "no failure line"
    [ "$(line_of 'client: resource start-up failed: map\.json\.gz could not be loaded')" != 0 ] || fail "no summary line"
    [ "$(line_of 'client: configuration tables loaded')" = 0 ] || fail "tables reported as loaded"
    frames=$(sed -n 's/^client: ran \([0-9]*\) frames.*/\1/p' "$work/out.log")
    [ -n "$frames" ] && [ "$frames" -lt 900 ] || fail "the run did not end at the failure (frames: '$frames')"
    ;;
  update-then-tables)
    # The update lists its files and starts; the main level pauses the
    # downloads as it wakes, and the start-up goes on to the tables while
    # they wait for the player (entering the game takes them up again: the
    # sign-in test follows them to the end).
    start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
          resources --port 0 --root "$data" --verbose
    res_port=$port
    files=$(zcat "$data/res/update/reslist.gz" | tail -n +2 | grep -c ,)
    "$client" --renderer gl --frames 900 --data "$work" --resources "http://127.0.0.1:$res_port/res" --update \
              > "$work/out.log" 2> "$work/err.log"
    rc=$?
    [ "$rc" = 0 ] || fail "client exit status $rc, expected 0"
    [ "$(line_of "update: version 1: $files files listed \([0-9]+ bytes\), $files to download")" != 0 ] ||
      fail "no list line for $files files"
    # The files the client package ships leave the queue when it is rebuilt:
    # the pause counts the rebuilt queue's files.
    todo=$(grep -oE "update: queue rebuilt: [0-9]+ of $files files" "$work/err.log" | tail -n 1 | awk '{print $4}')
    paused=$(line_of "update: paused at file [0-9]+ of ${todo:-$files}")
    waits=$(line_of 'update: the downloads wait for the player; the start-up goes on')
    done_line=$(line_of 'client: resources up to date \(version 1\)')
    tables=$(line_of 'client: loading the start-up files and tables from')
    loaded=$(line_of "client: configuration tables loaded: $ntables of $ntables")
    [ "$paused" != 0 ] && [ "$waits" != 0 ] || fail "the downloads were not paused (paused $paused, waits $waits)"
    [ "$done_line" != 0 ] && [ "$done_line" -lt "$tables" ] && [ "$tables" -lt "$loaded" ] ||
      fail "update $done_line, tables $tables, tables loaded $loaded: out of order"
    [ "$(line_of 'update: finished: ')" = 0 ] || fail "the downloads went on without the player"
    ;;
  huge-files)
    start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
          resources --port 0 --root "$data" --faults
    run_measured "$client" --frames 300 --data "$work" --resources "http://127.0.0.1:$port/__fault/huge/res"
    [ "$rc" = 1 ] || fail "client exit status $rc, expected 1"
    [ "$(line_of 'Download failed: http://127\.0\.0\.1:[0-9]+/__fault/huge/res/config/[a-z]+\.gz: response larger than 16777216 bytes')" != 0 ] ||
      fail "no refusal line"
    [ "$(line_of 'client: resource start-up failed')" != 0 ] || fail "no summary line"
    ;;
  bomb-table)
    mkdir -p "$work/root"
    cp -r "$data/res" "$work/root/res"
    # 1024 gzip members of 1 MiB of zeros each: a megabyte on the wire.
    head -c 1048576 /dev/zero | gzip -c > "$work/one.gz"
    for _ in $(seq 1 1024); do cat "$work/one.gz"; done > "$work/root/res/config/map.json.gz"
    start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
          resources --port 0 --root "$work/root"
    run_measured "$client" --frames 150 --data "$work" --resources "http://127.0.0.1:$port/res"
    [ "$(line_of 'client: table map loaded \([0-9]+ bytes\): does not read')" != 0 ] || fail "the table did not read as failed"
    [ "$(line_of 'ConfigTables: table map does not read: gzip: inflated size exceeds the limit of 8388608 bytes')" != 0 ] ||
      fail "no refusal line"
    [ "$(line_of 'client: table item loaded \([0-9]+ bytes\): [1-9][0-9]* entries')" != 0 ] || fail "the other tables did not read"
    ;;
  *) echo "unknown case '$case'"; exit 2 ;;
esac
