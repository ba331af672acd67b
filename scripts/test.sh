#!/usr/bin/env bash
# Fresh machine to a full test run: installs what is missing, checks the
# layer order of the includes, the service interfaces' defaults that do
# nothing (scripts/check_service_defaults.py), what the client reads and
# nothing fills (scripts/check_filled_state.py, on the compiler's view of
# src/ in the configured tree build-check/), that every function of src/
# is reached from the client's start or listed with its reason
# (scripts/check_reach.py, on the same view), that the client reads none
# of the message fields it never reads (scripts/unread_fields.txt, by
# scripts/check_unread_fields.py on the same view), that the texts the
# formatter calls fill have the placeholders their arguments fill
# (scripts/check_text_placeholders.py, on the same view), that no
# notification name is defined twice (scripts/check_notifications.py) and
# the format of
# the sources, builds with
# AddressSanitizer and UndefinedBehaviorSanitizer (beside the checks), and
# runs every test once both have passed.
#   scripts/test.sh [--help]
# The run takes no other argument: an unknown one exits 2 before anything
# installs or builds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/usage.sh
for arg in "$@"; do
  case "$arg" in
    --help | -h) print_header scripts/test.sh; exit 0 ;;
    *) echo "test: unknown argument '$arg' (the run takes none but --help)" >&2; exit 2 ;;
  esac
done
started=$(date +%s)
scripts/setup.sh
# The test tree builds beside the checks: they read the sources and a tree
# of their own (build-check/), and each leaves cores idle that the other
# fills (the build's configuring, generating and linking; the checks'
# merges and single-file ones). A failed check stops the build: it runs as
# a process group of its own (set -m), which the exit ends whole.
set -m
scripts/build.sh test &
build=$!
set +m
trap 'kill -- -"$build" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
checks=0
scripts/check_layers.sh || checks=1
python3 scripts/check_service_defaults.py || checks=1
# The four checks on the compiler's view parse src/ once between them.
python3 scripts/compiler_view.py || checks=1
python3 scripts/check_filled_state.py || checks=1
python3 scripts/check_reach.py || checks=1
python3 scripts/check_unread_fields.py || checks=1
python3 scripts/check_text_placeholders.py || checks=1
python3 scripts/check_notifications.py || checks=1
scripts/format.sh --check || checks=1
if [ "$checks" -ne 0 ]; then
  echo "test: the layer, service-default, filled-state, reach, unread-field, text-placeholder or format check failed (see above); the build is stopped, no test run" >&2
  exit 1
fi
echo "test: the includes follow src/areas.txt, every service default that does nothing is overridden or listed, everything the client reads has a writer or is listed, every function is reached or listed, no field left unread is read, every formatted text has the placeholders its call fills, and the sources are formatted"
built=0
wait "$build" || built=$?
trap - EXIT
if [ "$built" -ne 0 ]; then
  echo "test: the test tree did not build (see above); no test run" >&2
  exit 1
fi
# The tests add their own sanitizer settings to these (CMakeLists.txt,
# CLIENT_TEST_ENV): the OpenGL driver's leak list and its thread-locals.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd build-test
status=0
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 600 --output-junit ctest-results.xml || status=$?
# The run's ten slowest tests and its total time, for keeping the run short;
# the counts come last, so that the output ends with the result.
python3 ../scripts/test_summary.py ctest-results.xml "$(( $(date +%s) - started ))" 10 || status=1
exit "$status"
