#!/bin/sh
# Builds the arrangement-file fuzz targets with clang, libFuzzer, ASan and
# UBSan, seeds them and runs each for half the given time (fuzz_records on
# the core library alone, fuzz_arrangement with the scene). Exits non-zero on any crash,
# sanitizer report, leak, timeout or out-of-memory; the input that caused it
# is kept in the build folder (fuzz-artifacts/).
#
#   fuzz/run.sh [seconds]     (default 60)
set -eu
cd "$(dirname "$0")/.."

DURATION=${1:-60}
BUILD=${VEMO_FUZZ_BUILD:-build-fuzz}
JOBS=$(nproc 2>/dev/null || echo 2)

./scripts/install-deps --fuzz

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVEMO_BUILD_FUZZ=ON -DVEMO_BUILD_TESTS=OFF
cmake --build "$BUILD" -j "$JOBS" --target fuzz_arrangement fuzz_records

TARGET="$BUILD/fuzz/fuzz_arrangement"
CORPUS=fuzz/corpus-run
HALF=$(( (DURATION + 1) / 2 ))
ARTIFACTS="$BUILD/fuzz-artifacts"
mkdir -p "$CORPUS" "$ARTIFACTS"
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$(pwd)/fuzz/lsan.supp:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
VEMO_FUZZ_SEEDS="$CORPUS" "$TARGET"
for target in "$BUILD/fuzz/fuzz_records" "$TARGET"; do
    "$target" -max_total_time="$HALF" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
        -artifact_prefix="$ARTIFACTS/" -print_final_stats=1 "$CORPUS"
done
