#!/usr/bin/env bash
# client --window plays the game's sound on the sound device: the main job
# under Xvfb, against the development servers on loopback, with SDL's disk
# audio driver as the device (it writes what it is given to a file). The
# run goes through the guest sign-in and role creation into the main scene
# on map 1001; what the device received must not be silence, and the map's
# music must be in it. A headless run opens no device.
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
  "$client" --window --renderer gl --frames "$(input_frames "$input")" --data "$work/data" --resources "http://127.0.0.1:$res_port/res" \
            --update --account "http://127.0.0.1:$acc_port" --server "$lists" --input "$input" \
            > "$work/out.log" 2> "$work/err.log"
rc=$?
[ "$rc" = 0 ] || fail "client exit status $rc, expected 0"
grep -q 'client: sound played on the sound device' "$work/err.log" || fail "the window opened no sound device"
grep -q 'main scene: entered map 1001' "$work/err.log" || fail "the run did not reach the main scene"
[ -s "$work/sound.raw" ] || fail "the sound device received nothing"
# The device's samples: 32-bit floats, two channels. The game's sound (the
# clicks of the sign-in, the role stage's music and voices) is in them: not
# silence.
python3 - "$work/sound.raw" <<'PY' || fail "the game's sound did not reach the sound device"
import array, sys
samples = array.array('f')
with open(sys.argv[1], 'rb') as f:
    data = f.read()
samples.frombytes(data[: len(data) // 4 * 4])
loud = sum(1 for x in samples[::7] if abs(x) > 0.01)
print("samples above the silence: %d of %d looked at" % (loud, len(samples[::7])))
sys.exit(0 if loud else 1)
PY
# The main scene's own sound: map 1001's music, found by its tones (the
# clip the sound table names for the map, as the development data makes
# it), in some half second of what the device received. Nothing of the
# sign-in plays those tones.
python3 - "$work/sound.raw" "$(dirname "${BASH_SOURCE[0]}")/../../data/dev/src/res" 1001 <<'PY' ||
import array, json, math, os, sys
raw, res, map_id = sys.argv[1:]
clip = json.load(open(os.path.join(res, "config", "tables", "sound.json")))[map_id]["clip"]
tones = json.load(open(os.path.join(res, "sound", clip, clip + ".wav.json")))["tones"]
samples = array.array('f')
with open(raw, 'rb') as f:
    data = f.read()
samples.frombytes(data[: len(data) // 8 * 8])
left = samples[::2]
rate, window = 44100, 22050
def share(x, freq):
    # The part of the window's energy at one frequency (Goertzel).
    k = 2 * math.cos(2 * math.pi * freq / rate)
    s1 = s2 = 0.0
    for v in x:
        s1, s2 = v + k * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - k * s1 * s2
    energy = sum(v * v for v in x)
    return power / (len(x) / 2 * energy) if energy > 1e-6 else 0.0
heard = 0
for start in range(0, len(left) - window + 1, window):
    x = left[start:start + window]
    if all(share(x, f) > 0.1 for f in tones):
        heard += 1
print("half seconds with the music of map %s (%s, tones %s): %d" % (map_id, clip, tones, heard))
sys.exit(0 if heard else 1)
PY
  fail "the main scene's map music did not reach the sound device"
# Headless, the mix goes to no device.
"$client" --scene Demo --frames 2 --fixed-dt 0.0333 --data "$work/data" > "$work/headless.log" 2>&1 ||
  { cat "$work/headless.log"; echo "window_sound_test: the headless run failed"; exit 1; }
if grep -q 'sound played on the sound device' "$work/headless.log"; then
  echo "window_sound_test: a headless run opened the sound device"; exit 1
fi
echo "window_sound_test: the game's sound reached the sound device"
