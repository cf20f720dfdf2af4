#!/bin/sh
# The validation table of docs/physics.md: experiments computed by vemo-cli
# with both integration methods and compared with their exact relativistic
# values; the check also fails when a value of "genau" lies more than 1e-9
# off its reference.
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
# probe JSON: mass, charge, vx, vy, x, y, step length [, "false" for fixed
# steps of the scene's time per step]
probe() {
    printf '"probe": {"masse": %s, "charge": %s, "startSpeedX": %s, "startSpeedY": %s, "pos": [%s, %s], "adaptiveStepLength": %s, "adaptiveStepControl": %s}' "$1" "$2" "$3" "$4" "$5" "$6" "$7" "${8:-true}"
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

c=299792458
# tb STATEMENTS: the value of r after the statements (awk, in SI units; sh(x)
# is sinh without the cancellation of its exponential form at small x).
tb() {
    awk "function sh(x,   s, t, k) { if (x > 0.5 || x < -0.5) return (exp(x) - exp(-x)) / 2
             s = x; t = x; for (k = 1; k < 20; k++) { t *= x * x / ((2 * k) * (2 * k + 1)); s += t }
             return s }
         BEGIN { c = $c; me = $me; mp = $mp; e = $e; pi = atan2(0, -1); $1; printf \"%.17g\", r }"
}

# Circles of an electron at 1e7 m/s, 2.5e-4 m per pixel, started at the
# origin along +x: the flux density that makes the radius 250 px (it reaches
# x = 250 px), or 250.003 px, and the period. (Positions in files have two
# decimals; the flux density has forty.)
b_arc=$(tb "v = 1e7; g = 1 / sqrt(1 - (v / c) ^ 2); r = g * me * v / (e * 250 * 2.5e-4)")
b_flach=$(tb "v = 1e7; g = 1 / sqrt(1 - (v / c) ^ 2); r = g * me * v / (e * 250.003 * 2.5e-4)")
t_arc=$(tb "v = 1e7; g = 1 / sqrt(1 - (v / c) ^ 2); r = 2 * pi * g * me / (e * $b_arc)")
# Crossed fields from rest: the lab period 2 pi gamma_d^3 m / (|q| B) of the
# drift at E / B (a boost to the frame without electric field).
exb_period=$(tb "b = 1e6 / c; gd = 1 / sqrt(1 - b * b); r = 2 * pi * gd ^ 3 * me / (e * 0.001)")
exb2_period=$(tb "b = 0.5; gd = 1 / sqrt(1 - b * b); r = 2 * pi * gd ^ 3 * me / (e * 0.01)")
e_half=$(tb "r = 0.5 * c * 0.01")

run kreis "{$(scene 1e-10 4000 0.0005), $(probe $me -$e 1e7 0 0 0 0.2), \"fields\": [$(bfield -400 -400 800 800 1.1386727e-3 10)]}"
run umlaeufe "{$(scene 1e-10 40000 0.0005), $(probe $me -$e 1e7 0 0 0 0.2), \"fields\": [$(bfield -400 -400 800 800 1.1386727e-3 10)]}"
run proton "{$(scene 1e-10 2500 0.01), $(probe $mp $e 149896229 0 0 0 0.5), \"fields\": [$(bfield -500 -500 1000 1000 1 10)]}"
run beschleunigung "{$(scene 1e-10 400 0.001), $(probe $me -$e 0 0 0 0 1), \"fields\": [$(efield -50 0 98 198 180 5e5 10)]}"
run braun "{$(scene 1e-10 10000 0.0005), $(probe $me -$e 2e6 0 0 0 0.5), \"fields\": [$(efield 40 -30 78 58 0 100 10), $(plate 300 -200 400 90 10.1)]}"
run exb "{$(scene "$(tb "r = $exb_period / 1000")" 2010 0.0001), $(probe $me -$e 0 0 0 0 0.25 false), \"fields\": [$(efield -20 -150 1218 168 0 1000 10), $(bfield -20 -150 1218 168 0.001 10.1)]}"
run exb2 "{$(scene "$(tb "r = $exb2_period / 1000")" 2010 0.001), $(probe $me -$e 0 0 0 0 1 false), \"fields\": [$(efield -20 -400 4000 418 0 "$e_half" 10), $(bfield -20 -400 4000 418 0.01 10.1)]}"
run wien "{$(scene 1e-10 3000 0.0005), $(probe $me -$e 1e7 0 0 0 0.5), \"fields\": [$(efield 0 -50 998 98 0 2000 10), $(bfield 0 -50 998 98 2e-4 10.1)]}"
run wien2 "{$(scene 1e-10 3000 0.0005), $(probe $me -$e 149896229 0 0 0 0.5), \"fields\": [$(efield 0 -50 998 98 0 1498962.29 10), $(bfield 0 -50 998 98 0.01 10.1)]}"
run platte "{$(scene 1e-10 1000 0.0005), $(probe $me -$e 0 1e7 0 0 3.7), \"fields\": [$(plate -150 100 300 0 10)]}"
run bogen "{$(scene "$(tb "r = $t_arc / 18")" 40 0.00025), $(probe $me -$e 1e7 0 0 0 1 false), \"fields\": [$(bfield -1000 -1000 1247 1998 "$b_arc" 10)]}"
run flach "{$(scene 1e-10 2000 0.00025), $(probe $me -$e 1e7 0 0 0 10), \"fields\": [$(bfield -1000 -1000 3000 3000 "$b_flach" 10), $(plate 155 245 200 90 10.1)]}"
# A line from the origin that passes the plate's corner (300 px, 0.01 px)
# 0.003 px above it.
run daneben "{$(scene 1e-10 100 0.0005), $(probe $me -$e 1e7 "$(tb "r = 1e7 * 0.007 / 300")" 0 0 7), \"fields\": [$(plate 200 0.01 100 0 10)]}"

# evaluate NAME MODE [PARAMETERS]: the value one flight shows, from its CSV.
evaluate() {
    awk -F, -v mode="$2" -v p1="${3:-0}" -v p2="${4:-0}" -v p3="${5:-0}" -v p4="${6:-0}" '
        NR == 1 { next }
        {
            n++; t = $1; x = $2; y = $3; v = $8
            if (n == 1) { miny = y; maxy = y; x0 = x; y0 = y }
            if (y < miny) miny = y
            if (y > maxy) maxy = y
            xs[n] = x; ys[n] = y
            if (mode == "speedAtY" && !found && y >= p1) { found = 1; value = v }
            if (mode == "yAtX" && !found && x >= p1 - 1e-9) { found = 1; value = y }
            if (mode == "energyWork") {
                b = v / 299792458; root = sqrt((1 - b) * (1 + b))
                kin = p3 * 299792458 ^ 2 * b * b / (root * (1 + root))
                work = p4 * p1 * (y < y0 ? y0 - y : y - y0) * p2
                d = kin - work; if (d < 0) d = -d
                if (d > worst) worst = d
                if (kin > peak) peak = kin
            }
            if (mode == "drift" && !done && t >= p1 && n > 1) {
                f = (p1 - lt) / (t - lt); value = (lx + f * (x - lx) - x0) * p2 / p1; done = 1
            }
            if (mode == "arch" && t <= p1 && (y < 0 ? -y : y) > top) top = (y < 0 ? -y : y)
            if (mode == "offLine" && x <= p1 && (y < 0 ? -y : y) > top) top = (y < 0 ? -y : y)
            lt = t; lx = x
        }
        END {
            if (mode == "circumradius") {
                # The circle through the first point and those a third and
                # two thirds along: abc / (4 area), in m.
                i = 1 + int(n / 3); j = 1 + int(2 * n / 3)
                a = sqrt((xs[i] - xs[1]) ^ 2 + (ys[i] - ys[1]) ^ 2)
                b = sqrt((xs[j] - xs[i]) ^ 2 + (ys[j] - ys[i]) ^ 2)
                cc = sqrt((xs[1] - xs[j]) ^ 2 + (ys[1] - ys[j]) ^ 2)
                area = ((xs[i] - xs[1]) * (ys[j] - ys[1]) - (xs[j] - xs[1]) * (ys[i] - ys[1])) / 2
                if (area < 0) area = -area
                value = a * b * cc / (4 * area) * p1
            }
            if (mode == "energyWork") value = worst / peak
            if (mode == "lastSpeed") value = v
            if (mode == "lastY") value = y
            if (mode == "lastX") value = x
            if (mode == "lastTime") value = t
            if (mode == "lastDistance") value = sqrt((x - x0) ^ 2 + (y - y0) ^ 2)
            if (mode == "arch") value = top * p2
            if (mode == "offLine") value = top
            if (mode == "gap") value = p1 - y
            if (mode == "steps") value = n
            printf "%.17g\n", value
        }' "$work/$1.csv"
}

# row TITLE FORMULA TEXTBOOK UNIT KIND NAME MODE [PARAMETERS]: one line of
# the table. KIND "rel" shows the relative deviation, "abs" the absolute one.
# A "genau" value more than 1e-9 off its reference is noted in off.txt.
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
            if (kind == "abs" && d < 1e-10) return "< 1e-10" (unit == "" ? "" : " " unit)
            return sprintf("%.2g", d) (kind == "abs" && unit != "" ? " " unit : "")
        }
        function shown(value) { return sprintf("%.7g", value) (unit == "" ? "" : " " unit) }
        BEGIN {
            printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", title, formula, shown(tb),
                shown(s), deviation(s), shown(x), deviation(x), steps
            d = kind == "rel" ? (x - tb) / tb : x - tb
            if (d > 1e-9 || d < -1e-9 || d != d)
                printf "physics-table.sh: \"genau\" is %g off in: %s\n", d, title > "/dev/stderr"
        }' 2>>"$work/off.txt"
}

