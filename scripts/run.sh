#!/usr/bin/env bash
# Fresh machine to a running client: installs what is missing, builds,
# and runs the client's main job headless with its data under run/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh run
mkdir -p run
exec build/bin/client --frames 300 --fixed-dt 0.0333 --data run "$@"
