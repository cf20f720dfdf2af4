#!/bin/sh
# The worksheet check must refuse sheets whose physics or numbers are wrong,
# each fault planted into a copy of a sheet, and pass the untouched sheets:
#   tests/scripts/worksheet-planted.sh VEMO-CLI EXAMPLES-DIRECTORY SHEETS-DIRECTORY
set -eu
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/worksheet-check.sh"
cli=$1
examples=$2
sheets=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

sh "$check" "$cli" "$examples" "$sheets" >"$work/clean.log" 2>&1 \
    || { cat "$work/clean.log" >&2; fail "the check refuses the untouched sheets"; }

# planted NAME SHEET SED-SCRIPT EXPECTED-LINE: the check fails on the
# changed copy, and says why in a line that matches EXPECTED-LINE.
planted() {
    mkdir -p "$work/$1"
    sed "$3" "$sheets/$2" >"$work/$1/$2"
    if cmp -s "$sheets/$2" "$work/$1/$2"; then
        fail "$1: the plant changed nothing in $2"
    fi
    if sh "$check" "$cli" "$examples" "$work/$1/$2" >"$work/$1.log" 2>&1; then
        cat "$work/$1.log" >&2
        fail "$1: the check passed a wrong sheet"
    fi
    grep -q -- "$4" "$work/$1.log" || { cat "$work/$1.log" >&2; fail "$1: no line \"$4\""; }
    echo "caught $1"
}

# A rounded mass that gives another frequency than the sheet states.
planted rounded-mass zyklotron.md 's/1,673·10^-27 kg/1,67·10^-27 kg/g' \
    '^FALSCH.*f = 7,61 MHz.*Lehrbuch: 7.624'
# The drawn gap height instead of the acting one: 20 kV, and a flight time
# below the least possible for it.
planted drawn-gap zyklotron.md 's/d = 12 mm/d = 10 mm/; s/= 24 kV/= 20 kV/; s/· 12 mm = 24 kV/· 10 mm = 20 kV/; s/U = 24 kV -->/U = 20 kV -->/' \
    '^FALSCH.*t = 2,88.*Lehrbuch: 3.44'
# A constant the formula uses but the sheet does not print.
planted unprinted-constant braunsche-roehre.md 's/L = 16,0 cm -->/L = 16,5 cm -->/' \
    'Konstante "16,5 cm" steht nicht auf dem Blatt'
# A result without its formula.
planted no-formula exb-drift.md '/Lehrbuch: h = /d' '^FEHLT.*keine Lehrbuchformel'
# A result without a tolerance.
planted no-tolerance fadenstrahlrohr.md 's/r = 5,00 cm ± 0,05 cm/r = 5,00 cm/' 'WERT EINHEIT ± TOLERANZ'
# The formula agrees, vemo-cli does not: the old first-order numbers with a
# tolerance too tight for the program's result.
planted formula-only braunsche-roehre.md 's/l = 4,0 cm/l = 3,9 cm/g; s/L = 16,0 cm/L = 16,1 cm/g; s/y = 3,16 cm ± 0,05 cm/y = 3,09 cm ± 0,01 cm/' \
    '^FALSCH.*vemo-cli: 0.0315'
# A series' exponent that the textbook allows but vemo-cli does not give:
# a tolerance too tight for the relativistic 0.5001.
planted series-exponent em-messreihe.md 's/n = 0,500 ± 0,001/n = 0,500 ± 0,00001/' \
    '^FALSCH.*Exponent n (fadenstrahlrohr.vmo): FALSCH vemo-cli: 0.500105'
# A series that vemo-cli refuses (a voltage below 0) is reported.
planted series-refused em-messreihe.md 's/--from 100 --to 400 --count 7 --measure radius --fit power/--from -100 --to 400 --count 7 --measure radius --fit power/' \
    '^FEHLER.*vemo-cli series fadenstrahlrohr.vmo'
echo "all plants caught"
