# Shared by the client's end-to-end scripts, sourced once $devserver is set:
# a work folder removed at exit with every server started by `start`.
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

# The line number of the first client log line matching an expression (0: none).
line_of() { grep -nE -m 1 -- "$1" "$work/err.log" | cut -d: -f1 | grep . || echo 0; }
