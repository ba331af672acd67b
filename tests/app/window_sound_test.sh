#!/usr/bin/env bash
# client --window plays the game's sound on the sound device: the main job
# under Xvfb, against the development servers on loopback, with SDL's disk
# audio driver as the device (it writes what it is given to a file). The
# run goes through the guest sign-in and role creation into the main scene
# on map 1001, whose music (the development data's chord of 196, 247 and
# 294 Hz) must be in the recorded sound; a headless run opens no device.
#   window_sound_test.sh DEVSERVER CLIENT DATA_ROOT INPUT_SCRIPT SETTINGS
# Exit 77 (skipped) when Xvfb is not installed.
set -uo pipefail
devserver=$1 client=$2 data=$3 input=$4 settings=$5
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "window_sound_test: skipped: Xvfb is not installed (scripts/setup.sh installs the xvfb package)"
  exit 77
fi
fail() { echo "window_sound_test: $1"; echo "--- client log:"; cat "$work/err.log"; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "window_sound_test: Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
display=":$(tr -d '\n' <"$work/display")"

start_main_job_servers "$data" "$settings"
mkdir -p "$work/data"
DISPLAY=$display SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" \
  "$client" --window --renderer gl --frames 1780 --data "$work/data" --resources "http://127.0.0.1:$res_port/res" \
            --update --account "http://127.0.0.1:$acc_port" --server "$lists" --input "$input" \
            > "$work/out.log" 2> "$work/err.log"
rc=$?
[ "$rc" = 0 ] || fail "client exit status $rc, expected 0"
grep -q 'client: sound played on the sound device' "$work/err.log" || fail "the window opened no sound device"
grep -q 'main scene: entered map 1001' "$work/err.log" || fail "the run did not reach the main scene"
[ -s "$work/sound.raw" ] || fail "the sound device received nothing"
# The device's samples: 32-bit floats, two channels at 44100 Hz. Half-second
# windows of the left channel; the main scene's music is there when its
# three tones stand well above the role stage's (220, 330, 440 Hz).
python3 - "$work/sound.raw" <<'PY' || fail "the main scene's music did not reach the sound device"
import array, math, sys
samples = array.array('f')
with open(sys.argv[1], 'rb') as f:
    samples.frombytes(f.read()[: (2 ** 31) // 8 * 8])
left = samples[0::2]
rate, size = 44100, 22050

def power(window, freq):
    k = 2 * math.cos(2 * math.pi * freq / rate)
    s1 = s2 = 0.0
    for x in window:
        s1, s2 = x + k * s1 - s2, s1
    return s1 * s1 + s2 * s2 - k * s1 * s2

found = 0
for start in range(0, len(left) - size, size):
    window = left[start:start + size]
    if max(abs(x) for x in window[::50]) < 1e-3:
        continue
    music = [power(window, f) for f in (196, 247, 294)]
    stage = [power(window, f) for f in (220, 330, 440)]
    if min(music) > 20 * max(stage):
        found += 1
print("windows with the map music: %d of %d" % (found, len(left) // size))
sys.exit(0 if found else 1)
PY
# Headless, the mix goes to no device.
"$client" --scene Demo --frames 2 --fixed-dt 0.0333 --data "$work/data" > "$work/headless.log" 2>&1 ||
  { cat "$work/headless.log"; echo "window_sound_test: the headless run failed"; exit 1; }
if grep -q 'sound played on the sound device' "$work/headless.log"; then
  echo "window_sound_test: a headless run opened the sound device"; exit 1
fi
echo "window_sound_test: the main scene's music reached the sound device"
