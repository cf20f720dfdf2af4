#!/bin/sh
# Fails when a text of the sources is missing from a translation file, when a
# translation is unfinished or empty, or when a file keeps a text the sources
# no longer have:
#   tests/scripts/translations-check.sh [source root] [lupdate]
# The files themselves are left as they are: lupdate runs on copies.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "${1:-$here/../..}" && pwd)
. "$here/../../scripts/lupdate-path.sh"
lupdate=$(find_lupdate "${2:-}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

status=0
found=0
for ts in "$root"/translations/vemo_*.ts; do
    [ -f "$ts" ] || continue
    found=1
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # Without -no-obsolete, so that a text gone from the sources shows up as
    # vanished instead of silently disappearing.
    (cd "$root" && "$lupdate" -locations none -source-language de src tools -ts "$copy") \
        >"$work/lupdate.log" 2>&1 || {
        cat "$work/lupdate.log" >&2
        echo "lupdate failed on $(basename "$ts")" >&2
        exit 1
    }
    # One message at a time: its source (possibly several lines) and the
    # kind of its translation.
    awk -v file="$(basename "$ts")" '
        /<name>/ { context = $0; gsub(/^ *<name>|<\/name>.*$/, "", context) }
        /<source>/ { insource = 1; source = "" }
        insource { source = source (source == "" ? "" : "\\n") $0 }
        /<\/source>/ {
            insource = 0
            gsub(/^ *<source>|<\/source>.*$/, "", source)
        }
        /<translation/ {
            problem = ""
            if ($0 ~ /type="unfinished"/) problem = "untranslated"
            else if ($0 ~ /type="vanished"|type="obsolete"/) problem = "no longer in the sources"
            else if ($0 ~ /<translation><\/translation>|<translation\/>/) problem = "empty translation"
            if (problem != "") {
                printf "%s: %s: %s: \"%s\"\n", file, context, problem, source
                bad = 1
            }
        }
        END { exit bad ? 1 : 0 }
    ' "$copy" || status=1
done
if [ "$found" = 0 ]; then
    echo "no translations/vemo_*.ts under $root" >&2
    exit 1
fi
if [ "$status" != 0 ]; then
    echo "Run scripts/update-translations and translate the texts above." >&2
fi
exit "$status"
