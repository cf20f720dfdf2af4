#!/bin/sh
# Installs a build into a temporary staging directory (DESTDIR, prefix /usr),
# checks that exactly the expected files arrive, validates the desktop entry,
# the AppStream metainfo and the MIME type, starts the installed program on a
# private X server and removes the staging directory again.
#
#   check-install.sh SOURCE_DIR BUILD_DIR
#
# Environment: CMAKE (default cmake); VEMO_BINARIES, the programs the build
# installs (default "vemo").
# Exit 0 when all checks pass, 1 when one fails, 77 when a tool is missing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

[ $# -eq 2 ] || { echo "usage: $0 SOURCE_DIR BUILD_DIR" >&2; exit 2; }
src=$1
build=$2
cmake=${CMAKE:-cmake}
binaries=${VEMO_BINARIES:-vemo}

for tool in "$cmake" desktop-file-validate appstreamcli update-mime-database file; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing (scripts/install-deps --package installs it)"
        exit 77
    fi
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
trap 'exit 1' INT TERM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

root=$stage/usr
if ! DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >"$stage/install.log" 2>&1; then
    cat "$stage/install.log"
    echo "FAIL: cmake --install failed"
    exit 1
fi

# The complete list of what an installation holds: anything missing or extra
# fails (a test program or the static library must never be installed).
expected=$(mktemp)
actual=$(mktemp)
trap 'rm -rf "$stage" "$expected" "$actual"' EXIT
icon_sizes="16 22 24 32 48 64 128 256"
{
    for b in $binaries; do
        echo "bin/$b"
        echo "share/man/man1/$b.1.gz"
        [ "$b" = vemo-cli ] && echo share/bash-completion/completions/vemo-cli
    done
    echo share/applications/vemo.desktop
    echo share/doc/vemo/LICENSE
    echo share/doc/vemo/copyright
    echo share/doc/vemo/changelog.gz
    for size in $icon_sizes; do
        echo "share/icons/hicolor/${size}x$size/apps/vemo.png"
        echo "share/icons/hicolor/${size}x$size/mimetypes/application-x-vemo.png"
    done
    echo share/icons/hicolor/scalable/apps/vemo.svg
    echo share/icons/hicolor/scalable/mimetypes/application-x-vemo.svg
    echo share/metainfo/io.github.vemo.vemo.metainfo.xml
    echo share/mime/packages/vemo.xml
    for f in "$src"/examples/*.vmo "$src"/examples/README.md; do
        [ -f "$f" ] && echo "share/vemo/examples/$(basename "$f")"
    done
    # Generated examples are not in the source tree; any .vmo there counts.
    find "$root/share/vemo/examples" -maxdepth 1 -name '*.vmo' 2>/dev/null |
        sed "s|^$root/||"
} | sort -u >"$expected"
(cd "$root" && find . -type f | sed 's|^\./||' | sort) >"$actual"
if ! diff -u "$expected" "$actual"; then
    fail "installed files differ from the expected list (- missing, + unexpected)"
fi

for b in $binaries; do
    [ -x "$root/bin/$b" ] || fail "bin/$b is not executable"
    # The manual page is made from the program's own help.
    page=$root/share/man/man1/$b.1.gz
    if [ -f "$page" ]; then
        name=$(gzip -dc "$page" | sed -n '/^\.SH NAME/{n;p;}' | tr -d '\\')
        case $name in
            "$b - "?*) ;;
            *) fail "share/man/man1/$b.1.gz names '$name', not $b" ;;
        esac
        gzip -dc "$page" | grep -qi -- 'lang' || fail "share/man/man1/$b.1.gz does not hold the help"
    fi
done
# Each rendering of the icon has the size its folder names.
for size in $icon_sizes; do
    for png in "$root/share/icons/hicolor/${size}x$size/apps/vemo.png" \
        "$root/share/icons/hicolor/${size}x$size/mimetypes/application-x-vemo.png"; do
        [ -f "$png" ] || continue
        file -b "$png" | grep -q "^PNG image data, $size x $size," ||
            fail "${png#"$root"/} is not a $size x $size PNG picture: $(file -b "$png")"
    done
done
for pair in \
    "src/resources/icons/vemo.svg share/icons/hicolor/scalable/apps/vemo.svg" \
    "src/resources/icons/vemo.svg share/icons/hicolor/scalable/mimetypes/application-x-vemo.svg" \
    "LICENSE share/doc/vemo/LICENSE"; do
    set -- $pair
    cmp -s "$src/$1" "$root/$2" || fail "$2 is not a copy of $1"
done
for f in "$src"/examples/*.vmo "$src"/examples/README.md; do
    [ -f "$f" ] || continue
    cmp -s "$f" "$root/share/vemo/examples/$(basename "$f")" ||
        fail "share/vemo/examples/$(basename "$f") is not a copy of examples/$(basename "$f")"
done

# Validators: errors and warnings fail, hints do not.
desktop=$root/share/applications/vemo.desktop
if [ -f "$desktop" ]; then
    out=$(desktop-file-validate "$desktop" 2>&1) && status=0 || status=$?
    [ -z "$out" ] || echo "$out"
    if [ $status -ne 0 ] || echo "$out" | grep -qE ': (error|warning): '; then
        fail "desktop-file-validate rejects vemo.desktop"
    fi
    # What the entry launches and shows must be what was installed.
    exec_word=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -n "$exec_word" ] && [ -x "$root/bin/$exec_word" ] ||
        fail "Exec=$exec_word names no installed program"
    [ -n "$icon" ] && [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
        fail "Icon=$icon names no installed icon"
    grep -q '^Comment\[de\]=' "$desktop" || fail "vemo.desktop has no German comment"
    # One main category, so that menus list vemo once.
    mains=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' '\n' | grep -cxE \
        'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
    [ "$mains" -eq 1 ] || fail "vemo.desktop names $mains main categories, not one"
    grep -q '^GenericName\[de\]=' "$desktop" || fail "vemo.desktop has no German name"
    # A double-click on an arrangement file hands it to vemo: the entry
    # takes one file and names the installed type.
    grep -qE '^Exec=[^ ]+ %f$' "$desktop" || fail "Exec= of vemo.desktop does not pass the file (%f)"
    mime_type=$(sed -n 's/^[[:space:]]*<mime-type type="\([^"]*\)".*/\1/p' \
        "$root/share/mime/packages/vemo.xml" 2>/dev/null)
    [ -n "$mime_type" ] && grep -qE "^MimeType=(.*;)?$mime_type;" "$desktop" ||
        fail "MimeType= of vemo.desktop does not name the installed type '$mime_type'"
fi

metainfo=$root/share/metainfo/io.github.vemo.vemo.metainfo.xml
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate rejects the metainfo"
    grep -q '<id>io.github.vemo.vemo</id>' "$metainfo" ||
        fail "the metainfo id does not match its file name"
    grep -q '<launchable type="desktop-id">vemo.desktop</launchable>' "$metainfo" ||
        fail "the metainfo does not launch vemo.desktop"
    for b in $binaries; do
        grep -q "<binary>$b</binary>" "$metainfo" || fail "the metainfo does not provide $b"
    done
    grep -q '<url type="homepage">https\?://' "$metainfo" || fail "the metainfo names no home page"
    grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo shows no screenshot"
    if grep -q '@[A-Z_]*@' "$metainfo"; then
        fail "the metainfo holds an unreplaced @VARIABLE@"
    fi
fi

# The MIME database built from the installed type knows it by name and by
# content. update-mime-database exits 0 even on broken files and only talks,
# so any output is a failure (the search path is set to keep it quiet).
if [ -f "$root/share/mime/packages/vemo.xml" ]; then
    XDG_DATA_DIRS=$root/share XDG_DATA_HOME=$root/share \
        update-mime-database "$root/share/mime" >"$stage/mime.log" 2>&1 || true
    if grep -q . "$stage/mime.log"; then
        cat "$stage/mime.log"
        fail "update-mime-database rejects vemo.xml"
    fi
    grep -qx '50:application/x-vemo:\*\.vmo' "$root/share/mime/globs2" ||
        fail "the MIME database does not map *.vmo to application/x-vemo"
    grep -q 'application/x-vemo' "$root/share/mime/magic" ||
        fail "the MIME database has no content rule for application/x-vemo"
fi

# The installed program, not the one in the build folder, must start, and
# open an installed example given to it as the desktop entry does.
"$here/window-appears.sh" "$root/bin/vemo" && status=0 || status=$?
case $status in
    0) ;;
    77) exit 77 ;;
    *) fail "the installed vemo shows no window" ;;
esac
example=$(ls "$root/share/vemo/examples/"*.vmo 2>/dev/null | head -n 1)
if [ -z "$example" ]; then
    fail "no example arrangement was installed to open"
else
    "$here/window-appears.sh" "$root/bin/vemo" "$example" && status=0 || status=$?
    [ $status -eq 0 ] || fail "the installed vemo does not open $example given to it"
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "ok: installation into $stage complete and valid"
