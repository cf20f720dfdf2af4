#!/bin/sh
# The validation table of docs/physics.md: textbook experiments computed by
# vemo-cli with both integration methods and compared with their textbook
# values.
#
#   physics-table.sh VEMO-CLI                 prints the table
#   physics-table.sh VEMO-CLI --check FILE    exits 1 (with a diff) when the
#                                             table in FILE is not the one printed
#   physics-table.sh VEMO-CLI --update FILE   writes the table into FILE
#
# The table stands in FILE between the lines "<!-- table begin -->" and
# "<!-- table end -->". Needs only a POSIX shell and awk.
set -eu

cli=$1
mode=${2:-}
file=${3:-}
LC_ALL=C
export LC_ALL
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QT_QPA_PLATFORM

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# scene JSON: steps, time per step, metres per pixel, method (filled in later)
scene() {
    printf '"scene": {"timePerStep": %s, "steps": %s, "meterPerPx": %s, "pxPerSec": 90, "timeLineDuration": 30000, "flightPathVisible": true, "method": "METHOD"}' "$1" "$2" "$3"
}
# probe JSON: mass, charge, vx, vy, x, y, step length
probe() {
    printf '"probe": {"masse": %s, "charge": %s, "startSpeedX": %s, "startSpeedY": %s, "pos": [%s, %s], "adaptiveStepLength": %s, "adaptiveStepControl": true}' "$1" "$2" "$3" "$4" "$5" "$6" "$7"
}
efield() { # x y w h rotation E z
    printf '{"type": 65537, "pos": [%s, %s], "rect": [0, 0, %s, %s], "z": %s, "rotation": %s, "fieldPower": %s}' "$1" "$2" "$3" "$4" "$7" "$5" "$6"
}
bfield() { # x y w h B z (into the plane)
    printf '{"type": 65538, "pos": [%s, %s], "rect": [0, 0, %s, %s], "z": %s, "directionIntoPlane": true, "fluxDensity": %s}' "$1" "$2" "$3" "$4" "$6" "$5"
}
plate() { # x y w rotation z
    printf '{"type": 65539, "pos": [%s, %s], "rect": [0, 0, %s, 10], "z": %s, "rotation": %s}' "$1" "$2" "$3" "$5" "$4"
}

# run NAME JSON: the flight of both methods as CSV files NAME-einfach.csv and
# NAME-genau.csv.
run() {
    for method in einfach genau; do
        printf '%s\n' "$2" | sed "s/METHOD/$method/" > "$work/$1.json"
        "$cli" convert "$work/$1.json" "$work/$1.vmo"
        "$cli" run "$work/$1.vmo" --csv "$work/$1-$method.csv" > /dev/null
    done
}

me=9.10938188e-31
mp=1.67262192e-27
e=1.6e-19

run kreis "{$(scene 1e-10 4000 0.0005), $(probe $me -$e 1e7 0 0 0 0.2), \"fields\": [$(bfield -400 -400 800 800 1.1386727e-3 10)]}"
run umlaeufe "{$(scene 1e-10 40000 0.0005), $(probe $me -$e 1e7 0 0 0 0.2), \"fields\": [$(bfield -400 -400 800 800 1.1386727e-3 10)]}"
run proton "{$(scene 1e-10 2500 0.01), $(probe $mp $e 149896229 0 0 0 0.5), \"fields\": [$(bfield -500 -500 1000 1000 1 10)]}"
run beschleunigung "{$(scene 1e-10 400 0.001), $(probe $me -$e 0 0 0 0 1), \"fields\": [$(efield -50 0 98 198 180 5e5 10)]}"
run braun "{$(scene 1e-10 10000 0.0005), $(probe $me -$e 2e6 0 0 0 0.5), \"fields\": [$(efield 40 -30 78 58 0 100 10), $(plate 300 -200 400 90 10.1)]}"
run exb "{$(scene 1e-10 100000 0.0001), $(probe $me -$e 0 0 0 0 0.25), \"fields\": [$(efield -20 -150 1218 168 0 1000 10), $(bfield -20 -150 1218 168 0.001 10.1)]}"
run wien "{$(scene 1e-10 3000 0.0005), $(probe $me -$e 1e7 0 0 0 0.5), \"fields\": [$(efield 0 -50 998 98 0 2000 10), $(bfield 0 -50 998 98 2e-4 10.1)]}"
run platte "{$(scene 1e-10 1000 0.0005), $(probe $me -$e 0 1e7 0 0 3.7), \"fields\": [$(plate -150 100 300 0 10)]}"

# evaluate NAME MODE [PARAMETERS]: the value one flight shows, from its CSV.
evaluate() {
    awk -F, -v mode="$2" -v p1="${3:-0}" -v p2="${4:-0}" '
        NR == 1 { next }
        {
            n++; t = $1; x = $2; y = $3; v = $8
            if (n == 1) { miny = y; maxy = y; x0 = x }
            if (y < miny) miny = y
            if (y > maxy) maxy = y
            if (mode == "speedAtY" && !found && y >= p1) { found = 1; value = v }
            if (mode == "drift" && !done && t >= p1 && n > 1) {
                f = (p1 - lt) / (t - lt); value = (lx + f * (x - lx) - x0) * p2 / p1; done = 1
            }
            if (mode == "arch" && t <= p1 && (y < 0 ? -y : y) > top) top = (y < 0 ? -y : y)
            if (mode == "offLine" && x <= p1 && (y < 0 ? -y : y) > top) top = (y < 0 ? -y : y)
            lt = t; lx = x
        }
        END {
            if (mode == "diameter") value = (maxy - miny) / 2 * p1
            if (mode == "lastSpeed") value = v
            if (mode == "lastY") value = y
            if (mode == "lastX") value = x
            if (mode == "arch") value = top * p2
            if (mode == "offLine") value = top
            if (mode == "gap") value = p1 - y
            if (mode == "steps") value = n
            printf "%.17g\n", value
        }' "$work/$1.csv"
}

