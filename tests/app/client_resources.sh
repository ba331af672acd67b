#!/usr/bin/env bash
# The client program against both development servers on loopback:
#   client_resources.sh DEVSERVER CLIENT DATA_ROOT CASE
# Starts `devserver resources --port 0 --root DATA_ROOT` (and, where the
# case needs it, `devserver game --port 0`), runs the client with
# --resources (and --server) and checks its exit status and log (standard
# error). Cases:
#   tables-then-login  every start-up file and table is logged, then the
#                      tables-loaded line, and only then the login lines
#   missing-table      a root without the tables: the failure is logged and
#                      the run ends early with a non-zero status
#   update-then-login  --update: the resource update (a line per file with
#                      files, bytes and percent) ends before the tables
#                      load; the files land in DATA/res byte for byte; a
#                      second run finds them complete and fetches no list
#   huge-files         a server announcing 2 GiB for every file: each is
#                      refused on its length with a log line, the client's
#                      peak memory stays below 512 MB
#   bomb-table         a table that inflates to 1 GiB: refused with a log
#                      line, read as failed, peak memory below 512 MB
#   empty-entries-login a login reply filling the whole 16 MiB frame with
#                      empty server entries: the login goes on with the one
#                      entry they make, peak memory below 512 MB
#   many-servers-login a login reply of 20 servers: the login line shows the
#                      first 8 and the count of the rest
set -uo pipefail
devserver=$1 client=$2 data=$3 case=$4
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