# The exact references.
r_kreis=$(tb "g = 1 / sqrt(1 - (1e7 / c) ^ 2); r = g * me * 1e7 / (e * 1.1386727e-3)")
r_proton=$(tb "v = 149896229; g = 1 / sqrt(1 - (v / c) ^ 2); r = g * mp * v / (e * 1)")
v_beschl=$(tb "g = 1 + e * 1e5 / (me * c * c); r = c * sqrt(1 - 1 / (g * g))")
# Braun tube: hyperbolic motion over the plates (u_x = gamma0 v0 stays,
# u_y = a t), then straight to the screen's face at x = 495 px.
y_braun=$(tb "v = 2e6; g0 = 1 / sqrt(1 - (v / c) ^ 2); a = -e * 100 / me; ux = g0 * v; l = 80 * 0.0005; d = (495 - 120) * 0.0005; t1 = g0 * c / -a * sh(-a * l / (ux * c)); uy = a * t1; g1 = sqrt(1 + (ux * ux + uy * uy) / (c * c)); r = (c * c / a * (uy * uy / (c * c)) / (g1 + g0) + uy / ux * d) / 0.0005")
exb_t=$(tb "r = 2 * $exb_period")
h_exb=$(tb "b = 1e6 / c; r = 2 * me * 1000 / (e * 0.001 * 0.001) / (1 - b * b)")
exb2_t=$(tb "r = 2 * $exb2_period")
h_exb2=$(tb "r = 2 * me * $e_half / (e * 0.01 * 0.01) / (1 - 0.25)")
y_arc=$(tb "q = 250; r = q - sqrt(q * q - (q - 1) ^ 2)")
t_flach=$(tb "q = 250.003; r = q * atan2(250, sqrt(q * q - 250 ^ 2)) * 2.5e-4 / 1e7")