# row TITLE FORMULA TEXTBOOK UNIT KIND NAME MODE [PARAMETERS]: one line of
# the table. KIND "rel" shows the relative deviation, "abs" the absolute one.
row() {
    title=$1 formula=$2 textbook=$3 unit=$4 kind=$5 name=$6 evalmode=$7
    shift 7
    simple=$(evaluate "$name-einfach" "$evalmode" "$@")
    exact=$(evaluate "$name-genau" "$evalmode" "$@")
    steps=$(evaluate "$name-einfach" steps)/$(evaluate "$name-genau" steps)
    awk -v title="$title" -v formula="$formula" -v tb="$textbook" -v unit="$unit" \
        -v kind="$kind" -v s="$simple" -v x="$exact" -v steps="$steps" '
        function deviation(value,   d) {
            d = kind == "rel" ? (value - tb) / tb : value - tb
            if (d < 0) d = -d
            if (kind == "rel" && d < 1e-10) return "< 1e-10"
            if (kind == "abs" && d < 1e-10) return "< 1e-10 " unit
            return sprintf("%.2g", d) (kind == "abs" ? " " unit : "")
        }
        function shown(value) { return sprintf("%.7g %s", value, unit) }
        BEGIN {
            printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", title, formula, shown(tb),
                shown(s), deviation(s), shown(x), deviation(x), steps
        }'
}

# Textbook values.
c=299792458
# tb STATEMENTS: the value of r after the statements (awk, in SI units).
tb() { awk "BEGIN { c = $c; me = $me; mp = $mp; e = $e; pi = atan2(0, -1); $1; printf \"%.17g\", r }"; }
r_kreis=$(tb "g = 1 / sqrt(1 - (1e7 / c) ^ 2); r = g * me * 1e7 / (e * 1.1386727e-3)")
r_proton=$(tb "v = 149896229; g = 1 / sqrt(1 - (v / c) ^ 2); r = g * mp * v / (e * 1)")
v_beschl=$(tb "g = 1 + e * 1e5 / (me * c * c); r = c * sqrt(1 - 1 / (g * g))")
# The cycloid's period in the laboratory: 2 pi m gamma_d^2 / (q B), gamma_d
# of the drift speed E / B.
exb_period=$(tb "b = 1e6 / c; r = 2 * pi * me / (e * 0.001) / (1 - b * b)")
exb_t=$(tb "r = 2 * $exb_period")
h_exb=$(tb "r = 2 * me * 1000 / (e * 0.001 * 0.001)")
braun_x=$(evaluate braun-genau lastX)
y_braun=$(tb "v = 2e6; g = 1 / sqrt(1 - (v / c) ^ 2); a = -e * 100 / (g * me); l = 80 * 0.0005; d = ($braun_x - 120) * 0.0005; r = a * l / (v * v) * (l / 2 + d) / 0.0005")

table=$work/table.md
{
    echo "| Versuch | Lehrbuchformel | Lehrbuchwert | einfach (Euler) | Abweichung | genau | Abweichung | Schritte (einfach/genau) |"
    echo "|---|---|---|---|---|---|---|---|"
    row "Fadenstrahlrohr: Kreisradius (1,3 Umläufe)" "r = γmv/(\|q\|B)" "$r_kreis" m rel kreis diameter 0.0005
    row "Fadenstrahlrohr: Geschwindigkeit nach 12 Umläufen" "\|v\| bleibt 1e7 m/s" 1e7 m/s rel umlaeufe lastSpeed
    row "Proton mit 0,5 c im Magnetfeld: Radius" "r = γmv/(\|q\|B)" "$r_proton" m rel proton diameter 0.01
    row "Elektron aus der Ruhe durch 100 kV: Geschwindigkeit am Feldrand" "(γ−1)mc² = eU" "$v_beschl" m/s rel beschleunigung speedAtY 200
    row "Braunsche Röhre: Ablenkung am Schirm" "y = qEℓ/(γmv²)·(ℓ/2 + D), ℓ = Breite + 2 px" "$y_braun" px rel braun lastY
    row "E×B aus der Ruhe: Driftgeschwindigkeit (2 Bögen)" "v = E/B" 1e6 m/s rel exb drift "$exb_t" 0.0001
    row "E×B aus der Ruhe: Höhe der Zykloide" "h = 2mE/(qB²)" "$h_exb" m rel exb arch "$exb_period" 0.0001
    row "Wienfilter E = vB: Abstand von der Geraden über 1000 px" "y = 0" 0 px abs wien offLine 1000
    row "Auftreffpunkt auf einer Metallplatte" "letzter Punkt auf der Plattenkante" 0 px abs platte gap 100
} > "$table"

case $mode in
    "")
        cat "$table"
        ;;
    --check)
        sed -n '/^<!-- table begin -->$/,/^<!-- table end -->$/p' "$file" | sed '1d;$d' > "$work/committed.md"
        if ! diff -u "$work/committed.md" "$table"; then
            echo "physics-table.sh: the table in $file is out of date; regenerate it with --update" >&2
            exit 1
        fi
        ;;
    --update)
        awk -v table="$table" '
            /^<!-- table end -->$/ { while ((getline line < table) > 0) print line; skip = 0 }
            !skip { print }
            /^<!-- table begin -->$/ { skip = 1 }' "$file" > "$work/updated.md"
        cp "$work/updated.md" "$file"
        ;;
    *)
        echo "usage: physics-table.sh VEMO-CLI [--check FILE | --update FILE]" >&2
        exit 2
        ;;
esac
