#!/usr/bin/env bash
# Configures and builds one build tree.
#   scripts/build.sh            -> build/       (optimised, for running)
#   scripts/build.sh test       -> build-test/  (AddressSanitizer + UBSan, for the tests)
# Every target of the tree, or only the targets named after the kind:
#   scripts/build.sh run client devserver devdata
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-run}
shift || true
jobs=${JOBS:-$(nproc)}
case "$kind" in
  # Both trees use clang: g++ 12 miscompiles lambdas with captures inside co_yield.
  run)  dir=build;      flags=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_SANITIZE=OFF) ;;
  # The test tree is built by clang, so that the libFuzzer targets build with it;
  # it builds the benchmarks too (not run), so that a change that breaks one fails.
  # It compiles its files in batches (the unity build, CMakeLists.txt).
  test) dir=build-test; flags=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
                               -DCLIENT_SANITIZE=ON -DCLIENT_BENCH=ON -DCLIENT_FUZZ=ON -DBUILD_SHARED_LIBS=ON
                               -DCLIENT_UNITY_BUILD=ON
                               -DCLIENT_LINE_TABLES_ONLY=${CLIENT_LINE_TABLES_ONLY:-OFF}) ;;
  *) echo "build.sh: unknown build kind '$kind' (run or test)" >&2; exit 2 ;;
esac

if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
fi
targets=()
[ "$#" -gt 0 ] && targets=(--target "$@")
cmake --build "$dir" -j "$jobs" "${targets[@]}"