table=$work/table.md
{
    echo "| Versuch | Exakte Lösung | Exakter Wert | einfach (Euler) | Abweichung | genau | Abweichung | Schritte (einfach/genau) |"
    echo "|---|---|---|---|---|---|---|---|"
    row "Fadenstrahlrohr: Kreisradius (1,3 Umläufe; Kreis durch drei Bahnpunkte)" "r = γmv/(\|q\|B), γ = 1/√(1 − v²/c²)" "$r_kreis" m rel kreis circumradius 0.0005
    row "Fadenstrahlrohr: Geschwindigkeit nach 12 Umläufen" "\|v\| bleibt 1e7 m/s" 1e7 m/s rel umlaeufe lastSpeed
    row "Proton mit 0,5 c im Magnetfeld: Radius" "r = γmv/(\|q\|B), γ = 1/√(1 − v²/c²)" "$r_proton" m rel proton circumradius 0.01
    row "Elektron aus der Ruhe durch 100 kV: Geschwindigkeit am Feldrand" "v = c·√(1 − 1/γ²), γ = 1 + eU/(mc²)" "$v_beschl" m/s rel beschleunigung speedAtY 200
    row "Braunsche Röhre: Ablenkung am Schirm" "y = c²(γ₁ − γ₀)/a + a·t₁·D/(γ₀v₀), t₁ = (γ₀c/\|a\|)·sinh(\|a\|ℓ/(γ₀v₀c)), a = qE/m, ℓ = Breite + 2 px, D bis zum Schirm" "$y_braun" px rel braun lastY
    row "E×B aus der Ruhe: Driftgeschwindigkeit (2 Bögen, Schritt T/1000)" "v = E/B über ganze Bögen, T = 2πγ_d³m/(\|q\|B), γ_d = 1/√(1 − (E/(cB))²)" 1e6 m/s rel exb drift "$exb_t" 0.0001
    row "E×B aus der Ruhe: Höhe der Zykloide" "h = 2γ_d²mE/(\|q\|B²)" "$h_exb" m rel exb arch "$exb_period" 0.0001
    row "E×B mit 0,5 c Drift, 10 mT: Driftgeschwindigkeit (2 Bögen, Schritt T/1000)" "v = E/B über ganze Bögen, T = 2πγ_d³m/(\|q\|B)" "$(tb "r = 0.5 * c")" m/s rel exb2 drift "$exb2_t" 0.001
    row "E×B mit 0,5 c Drift, 10 mT: Höhe der Zykloide" "h = 2γ_d²mE/(\|q\|B²)" "$h_exb2" m rel exb2 arch "$exb2_period" 0.001
    row "E×B mit 0,5 c Drift: größte Abweichung der Bewegungsenergie von der Arbeit des Feldes, bezogen auf ihren Höchstwert" "(γ − 1)mc² = \|q\|E·Δy" 0 "" abs exb2 energyWork "$e_half" 0.001 $me $e
    row "Wienfilter E = vB, 1e7 m/s: Abstand von der Geraden über 1000 px" "y = 0" 0 px abs wien offLine 1000
    row "Wienfilter E = vB, 0,5 c, 10 mT: Abstand von der Geraden über 1000 px" "y = 0" 0 px abs wien2 offLine 1000
    row "Auftreffpunkt auf einer Metallplatte" "letzter Punkt auf der Plattenkante" 0 px abs platte gap 100
    row "Kreisbogen (r = 250 px) verlässt das Magnetfeld (Rand bei x = 249 px) innerhalb eines Schritts (T/18): y am Rand" "y = r − √(r² − (r − 1 px)²), r = γmv/(\|q\|B)" "$y_arc" px rel bogen yAtX 249
    row "Flacher Treffer auf dem Bogen (r = 250,003 px, Schritte von 10 px): Plattenfläche bei x = 250 px, Flugzeit bis zum ersten Auftreffen" "t = r·φ/v, sin φ = 250 px/r" "$t_flach" s rel flach lastTime
    row "Gerade 0,003 px an einer Plattenecke vorbei: Abstand des Endpunkts vom Start nach 99 Schritten von 7 px" "s = 99 · 7 px (kein Treffer)" 693 px abs daneben lastDistance
} > "$table"

# Every row of "genau" lies within 1e-9 of its exact reference (relative, or
# in px where the reference is 0).
if [ -s "$work/off.txt" ]; then
    cat "$work/off.txt" >&2
    [ "$mode" = --check ] && exit 1
fi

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
