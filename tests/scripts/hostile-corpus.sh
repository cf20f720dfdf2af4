#!/bin/bash
# Runs the hostile corpus (tests/corpus/hostilecorpus.cpp) through every
# command of vemo-cli: info, run, render and convert, with a time limit and
# a memory limit per command. Fails on a crash, a sanitizer report, a hang,
# a refusal without a message, an accepted file with wrong output, or an
# outcome the corpus does not expect (see expect.txt).
#
#   tests/scripts/hostile-corpus.sh BUILD_DIR [JOBS]
#
# BUILD_DIR holds a build with tests (the sanitizer build in CI). Per
# command: VEMO_CORPUS_SECONDS (default 60) and VEMO_CORPUS_MEGABYTES of
# resident memory (default 1024).
set -uo pipefail

if [ "${1:-}" = "--one" ]; then
    # One file: --one CLI FOLDER NAME EXPECTATION
    cli=$2 folder=$3 name=$4 expect=$5
    file="$folder/$name.vmo"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    limit=${VEMO_CORPUS_SECONDS:-60}
    problems=""
    note() { problems="$problems
  $*"; }

    # Runs one command; sets status and keeps its standard error in $work/err.
    # German, whatever the system's language: the output is read by its
    # German labels.
    run_cli() {
        timeout --kill-after=5 "$limit" "$cli" --lang de "$@" >"$work/out" 2>"$work/err"
        status=$?
        if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
            note "$1: no end within $limit s"
        elif [ "$status" -gt 2 ]; then
            note "$1: exit status $status"
        fi
        if grep -qE "AddressSanitizer|LeakSanitizer|runtime error:|UndefinedBehaviorSanitizer|hard rss limit" "$work/err"; then
            note "$1: sanitizer report: $(grep -m1 -E 'ERROR|runtime error' "$work/err")"
        fi
        if [ "$status" -ne 0 ] && ! grep -q "^vemo-cli: " "$work/err"; then
            note "$1: refused (status $status) without a message"
        fi
    }

    run_cli info "$file"
    info=$status
    if [ "$info" -eq 0 ] && ! grep -q "^Felder: " "$work/out"; then
        note "info: accepted, but no arrangement shown"
    fi
    cp "$work/out" "$work/info.txt"

    run_cli run "$file"
    run=$status
    if [ "$run" -eq 0 ] && ! grep -q "^Berechnete Punkte: " "$work/out"; then
        note "run: accepted, but no flight shown"
    fi

    run_cli render "$file" "$work/bild.png" --size 160x120
    render=$status
    if [ "$render" -eq 0 ] && [ "$(head -c 4 "$work/bild.png" 2>/dev/null | od -An -tx1 | tr -d ' ')" != "89504e47" ]; then
        note "render: accepted, but no PNG written"
    fi

    run_cli convert "$file" "$work/form.json"
    convert=$status
    if [ "$convert" -eq 0 ]; then
        run_cli convert "$work/form.json" "$work/wieder.vmo"
        if [ "$status" -ne 0 ]; then
            note "convert: its own JSON is refused: $(head -n1 "$work/err")"
        elif [ "$expect" = "ok" ] && ! cmp -s "$file" "$work/wieder.vmo"; then
            note "convert: vmo -> JSON -> vmo changed the file"
        fi
    fi

    # The commands agree on what the file is; the expectation holds.
    if [ "$info" -ne "$convert" ]; then
        note "info (status $info) and convert (status $convert) disagree"
    fi
    for status in $run $render; do
        if [ "$info" -eq 0 ] && [ "$status" -eq 1 ]; then
            note "info accepts, run or render refuse the file (status 1)"
        elif [ "$info" -ne 0 ] && [ "$status" -eq 0 ]; then
            note "info refuses, run or render accept the file"
        fi
    done
    case "$expect" in
        ok|accepted)
            [ "$info" -eq 0 ] && [ "$run" -eq 0 ] && [ "$render" -eq 0 ] && [ "$convert" -eq 0 ] \
                || note "expected to be accepted by every command (info $info, run $run, render $render, convert $convert)" ;;
        refused)
            [ "$info" -eq 1 ] && [ "$run" -eq 1 ] && [ "$render" -eq 1 ] && [ "$convert" -eq 1 ] \
                || note "expected to be refused by every command (info $info, run $run, render $render, convert $convert)" ;;
    esac
    if [ -n "$problems" ]; then
        echo "$name ($expect):$problems"
        exit 1
    fi
    exit 0
fi

BUILD=${1:?Aufruf: tests/scripts/hostile-corpus.sh BUILD_DIR [JOBS]}
JOBS=${2:-$(nproc 2>/dev/null || echo 2)}
BUILD=$(cd "$BUILD" && pwd)
CLI="$BUILD/tools/vemo-cli"
GENERATOR="$BUILD/tests/corpus/hostile_corpus"
for f in "$CLI" "$GENERATOR"; do
    [ -x "$f" ] || { echo "hostile-corpus: $f fehlt (Build mit Tests?)" >&2; exit 2; }
done

