#!/bin/sh
# Runs every vemo-cli command on arrangements with two builds of vemo-cli and
# compares what they give byte for byte: standard output, standard error,
# exit status and every file written (tables, pictures, converted files).
#   cli-compare.sh OLD_CLI NEW_CLI WORK_DIR FILE...
# FILE is a .json source (converted to .vmo by each build first) or a .vmo.
# Exits 1 and names each difference when anything differs.
set -u
old=$1
new=$2
work=$3
shift 3
rm -rf "$work"
mkdir -p "$work/old" "$work/new"
failures=0
cases=0

# run SIDE NAME ARGS...: one command of one build; outputs land in
# $work/SIDE/NAME.{out,err,rc} and files it writes under $work/SIDE/.
run() {
    side=$1
    name=$2
    shift 2
    if [ "$side" = old ]; then cli=$old; else cli=$new; fi
    (cd "$work/$side" && LANGUAGE=de LC_ALL=C.UTF-8 "$cli" "$@" >"$name.out" 2>"$name.err"; echo $? >"$name.rc")
}

# run_stdin SIDE NAME FILE ARGS...: the same with FILE on standard input.
run_stdin() {
    side=$1
    name=$2
    input=$3
    shift 3
    if [ "$side" = old ]; then cli=$old; else cli=$new; fi
    (cd "$work/$side" && LANGUAGE=de LC_ALL=C.UTF-8 "$cli" "$@" <"$input" >"$name.out" 2>"$name.err"; echo $? >"$name.rc")
}

# both NAME ARGS...: the same command with both builds, then compared.
both() {
    name=$1
    shift
    run old "$name" "$@"
    run new "$name" "$@"
    cases=$((cases + 1))
}

for file in "$@"; do
    base=$(basename "$file")
    stem=${base%.*}
    case $file in
    *.json)
        cp "$file" "$work/old/$stem.json"
        cp "$file" "$work/new/$stem.json"
        both "$stem-convert-json" convert "$stem.json" "$stem.vmo"
        # Each build goes on from its own file; they are compared below.
        vmo=$stem.vmo
        ;;
    *)
        cp "$file" "$work/old/$stem-built.vmo"
        cp "$file" "$work/new/$stem-built.vmo"
        vmo=$stem-built.vmo
        stem=$stem-built
        ;;
    esac
    both "$stem-info" info "$vmo"
    both "$stem-info-json" info "$vmo" --json
    both "$stem-info-en" --lang en info "$vmo"
    both "$stem-info-toolkit" -reverse info "$vmo" -style fusion --platform offscreen
    both "$stem-run" run "$vmo" --csv "$stem.csv"
    both "$stem-run-every" run "$vmo" --csv - --every 7
    both "$stem-run-genau" run "$vmo" --method genau --csv "$stem-genau.csv"
    both "$stem-run-einfach" run "$vmo" --method einfach --csv "$stem-einfach.csv"
    both "$stem-run-sheet" run "$vmo" --csv "$stem-sheet.csv" --csv-form spreadsheet
    both "$stem-run-en" --lang en run "$vmo"
    both "$stem-render" render "$vmo" "$stem.png"
    both "$stem-render-small" render "$vmo" "$stem-small.png" --size 300x200 --no-path
    both "$stem-convert-vmo" convert "$vmo" "$stem-back.json"
    if "$new" --version >/dev/null 2>&1; then
        # Standard input as the file, where both builds read it.
        run_stdin old "$stem-run-stdin" "$vmo" run - --csv "$stem-stdin.csv"
        run_stdin new "$stem-run-stdin" "$vmo" run - --csv "$stem-stdin.csv"
        both "$stem-version" --version
        cases=$((cases + 1))
    fi
done

# Every file either build wrote, and every output, must be the same.
for path in $(cd "$work/old" && find . -type f | sort) $(cd "$work/new" && find . -type f | sort); do
    if ! cmp -s "$work/old/$path" "$work/new/$path"; then
        echo "differs: $path"
        failures=$((failures + 1))
    fi
done
files=$(cd "$work/old" && find . -type f | wc -l)
echo "$cases commands on $# arrangements, $files files compared, $failures differences"
[ "$failures" -eq 0 ]
