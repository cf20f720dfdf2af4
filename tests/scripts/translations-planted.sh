#!/bin/sh
# The translation check must fail on a copy of the sources with a new text
# nobody translated, and on one whose translation was emptied, and pass on
# the untouched copy:
#   tests/scripts/translations-planted.sh [source root] [lupdate]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "${1:-$here/../..}" && pwd)
lupdate=${2:-}
check="$here/translations-check.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

copy_tree() {
    mkdir -p "$1"
    cp -R "$root/src" "$root/tools" "$root/translations" "$1/"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

copy_tree "$work/clean"
sh "$check" "$work/clean" $lupdate >"$work/clean.log" 2>&1 \
    || { cat "$work/clean.log" >&2; fail "the check refuses the untouched sources"; }

copy_tree "$work/new"
cat >"$work/new/src/app/plantedtext.cpp" <<'CPP'
#include <QCoreApplication>
QString plantedText() { return QCoreApplication::translate("Planted", "Ein ungeübersetzter Text"); }
CPP
if sh "$check" "$work/new" $lupdate >"$work/new.log" 2>&1; then
    fail "a new untranslated text passed the check"
fi
grep -q 'Planted: untranslated: "Ein ungeübersetzter Text"' "$work/new.log" \
    || { cat "$work/new.log" >&2; fail "the check does not name the new text"; }

copy_tree "$work/emptied"
ts=$(ls "$work/emptied/translations"/vemo_*.ts | head -n 1)
# Empty the first finished one-line translation.
awk '!done && /<translation>[^<]+<\/translation>/ { sub(/<translation>[^<]+<\/translation>/, "<translation></translation>"); done = 1 } { print }' \
    "$ts" >"$ts.new"
mv "$ts.new" "$ts"
grep -q '<translation></translation>' "$ts" || fail "no translation to empty in $(basename "$ts")"
if sh "$check" "$work/emptied" $lupdate >"$work/emptied.log" 2>&1; then
    fail "an emptied translation passed the check"
fi
grep -q 'empty translation' "$work/emptied.log" || { cat "$work/emptied.log" >&2; fail "the check does not say the translation is empty"; }

copy_tree "$work/gone"
# A text taken out of the sources must not linger in the file.
sed -i 's/"Hilfe: vemo --help"/"Hilfe: vemo --hilfe"/' "$work/gone/src/app/vemo.cpp"
grep -q 'vemo --hilfe' "$work/gone/src/app/vemo.cpp" || fail "could not change a text in the copy"
if sh "$check" "$work/gone" $lupdate >"$work/gone.log" 2>&1; then
    fail "a text gone from the sources passed the check"
fi
grep -q 'no longer in the sources: "Hilfe: vemo --help"' "$work/gone.log" \
    || { cat "$work/gone.log" >&2; fail "the check does not name the vanished text"; }
echo "the translation check catches new, emptied and vanished texts"