FOLDER="$BUILD/hostile-corpus"
rm -rf "$FOLDER"
"$GENERATOR" "$FOLDER" || { echo "hostile-corpus: the corpus could not be written" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QT_LOGGING_RULES="qt.qpa.*=false"
# Memory: sanitizer builds stop at the resident limit themselves; others get
# an address-space limit (a sanitizer reserves far more address space than
# it uses, so it cannot have one).
MEGABYTES=${VEMO_CORPUS_MEGABYTES:-1024}
export ASAN_OPTIONS="detect_leaks=1:hard_rss_limit_mb=$MEGABYTES:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
# (grep reads all of nm's output: with -q, nm could die of a closed pipe and
# fail the test under pipefail.)
if ! { nm -D "$CLI"; nm "$CLI"; } 2>/dev/null | grep -c __asan_init >/dev/null; then
    ulimit -v $((MEGABYTES * 1024 * 4))
fi

# Inputs beyond any arrangement and outputs that are no regular files, each
# command under a tight limit of time (VEMO_CORPUS_QUICK_SECONDS, default 10)
# and memory: refused or written at once, never read to their end, waited
# for, or replaced.
special_failures=0
special() {
    echo "hostile-corpus: $*" >&2
    special_failures=$((special_failures + 1))
}
quick=${VEMO_CORPUS_QUICK_SECONDS:-10}
SPECIAL="$BUILD/hostile-corpus-special"
rm -rf "$SPECIAL"
mkdir -p "$SPECIAL"
valid="$FOLDER/zwei-felder.vmo"
# 2 GB sparse files: a valid start then zeros, zeros only, a JSON start.
head -c 8 "$valid" >"$SPECIAL/kopf-2g.vmo"
cp "$valid" "$SPECIAL/anordnung-2g.vmo"
: >"$SPECIAL/nullen-2g.vmo"
printf '{' >"$SPECIAL/json-2g.json"
for f in kopf-2g.vmo anordnung-2g.vmo nullen-2g.vmo json-2g.json; do
    truncate -s 2G "$SPECIAL/$f"
done
for f in kopf-2g.vmo anordnung-2g.vmo nullen-2g.vmo json-2g.json; do
    for command in info run render convert; do
        case $command in
            render) extra="$SPECIAL/bild.png" ;;
            convert) extra="$SPECIAL/aus.json" ;;
            *) extra="" ;;
        esac
        # shellcheck disable=SC2086
        timeout --kill-after=2 "$quick" "$CLI" --lang de $command "$SPECIAL/$f" $extra \
            >/dev/null 2>"$SPECIAL/err"
        status=$?
        [ "$status" -eq 1 ] || special "$f: $command: exit status $status, expected 1"
        grep -q "^vemo-cli: " "$SPECIAL/err" || special "$f: $command: refused without a message"
    done
    # The same through a pipe: read no further than the bound.
    head -c 100000000 "$SPECIAL/$f" | timeout --kill-after=2 "$quick" "$CLI" --lang de info - \
        >/dev/null 2>"$SPECIAL/err"
    status=$?
    [ "$status" -eq 1 ] || special "$f through a pipe: exit status $status, expected 1"
done
rm -f "$SPECIAL"/*-2g.*
# Outputs that are a named pipe without and with a reader, a device node made
# here (as root), a folder and a socket.
mkfifo "$SPECIAL/pipe.csv"
timeout --kill-after=2 "$quick" "$CLI" --lang de run "$valid" --csv "$SPECIAL/pipe.csv" \
    >/dev/null 2>"$SPECIAL/err"
status=$?
[ "$status" -eq 1 ] && grep -q "die Pipe hat keinen Leser" "$SPECIAL/err" \
    || special "a pipe without a reader: exit status $status: $(cat "$SPECIAL/err")"
[ -p "$SPECIAL/pipe.csv" ] || special "a pipe without a reader was replaced"
timeout "$quick" cat "$SPECIAL/pipe.csv" >"$SPECIAL/gelesen.csv" &
reader=$!
sleep 1
timeout --kill-after=2 "$quick" "$CLI" --lang de run "$valid" --csv "$SPECIAL/pipe.csv" \
    >/dev/null 2>"$SPECIAL/err"
status=$?
wait "$reader"
"$CLI" --lang de run "$valid" --csv - 2>/dev/null >"$SPECIAL/erwartet.csv"
[ "$status" -eq 0 ] && [ -p "$SPECIAL/pipe.csv" ] && cmp -s "$SPECIAL/gelesen.csv" "$SPECIAL/erwartet.csv" \
    || special "a pipe with a reader: exit status $status, the reader got $(wc -c <"$SPECIAL/gelesen.csv") bytes"
if [ "$(id -u)" -eq 0 ] && mknod "$SPECIAL/null" c 1 3 2>/dev/null; then
    "$CLI" --lang de convert "$valid" "$SPECIAL/null" 2>"$SPECIAL/err"
    status=$?
    [ "$status" -eq 0 ] && [ -c "$SPECIAL/null" ] \
        || special "a device node: exit status $status, still a device: $([ -c "$SPECIAL/null" ] && echo yes || echo no)"
fi
mkdir "$SPECIAL/ordner"
"$CLI" --lang de convert "$valid" "$SPECIAL/ordner" 2>"$SPECIAL/err"
grep -q "(ist ein Ordner)" "$SPECIAL/err" || special "a folder as output: $(cat "$SPECIAL/err")"
rm -rf "$SPECIAL"
if [ "$special_failures" -ne 0 ]; then
    echo "hostile-corpus: $special_failures special inputs or outputs failed"
    exit 1
fi
echo "hostile-corpus: 2 GB inputs, pipes, a device node and a folder as expected"

count=$(wc -l <"$FOLDER/expect.txt")
echo "hostile-corpus: $count files through info, run, render and convert ($JOBS at a time)"
start=$(date +%s)
failures="$BUILD/hostile-corpus-failures.txt"
# shellcheck disable=SC2016
xargs -P "$JOBS" -L 1 sh -c '"$0" --one "$1" "$2" "$3" "$4"' "$0" "$CLI" "$FOLDER" \
    <"$FOLDER/expect.txt" >"$failures"
elapsed=$(( $(date +%s) - start ))
if [ -s "$failures" ]; then
    echo "hostile-corpus: $(grep -c '^[^ ]' "$failures") of $count files failed (${elapsed} s):"
    cat "$failures"
    exit 1
fi
echo "hostile-corpus: all $count files as expected (${elapsed} s)"
