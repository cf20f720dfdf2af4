#!/bin/sh
# Checks the expected results of the worksheets in docs/arbeitsblaetter/
# twice: against the textbook formula the sheet teaches, computed here from
# the constants the sheet prints, and against what vemo-cli computes for the
# sheet's example file, so that the numbers handed out in class are both
# the physics and the program's.
#
#   worksheet-check.sh VEMO-CLI EXAMPLES-DIRECTORY WORKSHEET.md|DIRECTORY...
#
# A directory stands for all its .md files. A result to check stands on the
# first line that is neither empty nor a comment after
#   <!-- prüfen: DATEI.vmo | WHAT -->     (or <!-- prüfen: Lehrbuch --> for
#                                           a result vemo-cli does not print)
#   <!-- Lehrbuch: FORMULA | NAME = VALUE UNIT; NAME = VALUE UNIT ... -->
# and reads "... = VALUE UNIT ± TOLERANCE UNIT" (a decimal comma, an optional
# "·10^N"; SI units and cm, mm, mT, kV, MHz). Both the formula's value (SI,
# awk arithmetic with ^, sqrt and pi) and vemo-cli's must lie within the
# tolerance. Every constant "VALUE UNIT" of the formula must be printed on the
# sheet. WHAT is either a line of "vemo-cli run" with the number to take
# ("Endposition #4": the fourth number of that line), or "größtes SPALTE" /
# "größter Betrag von SPALTE" of the CSV table of "vemo-cli run --csv" (e.g.
# "größter Betrag von y_m"). A check of a measurement series reads
#   <!-- prüfen: DATEI.vmo | Messreihe ARGUMENTS | WHAT -->
# and runs "vemo-cli series DATEI.vmo ARGUMENTS --csv ..." instead: WHAT is
# a line of its output ("Exponent n", "a": the number after "=") or a column
# of its table as above. A result without a unit (an exponent) is written
# "= VALUE ± TOLERANCE". Every worksheet but the index pages (README.md,
# and worksheets.md in English) must hold at least one check. Needs only a
# POSIX shell and awk.
set -eu
[ $# -ge 3 ] || { sed -n '2,25s/^# \{0,1\}//p' "$0" >&2; exit 2; }
cli=$1
examples=$2
shift 2
LC_ALL=C
export LC_ALL
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The number of a sheet's text (decimal comma, "·10^N", "−") and the units.
numbers='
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
        if (unit == "mm" || unit == "mT") return 0.001
        if (unit == "kV") return 1000
        if (unit == "MHz") return 1000000
        return 1
    }
    function base(unit) {
        if (unit == "cm" || unit == "mm") return "m"
        if (unit == "mT") return "T"
        if (unit == "kV") return "V"
        if (unit == "MHz") return "Hz"
        return unit
    }
'

