#!/bin/sh
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan, seeds them
# and runs each for a third of the given time: fuzz_records (the file reader
# on the core library alone), fuzz_arrangement (with the scene) and
# fuzz_json (vemo-cli's JSON reader). The file targets start from the seeds
# fuzz_arrangement writes and the examples turned into .vmo files, the JSON
# target from the examples' JSON; each has its dictionary. Exits non-zero on
# any crash, sanitizer report, leak, timeout or out-of-memory; the input that
# caused it is kept in the build folder (fuzz-artifacts/).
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
cmake --build "$BUILD" -j "$JOBS" --target fuzz_arrangement fuzz_records fuzz_json

CORPUS=fuzz/corpus-run
JSON_CORPUS=fuzz/corpus-json-run
THIRD=$(( (DURATION + 2) / 3 ))
ARTIFACTS="$BUILD/fuzz-artifacts"
mkdir -p "$CORPUS" "$JSON_CORPUS" "$ARTIFACTS"
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$(pwd)/fuzz/lsan.supp:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
VEMO_FUZZ_SEEDS="$CORPUS" "$BUILD/fuzz/fuzz_arrangement"
VEMO_FUZZ_EXAMPLES=examples VEMO_FUZZ_SEEDS="$CORPUS" "$BUILD/fuzz/fuzz_json"
cp examples/*.json "$JSON_CORPUS"/

fuzz() {
    target=$1 corpus=$2 dict=$3
    "$BUILD/fuzz/$target" -max_total_time="$THIRD" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -dict="$dict" -artifact_prefix="$ARTIFACTS/$target-" \
        -print_final_stats=1 "$corpus"
}
fuzz fuzz_records "$CORPUS" fuzz/arrangement.dict
fuzz fuzz_arrangement "$CORPUS" fuzz/arrangement.dict
fuzz fuzz_json "$JSON_CORPUS" fuzz/json.dict
