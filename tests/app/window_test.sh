#!/usr/bin/env bash
# client --window under Xvfb: the window, captured from the X server, shows
# the frame a headless run draws; a resize of the window becomes the screen
# size the UI is laid out for.
#   window_test.sh CLIENT FRAMETOOL WORKDIR
# Exit 77 (skipped) when Xvfb is not installed.
set -euo pipefail
client=$1
frametool=$2
dir=$3

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "window_test: skipped: Xvfb is not installed (scripts/setup.sh installs the xvfb package)"
  exit 77
fi

rm -rf "$dir"
mkdir -p "$dir"
# A free display of our own: Xvfb picks the number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
client_pid=""
cleanup() {
  [ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  echo "window_test: Xvfb did not start:"
  cat "$dir/xvfb.log"
  exit 1
fi
display=":$(tr -d '\n' <"$dir/display")"

fail() {
  echo "window_test: $*"
  for f in "$dir"/*.log; do echo "--- $f"; cat "$f"; done
  exit 1
}

# The headless frame (no display at all).
env -u DISPLAY "$client" --scene Demo --frames 2 --fixed-dt 0.0333 --data "$dir/data" --screenshot "$dir/headless.png" \
  >"$dir/headless.log" 2>&1 || fail "the headless run failed"

# The window, drawn by OpenGL whatever the driver, at the real clock's 30 frames a second, until the test stops it
# (its frame count only ends a run that hangs): a loaded machine may take
# long to start it, capture it and resize it.
DISPLAY=$display "$client" --scene Demo --window --renderer gl --frames 9000 --data "$dir/data" --screenshot "$dir/window-last.png" \
  >"$dir/client.log" 2>&1 &
client_pid=$!
# The window's first frames may come long after it is mapped on a loaded
# machine: capture again until it shows the headless frame, for up to about
# two minutes.
DISPLAY=$display "$frametool" grab client "$dir/window.png" 20 1.5 2>"$dir/grab.log" || fail "no window to capture"
shown=0
for _ in $(seq 60); do
  if "$frametool" compare "$dir/headless.png" "$dir/window.png" 8 0.005 2>"$dir/compare.log"; then
    shown=1
    break
  fi
  DISPLAY=$display "$frametool" grab client "$dir/window.png" 5 2 2>"$dir/grab.log" || fail "no window to capture"
done
[ "$shown" = 1 ] || fail "the window does not show the headless frame: $(cat "$dir/compare.log")"

# A smaller window: the next frames, and the last one, are of its size. A
# stop request ends the run after a few frames at the new size; the last
# frame is its screenshot.
DISPLAY=$display "$frametool" resize client 800 500 || fail "cannot resize the window"
sleep 3
kill -TERM "$client_pid"
wait "$client_pid" || fail "the window run failed"
client_pid=""
grep -q "frames drawn by the gl renderer in a window" "$dir/client.log" || fail "the window was not drawn by OpenGL"
size=$("$frametool" size "$dir/window-last.png")
[ "$size" = "800x500" ] || fail "the last frame is $size, not 800x500 after the resize"
# The UI is laid out for the new screen: its panel sits at the centre.
centre=$("$frametool" pixel "$dir/window-last.png" 400 250)
grey=$("$frametool" pixel "$dir/window-last.png" 5 5)
[ "$centre" != "$grey" ] || fail "the centre of the resized frame shows the background ($centre)"
echo "window_test: the window shows the headless frame; resized to $size"