failures=0
checks=0
for argument in "$@"; do
    if [ -d "$argument" ]; then
        set -- "$@" "$argument"/*.md
    fi
done
for sheet in "$@"; do
    [ ! -d "$sheet" ] || continue
    case $(basename "$sheet") in README.md | worksheets.md) continue ;; esac
    # The sheet as it is printed: without its comments.
    awk '{ gsub(/<!--[^>]*-->/, ""); print }' "$sheet" > "$work/printed"
    # One line per check: FILE<TAB>WHAT<TAB>FORMULA<TAB>RESULT LINE
    awk '
        /<!-- prüfen:/ {
            line = $0
            sub(/.*<!-- prüfen:[ ]*/, "", line); sub(/[ ]*-->.*/, "", line)
            if (line == "Lehrbuch") { file = "-"; what = "-" }
            else {
                n = split(line, part, /[ ]*\|[ ]*/); file = part[1]; what = part[2]
                if (n > 2) what = what "|" part[3]
            }
            formula = "-"; want = 1; next
        }
        want && /<!-- Lehrbuch:/ {
            formula = $0
            sub(/.*<!-- Lehrbuch:[ ]*/, "", formula); sub(/[ ]*-->.*/, "", formula)
            next
        }
        want && NF && !/^[ ]*<!--/ { print file "\t" what "\t" formula "\t" $0; want = 0 }
    ' "$sheet" > "$work/checks"
    if [ ! -s "$work/checks" ]; then
        echo "FEHLT  $sheet: kein Ergebnis mit <!-- prüfen: ... --> markiert"
        failures=$((failures + 1))
        continue
    fi
    while IFS="$(printf '\t')" read -r file what formula result; do
        checks=$((checks + 1))
        where="$(basename "$sheet"): $(printf '%s' "$result" | sed 's/^[- ]*//; s/[*]//g')"
        # The sheet's value and tolerance, in SI: "VALUE TOLERANCE UNIT".
        expected=$(awk -v result="$result" "$numbers"'
            BEGIN {
                text = result
                gsub(/\*/, "", text)
                sub(/.*= */, "", text)
                split(text, halves, / *± */)
                if (!(2 in halves)) { print "UNLESBAR"; exit }
                sub(/^ +/, "", halves[1]); sub(/ +$/, "", halves[1])
                n = split(halves[1], a, / +/); unit = a[n]; value = ""
                for (i = 1; i < n; i++) value = value a[i]
                # A number alone has no unit.
                if (n == 1) { value = a[1]; unit = "" }
                m = split(halves[2], b, / +/); tunit = b[2]; tolerance = b[1]
                if (tunit ~ /^[.;:)]*$/) tunit = ""
                sub(/[.;:)]+$/, "", tunit)
                if (base(unit) != base(tunit)) { print "UNLESBAR"; exit }
                printf "%.17g %.17g %s\n", number(value) * factor(unit), number(tolerance) * factor(tunit), base(unit)
            }')
        case $expected in
            UNLESBAR*)
                echo "FALSCH $where: kein \"= WERT EINHEIT ± TOLERANZ EINHEIT\""
                failures=$((failures + 1))
                continue ;;
        esac

        # The textbook value, from the formula and the printed constants.
        if [ "$formula" = "-" ]; then
            echo "FEHLT  $where: keine Lehrbuchformel (<!-- Lehrbuch: ... -->)"
            failures=$((failures + 1))
        else
            expression=${formula%%|*}
            expression=${expression#*=}
            constants=${formula#*|}
            [ "$constants" != "$formula" ] || constants=
            program=$(printf '%s\n' "$constants" | awk -v expression="$expression" "$numbers"'
                {
                    n = split($0, item, /[ ]*;[ ]*/)
                    for (i = 1; i <= n; i++) {
                        if (item[i] !~ /=/) continue
                        name = item[i]; sub(/[ ]*=.*/, "", name); sub(/^[ ]*/, "", name)
                        text = item[i]; sub(/^[^=]*=[ ]*/, "", text); sub(/[ ]*$/, "", text)
                        if (name !~ /^[A-Za-z][A-Za-z0-9_]*$/) { print "NAME " name; exit }
                        k = split(text, w, / +/); unit = w[k]; value = ""
                        for (j = 1; j < k; j++) value = value w[j]
                        if (k < 2) { unit = ""; value = text }
                        printf "PRINTED %s\n", text
                        assign = assign sprintf("%s = %.17g; ", name, number(value) * factor(unit))
                    }
                }
                END {
                    if (expression ~ /[^-A-Za-z0-9_ .+*\/^()]/) { print "AUSDRUCK " expression; exit }
                    printf "PROGRAM BEGIN { pi = atan2(0, -1); %s printf \"%%.17g\\n\", (%s) }\n", assign, expression
                }')
            problem=
            while IFS= read -r line; do
                case $line in
                    PRINTED\ *)
                        if ! grep -qF -- "${line#PRINTED }" "$work/printed"; then
                            problem="die Konstante \"${line#PRINTED }\" steht nicht auf dem Blatt"
                        fi ;;
                    NAME\ *|AUSDRUCK\ *) problem="unlesbar: $line" ;;
                esac
            done <<EOF
$program
EOF
            textbook=
            if [ -z "$problem" ]; then
                textbook=$(printf '%s\n' "$program" | sed -n 's/^PROGRAM //p' > "$work/formula.awk" \
                    && awk -f "$work/formula.awk" 2>&1) || problem="awk: $textbook"
            fi
            if [ -n "$problem" ]; then
                echo "FALSCH $where: Lehrbuch: $problem"
                failures=$((failures + 1))
            else
                verdict=$(awk -v got="$textbook" -v expected="$expected" 'BEGIN {
                    split(expected, e, " "); diff = got - e[1]; if (diff < 0) diff = -diff
                    printf "%s Lehrbuch: %.6g %s, Blatt: %.6g ± %.3g %s\n", (diff <= e[2] ? "OK" : "FALSCH"), got, e[3], e[1], e[2], e[3]
                }')
                case $verdict in
                    OK*) echo "OK     $where: ${verdict#OK }" ;;
                    *) echo "FALSCH $where: ${verdict#FALSCH }"; failures=$((failures + 1)) ;;
                esac
            fi
        fi

        [ "$file" != "-" ] || continue
        name=$(basename "$file" .vmo)
        case $what in
            Messreihe\ *)
                # Each series its own run, its words the command's arguments.
                arguments=${what%%|*}
                arguments=${arguments#Messreihe }
                what=${what#*|}
                name=series$checks
                # shellcheck disable=SC2086
                if ! "$cli" --lang de series "$examples/$file" $arguments --csv "$work/$name.csv" \
                    > "$work/$name.txt" 2>&1; then
                    echo "FEHLER $sheet: vemo-cli series $file $arguments scheiterte:"
                    cat "$work/$name.txt"
                    failures=$((failures + 1))
                    continue
                fi ;;
        esac
        if [ ! -f "$work/$name.txt" ]; then
            # The lines are looked up by their German labels, whatever
            # language the system would choose.
            if ! "$cli" --lang de run "$examples/$file" --csv "$work/$name.csv" \
                > "$work/$name.txt" 2>&1; then
                echo "FEHLER $sheet: vemo-cli run $file scheiterte:"
                cat "$work/$name.txt"
                rm -f "$work/$name.txt"
                failures=$((failures + 1))
                continue
            fi
        fi
        verdict=$(awk -v runfile="$work/$name.txt" -v what="$what" -v expected="$expected" -v csv="$work/$name.csv" '
            BEGIN {
                split(expected, e, " "); wanted = e[3]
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
                    if (have != wanted) { print "EINHEIT die Spalte " column " ist in " have ", das Blatt nennt " wanted; exit }
                } else {
                    label = what; index_ = 1
                    if (match(what, / #[0-9]+$/)) { label = substr(what, 1, RSTART - 1); index_ = substr(what, RSTART + 2) + 0 }
                    got = ""
                    while ((getline row < runfile) > 0) {
                        # A series prints its fit indented, "NAME = VALUE".
                        sub(/^ +/, "", row)
                        if (index(row, label " = ") == 1) row = label ":" substr(row, length(label) + 3)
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
                    if (after != wanted) { print "EINHEIT vemo-cli nennt " after ", das Blatt " wanted; exit }
                }
                diff = got - e[1]; if (diff < 0) diff = -diff
                printf "%s vemo-cli: %.6g %s, Blatt: %.6g ± %.3g %s\n", (diff <= e[2] ? "OK" : "FALSCH"), got, wanted, e[1], e[2], wanted
            }')
        case $verdict in
            OK*) echo "OK     $where: $what ($file): ${verdict#OK }" ;;
            *) echo "FALSCH $where: $what ($file): $verdict"; failures=$((failures + 1)) ;;
        esac
    done < "$work/checks"
done
echo "$checks Ergebnisse geprüft, $failures falsch"
[ "$failures" -eq 0 ]
