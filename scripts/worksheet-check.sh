#!/bin/sh
# Checks the expected results of the worksheets in docs/arbeitsblaetter/
# against what vemo-cli computes for their example files, so that the
# numbers handed out in class are the program's.
#
#   worksheet-check.sh VEMO-CLI EXAMPLES-DIRECTORY WORKSHEET.md|DIRECTORY...
#
# A directory stands for all its .md files.
#
# A result to check stands on the line after a marker
#   <!-- prüfen: DATEI.vmo | WHAT -->
# and reads "... = VALUE UNIT ± TOLERANCE UNIT" (a decimal comma, an optional
# "·10^N"; the units m, cm, mm, s, m/s). WHAT is either a line of
# "vemo-cli run" with the number to take ("Endposition #4": the fourth
# number of that line), or "größtes SPALTE" / "größter Betrag von SPALTE" of
# the CSV table of "vemo-cli run --csv" (e.g. "größter Betrag von y_m").
# Every worksheet but a README.md must hold at least one check. Needs only a
# POSIX shell and awk.
set -eu
[ $# -ge 3 ] || { sed -n '2,18s/^# \{0,1\}//p' "$0" >&2; exit 2; }
cli=$1
examples=$2
shift 2
LC_ALL=C
export LC_ALL
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
checks=0
for argument in "$@"; do
    if [ -d "$argument" ]; then
        set -- "$@" "$argument"/*.md
    fi
done
for sheet in "$@"; do
    [ ! -d "$sheet" ] || continue
    [ "$(basename "$sheet")" != README.md ] || continue
    # One line per check: FILE<TAB>WHAT<TAB>RESULT LINE
    awk '
        /<!-- prüfen:/ {
            line = $0
            sub(/.*<!-- prüfen:[ ]*/, "", line); sub(/[ ]*-->.*/, "", line)
            split(line, part, /[ ]*\|[ ]*/)
            file = part[1]; what = part[2]; want = 1; next
        }
        want && NF { print file "\t" what "\t" $0; want = 0 }
    ' "$sheet" > "$work/checks"
    if [ ! -s "$work/checks" ]; then
        echo "FEHLT  $sheet: kein Ergebnis mit <!-- prüfen: ... --> markiert"
        failures=$((failures + 1))
        continue
    fi
    while IFS="$(printf '\t')" read -r file what result; do
        checks=$((checks + 1))
        name=$(basename "$file" .vmo)
        if [ ! -f "$work/$name.txt" ]; then
            # The lines are looked up by their German labels, whatever
            # language the system would choose.
            if ! "$cli" --lang de run "$examples/$file" --csv "$work/$name.csv" \
                > "$work/$name.txt" 2>&1; then
                echo "FEHLER $sheet: vemo-cli run $file scheiterte:"
                cat "$work/$name.txt"
                failures=$((failures + 1))
                continue
            fi
        fi
        verdict=$(awk -v runfile="$work/$name.txt" -v what="$what" -v result="$result" -v csv="$work/$name.csv" '
            function number(text,   mantissa, exponent) {
                gsub(/[ *]/, "", text)
                mantissa = text; exponent = 0
                if (index(text, "·10^")) {
                    mantissa = substr(text, 1, index(text, "·10^") - 1)
                    exponent = substr(text, index(text, "·10^") + length("·10^"))
                }
                sub(/−/, "-", mantissa); sub(/−/, "-", exponent)
                gsub(/,/, ".", mantissa)
                return (mantissa + 0) * 10 ^ (exponent + 0)
            }
            function factor(unit) {
                if (unit == "cm") return 0.01
                if (unit == "mm") return 0.001
                return 1
            }
            function base(unit) { return (unit == "cm" || unit == "mm") ? "m" : unit }
            BEGIN {
                # "... = VALUE UNIT ± TOLERANCE UNIT"
                text = result
                gsub(/\*/, "", text)
                sub(/.*= */, "", text)
                split(text, halves, / *± */)
                if (!(2 in halves)) { print "UNLESBAR kein \"= WERT EINHEIT ± TOLERANZ EINHEIT\""; exit }
                n = split(halves[1], a, / +/); unit = a[n]; value = ""
                for (i = 1; i < n; i++) value = value a[i]
                m = split(halves[2], b, / +/); tunit = b[2]; tolerance = b[1]
                sub(/[.;:)]+$/, "", tunit)
                if (base(unit) != base(tunit)) { print "UNLESBAR Einheiten " unit " und " tunit; exit }
                expected = number(value) * factor(unit)
                tol = number(tolerance) * factor(tunit)
                wanted = base(unit)
                if (what ~ /^größte[rs] /) {
                    column = what
                    absolute = column ~ /^größter Betrag von /
                    sub(/^größter Betrag von /, "", column); sub(/^größtes /, "", column)
                    got = ""; k = 0
                    while ((getline row < csv) > 0) {
                        nf = split(row, f, ",")
                        if (!k) { for (i = 1; i <= nf; i++) if (f[i] == column) k = i; if (!k) break; continue }
                        v = f[k] + 0; if (absolute && v < 0) v = -v
                        if (got == "" || v > got) got = v
                    }
                    if (!k) { print "UNLESBAR keine Spalte " column; exit }
                    have = column; sub(/^[a-z]+_/, "", have); gsub(/_/, "/", have)
                    if (have != wanted) { print "EINHEIT die Spalte " column " ist in " have ", das Blatt nennt " unit; exit }
                } else {
                    label = what; index_ = 1
                    if (match(what, / #[0-9]+$/)) { label = substr(what, 1, RSTART - 1); index_ = substr(what, RSTART + 2) + 0 }
                    got = ""
                    while ((getline row < runfile) > 0) {
                        if (index(row, label ":") != 1) continue
                        rest = substr(row, length(label) + 2)
                        count = 0
                        while (match(rest, /[-+]?[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?/)) {
                            count++
                            token = substr(rest, RSTART, RLENGTH)
                            rest = substr(rest, RSTART + RLENGTH)
                            if (count == index_) {
                                got = token + 0
                                after = rest; sub(/^ */, "", after); sub(/[ ,].*/, "", after)
                                break
                            }
                        }
                        break
                    }
                    if (got == "") { print "FEHLT keine Zeile \"" label ":\" mit " index_ " Zahlen"; exit }
                    if (after != wanted) { print "EINHEIT vemo-cli nennt " after ", das Blatt " unit; exit }
                }
                diff = got - expected; if (diff < 0) diff = -diff
                printf "%s vemo-cli: %.6g %s, Blatt: %.6g ± %.3g %s\n", (diff <= tol ? "OK" : "FALSCH"), got, wanted, expected, tol, wanted
            }')
        case $verdict in
            OK*) echo "OK     $(basename "$sheet"): $what ($file): ${verdict#OK }" ;;
            *) echo "FALSCH $(basename "$sheet"): $what ($file): $verdict"; failures=$((failures + 1)) ;;
        esac
    done < "$work/checks"
done
echo "$checks Ergebnisse geprüft, $failures falsch"
[ "$failures" -eq 0 ]