# Starts a server in the background and sets $port from its first output line.
start() {  # NAME PATTERN ARGS...
  local name=$1 pattern=$2
  shift 2
  "$devserver" "$@" > "$work/$name.log" 2>&1 &
  pids+=($!)
  port=""
  for _ in $(seq 1 200); do
    port=$(head -n 1 "$work/$name.log" | sed -n "s/$pattern/\1/p")
    [ -n "$port" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$port" ] || { echo "devserver $name did not start:"; cat "$work/$name.log"; exit 1; }
}

# Runs the client (its arguments follow) and sets $rc and $peak_mb, the
# client's peak resident memory. The sanitizer's quarantine keeps freed
# memory resident: a small one measures what the client holds.
run_measured() {
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=8" python3 - "$@" > "$work/out.log" 2> "$work/err.log" <<'PY'
import resource, subprocess, sys
rc = subprocess.call(sys.argv[1:])
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024
sys.stderr.write("peak %d MB\n" % peak)
sys.exit(rc)
PY
  rc=$?
  peak_mb=$(sed -n 's/^peak \([0-9]*\) MB$/\1/p' "$work/err.log")
  [ -n "$peak_mb" ] || fail "no peak memory measured"
  [ "$peak_mb" -lt 512 ] || fail "peak memory $peak_mb MB, expected below 512"
  echo "client peak memory: $peak_mb MB"
}

fail() { echo "$1"; echo "--- client log:"; cat "$work/err.log"; echo "--- client output:"; cat "$work/out.log"; exit 1; }

# The line number of the first log line matching an expression (0: none).
line_of() { grep -nE -m 1 -- "$1" "$work/err.log" | cut -d: -f1 | grep . || echo 0; }

case "$case" in
  tables-then-login)
    start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
          resources --port 0 --root "$data"
    res_port=$port
    start game '^devserver game: listening on 127\.0\.0\.1:\([0-9]*\).*' game --port 0 --lifetime 60
    game_port=$port
    "$client" --frames 150 --data "$work" --resources "http://127.0.0.1:$res_port/res" \
              --server "127.0.0.1:$game_port" > "$work/out.log" 2> "$work/err.log"
    rc=$?
    [ "$rc" = 0 ] || fail "client exit status $rc, expected 0"
    # Each start-up file and each listed table once, with its size.
    for what in 'start-up file texts\.gz loaded \([0-9]+ bytes\): text table with [0-9]+ texts, text 100002 is "确定"' \
                'start-up file list\.gz loaded \([0-9]+ bytes\): 3 tables listed \(sound, map, item\)' \
                'start-up file bundles\.gz loaded \([0-9]+ bytes\)' \
                'start-up file errors\.gz loaded \([0-9]+ bytes\): [1-9][0-9]* error texts' \
                'table sound loaded \([0-9]+ bytes\): [1-9][0-9]* entries' \
                'table map loaded \([0-9]+ bytes\): [1-9][0-9]* entries' \
                'table item loaded \([0-9]+ bytes\): [1-9][0-9]* entries'; do
      n=$(grep -cE -- "client: $what" "$work/err.log")
      [ "$n" = 1 ] || fail "expected one line '$what', found $n"
    done
    start_line=$(line_of 'client: loading the start-up files and tables from http://127\.0\.0\.1:[0-9]+/res/config/')
    last_file=$(grep -nE 'client: (start-up file|table) ' "$work/err.log" | tail -n 1 | cut -d: -f1)
    loaded=$(line_of 'client: configuration tables loaded: 3 of 3 after [0-9]+ frames?$')
    connect=$(line_of 'client: connecting to 127\.0\.0\.1:')
    login=$(line_of 'client: login accepted')
    clock=$(line_of 'client: server clock ')
    for v in start_line loaded connect login clock; do
      [ "${!v}" != 0 ] || fail "no '$v' line"
    done
    [ "$start_line" -lt "$last_file" ] && [ "$last_file" -lt "$loaded" ] && [ "$loaded" -lt "$connect" ] &&
      [ "$connect" -lt "$login" ] && [ "$login" -lt "$clock" ] ||
      fail "log lines out of order: start $start_line, last file $last_file, tables loaded $loaded, connect $connect, login $login, clock $clock"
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
    "$client" --frames 900 --data "$work" --resources "http://127.0.0.1:$res_port/res" --server "127.0.0.1:1" \
              > "$work/out.log" 2> "$work/err.log"
    rc=$?
    [ "$rc" = 1 ] || fail "client exit status $rc, expected 1"
    [ "$(line_of 'client: map\.json\.gz could not be loaded; ending the run')" != 0 ] || fail "no failure line"
    [ "$(line_of 'client: resource start-up failed: map\.json\.gz could not be loaded')" != 0 ] || fail "no summary line"
    [ "$(line_of 'client: configuration tables loaded')" = 0 ] || fail "tables reported as loaded"
    [ "$(line_of 'client: connecting to')" = 0 ] || fail "the login started without the tables"
    frames=$(sed -n 's/^client: ran \([0-9]*\) frames.*/\1/p' "$work/out.log")
    [ -n "$frames" ] && [ "$frames" -lt 900 ] || fail "the run did not end at the failure (frames: '$frames')"
    ;;
  update-then-login)
    start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
          resources --port 0 --root "$data" --verbose
    res_port=$port
    start game '^devserver game: listening on 127\.0\.0\.1:\([0-9]*\).*' game --port 0 --lifetime 60
    game_port=$port
    files=$(zcat "$data/res/update/reslist.gz" | tail -n +2 | grep -c ,)
    "$client" --frames 300 --data "$work" --resources "http://127.0.0.1:$res_port/res" --update \
              --server "127.0.0.1:$game_port" > "$work/out.log" 2> "$work/err.log"
    rc=$?
    [ "$rc" = 0 ] || fail "client exit status $rc, expected 0"
    n=$(grep -cE "update: file [0-9]+ of $files [^ ]+: [0-9]+ bytes of [0-9]+ bytes \([0-9]+%\)" "$work/err.log")
    [ "$n" = "$files" ] || fail "expected $files progress lines, found $n"
    [ "$(line_of "update: file $files of $files .*\(100%\)")" != 0 ] || fail "no 100% line"
    done_line=$(line_of 'client: resources up to date \(version 1\)')
    tables=$(line_of 'client: loading the start-up files and tables from')
    login=$(line_of 'client: login accepted')
    [ "$done_line" != 0 ] && [ "$done_line" -lt "$tables" ] && [ "$tables" -lt "$login" ] ||
      fail "update $done_line, tables $tables, login $login: out of order"
    zcat "$data/res/update/reslist.gz" | tail -n +2 | cut -d, -f1 | grep . | while read -r path; do
      cmp -s "$data/res/$path" "$work/res/$path" || { echo "$path differs"; exit 1; }
    done || fail "installed files differ"
    before=$(grep -c 'reslist.gz' "$work/resources.log")
    "$client" --frames 100 --data "$work" --resources "http://127.0.0.1:$res_port/res" --update \
              > "$work/out.log" 2> "$work/err.log"
    [ "$(line_of 'update: version 1 is installed and complete; no list needed')" != 0 ] || fail "no fast path"
    [ "$(line_of 'update: file ')" = 0 ] || fail "files downloaded again"
    [ "$(grep -c 'reslist.gz' "$work/resources.log")" = "$before" ] || fail "the second run fetched the list"
    ;;
  huge-files)
    start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
          resources --port 0 --root "$data" --faults
    run_measured "$client" --frames 300 --data "$work" --resources "http://127.0.0.1:$port/__fault/huge/res" \
                 --server "127.0.0.1:1"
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
    run_measured "$client" --frames 150 --data "$work" --resources "http://127.0.0.1:$port/res" \
                 --server "127.0.0.1:1"
    [ "$(line_of 'client: table map loaded \([0-9]+ bytes\): does not read')" != 0 ] || fail "the table did not read as failed"
    [ "$(line_of 'ConfigTables: table map does not read: gzip: inflated size exceeds the limit of 8388608 bytes')" != 0 ] ||
      fail "no refusal line"
    [ "$(line_of 'client: table item loaded \([0-9]+ bytes\): [1-9][0-9]* entries')" != 0 ] || fail "the other tables did not read"
    ;;
  empty-entries-login)
    start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
          resources --port 0 --root "$data"
    res_port=$port
    # Field 2 (the server entries) with no bytes, two bytes an entry: the
    # payload fills the frame to the limit (length field 8 + payload = 16 MiB).
    printf 'on login\n  repeat 3 0 1200 %d\n  session\n' $(( (16777216 - 8) / 2 )) > "$work/entries.script"
    start game '^devserver game: listening on 127\.0\.0\.1:\([0-9]*\).*' game --port 0 --lifetime 280 \
          --script "$work/entries.script"
    game_port=$port
    # One read of 4 KiB a frame: the frame arrives over 4096 frames, run
    # here without waiting between them.
    run_measured "$client" --frames 6000 --fixed-dt 0.0333 --data "$work" \
                 --resources "http://127.0.0.1:$res_port/res" --server "127.0.0.1:$game_port"
    [ "$rc" = 0 ] || fail "client exit status $rc, expected 0"
    [ "$(line_of 'client: login accepted; 1 server\(s\): 0=:0$')" != 0 ] || fail "no login line with the one entry"
    [ "$(line_of 'client: logged in; [1-9][0-9]* clock message')" != 0 ] || fail "the login did not go on"
    ;;
  many-servers-login)
    start resources '^devserver resources: serving .* on http:\/\/127\.0\.0\.1:\([0-9]*\)$' \
          resources --port 0 --root "$data"
    res_port=$port
    # A login reply of 20 server entries with ids 1..20 (field 2, each holding
    # field 1): the login line names the first 8 and counts the rest.
    entries=""
    for i in $(seq 1 20); do entries+=$(printf '120208%02x' "$i"); done
    printf 'on login\n  send 3 0 %s\n  session\n' "$entries" > "$work/servers.script"
    start game '^devserver game: listening on 127\.0\.0\.1:\([0-9]*\).*' game --port 0 --lifetime 60 \
          --script "$work/servers.script"
    game_port=$port
    "$client" --frames 150 --data "$work" --resources "http://127.0.0.1:$res_port/res" \
              --server "127.0.0.1:$game_port" > "$work/out.log" 2> "$work/err.log"
    rc=$?
    [ "$rc" = 0 ] || fail "client exit status $rc, expected 0"
    [ "$(line_of 'client: login accepted; 20 server\(s\): 1=:0 2=:0 3=:0 4=:0 5=:0 6=:0 7=:0 8=:0 and 12 more$')" != 0 ] ||
      fail "no login line with 8 entries and a count"
    ;;
  *) echo "unknown case '$case'"; exit 2 ;;
esac
