#!/usr/bin/env bash
# Crash safety of the update: update_runner is killed (SIGKILL) at random
# points of an update from the development resource server (slow answers, so
# the kills land mid-file and between files), restarted each time; then one
# run to the end. The installed tree must equal the server's byte for byte,
# and no file that the local list records may differ from its recorded hash
# at any point.
#   kill_and_restart.sh DEVSERVER UPDATE_RUNNER DEVDATA_DIR
set -euo pipefail
devserver=$1 runner=$2 data=$3
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# --foreground: SIGTERM to timeout reaches the server alone, with no SIGCONT
# after it (that can leave the sanitizer's leak check at exit waiting for
# ever); a server still running 30 s after it is killed.
timeout --foreground --kill-after 30 1200 "$devserver" resources --port 0 --root "$data" --faults \
  > "$work/server.log" 2>&1 &
pids+=($!)
port=""
# Up to a minute: a loaded machine starts the sanitizer build slowly.
for _ in $(seq 1 1200); do
  # The log may not be there yet while the server starts (set -e would end
  # the script on sed's failure).
  port=$(sed -n 's|^devserver resources: serving .* on http://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$work/server.log" 2>/dev/null || true)
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "the resource server did not start"; cat "$work/server.log"; exit 1; }

root=$work/local
list=$(python3 -c 'import gzip,sys; sys.stdout.write(gzip.open(sys.argv[1]).read().decode())' \
  "$data/res/update/reslist.gz")

# Every file the local list records has the recorded hash.
check_recorded() {
  [ -f "$root/reslist.local" ] || return 0
  while IFS=, read -r path hash size version rest; do
    [ -n "$path" ] || continue
    actual=$(md5sum "$root/$path" | cut -d' ' -f1)
    if [ "$actual" != "$hash" ]; then
      echo "run $1: $path is recorded with $hash but holds $actual"
      exit 1
    fi
  done < "$root/reslist.local"
}

runs=24
interrupted=0
for i in $(seq 1 $runs); do
  "$runner" "$root" "127.0.0.1:$port" /__fault/slow > "$work/run$i.log" 2>&1 &
  pid=$!
  # 0.05..1.55 s: before the lists, inside a file, between files.
  ms=$((50 + RANDOM % 1500))
  sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  check_recorded "$i"
  # Killed while the files came in: some in place, the run not complete.
  if [ ! -f "$root/update.done" ] &&
     [ -n "$(find "$root" -mindepth 2 -type f ! -path "$root/update/*" ! -name '*.part*' 2>/dev/null | head -n 1)" ]; then
    interrupted=$((interrupted + 1))
  fi
done

"$runner" "$root" "127.0.0.1:$port" > "$work/final.log" 2>&1 || { echo "the final run failed"; cat "$work/final.log"; exit 1; }
check_recorded final
[ "$(cat "$root/update.done")" = "1" ] || { echo "no completion marker"; exit 1; }
count=0
while IFS=, read -r path hash size group version; do
  case "$path" in *,*|"") continue ;; esac
  [ -n "$hash" ] || continue
  cmp -s "$data/res/$path" "$root/$path" || { echo "$path differs from the server's"; exit 1; }
  count=$((count + 1))
done < <(printf '%s\n' "$list" | tail -n +2)
leftover=$(find "$root" -name '*.part' -o -name '*.resume' -o -name '*.tmp' | wc -l)
[ "$leftover" -eq 0 ] || { echo "files left in the middle of their writes:"; find "$root" -name '*.part' -o -name '*.resume' -o -name '*.tmp'; exit 1; }
echo "kill-and-restart: $runs killed runs ($interrupted during the downloads), then $count files byte-identical"
