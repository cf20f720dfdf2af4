#!/bin/sh
# Builds the Debian package of a build folder and checks its control fields,
# its dependencies and its file list.
#
#   check-deb.sh BUILD_DIR OUT_DIR
#
# The package is left in OUT_DIR as vemo_<version>_<arch>.deb.
# Environment: CPACK (default cpack); VEMO_BINARIES, the programs the build
# installs (default "vemo"); VEMO_MAINTAINER, the Maintainer the build was
# configured with (default: any "Name <address>").
# Exit 0 when all checks pass, 1 when one fails, 77 when a tool is missing.
set -eu

[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR OUT_DIR" >&2; exit 2; }
build=$1
out=$2
cpack=${CPACK:-cpack}
binaries=${VEMO_BINARIES:-vemo}

for tool in "$cpack" dpkg-deb dpkg-shlibdeps file lintian; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing (scripts/install-deps --package installs it)"
        exit 77
    fi
done

mkdir -p "$out"
rm -f "$out"/vemo_*.deb
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
rm -rf "$out/_CPack_Packages"
set -- "$out"/vemo_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    cat "$out/cpack.log"
    echo "FAIL: cpack made no single vemo_*.deb in $out"
    exit 1
fi
deb=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vemo ] || fail "Package is '$(field Package)', not vemo"
maintainer=$(field Maintainer)
if [ -n "${VEMO_MAINTAINER:-}" ]; then
    [ "$maintainer" = "$VEMO_MAINTAINER" ] || fail "Maintainer is '$maintainer', not '$VEMO_MAINTAINER'"
fi
echo "$maintainer" | grep -qE '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' ||
    fail "Maintainer '$maintainer' is no contact of the form Name <address>"
case $(field Section) in science | education) ;; *) fail "Section is '$(field Section)'" ;; esac
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "Architecture is '$(field Architecture)'"
description=$(field Description)
echo "$description" | grep -q 'teaching program' || fail "Description has no English text"
echo "$description" | grep -q 'Lernprogramm' || fail "Description has no German text"

# Names of the packages in Depends, without versions and alternatives.
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$' | sort -u)
echo "Depends: $(field Depends)"
# The linked libraries (found by dpkg-shlibdeps) and the plug-ins Qt loads at
# run time: the xcb platform and the SVG icon and image plug-ins, and the
# toolkit's German texts; the charts library draws the diagrams.
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6charts6 \
    qt6-qpa-plugins qt6-translations-l10n; do
    echo "$depends" | grep -qx "$p" || fail "Depends lacks $p"
done
# Each package once, whatever versions are asked for.
twice=$(field Depends | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$' | sort | uniq -d)
[ -z "$twice" ] || fail "Depends names these more than once: $(echo $twice)"
# Build tools and headers are no run-time needs.
for p in $depends; do
    case $p in *-dev | cmake | g++* | qt6-base-dev*) fail "Depends names the build package $p" ;; esac
done

listing=$(dpkg-deb -c "$deb")
paths=$(echo "$listing" | awk '{ print $NF }' | sed 's|^\./|/|')
for b in $binaries; do
    for want in "/usr/bin/$b" "/usr/share/man/man1/$b.1.gz"; do
        echo "$paths" | grep -qx "$want" || fail "the package lacks $want"
    done
done
for want in \
    /usr/share/applications/vemo.desktop \
    /usr/share/metainfo/io.github.vemo.vemo.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/vemo.svg \
    /usr/share/icons/hicolor/scalable/mimetypes/application-x-vemo.svg \
    /usr/share/mime/packages/vemo.xml \
    /usr/share/doc/vemo/LICENSE \
    /usr/share/doc/vemo/copyright \
    /usr/share/doc/vemo/changelog.gz \
    /usr/share/icons/hicolor/48x48/apps/vemo.png; do
    echo "$paths" | grep -qx "$want" || fail "the package lacks $want"
done
# Overrides shipped in the package would silence lintian behind this check.
if echo "$paths" | grep -q '^/usr/share/lintian/'; then
    fail "the package brings lintian overrides"
fi
outside=$(echo "$paths" | grep -v -e '^/$' -e '^/usr/' -e '^/usr$' || true)
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"
foreign=$(echo "$listing" | awk '$2 != "root/root"' || true)
[ -z "$foreign" ] || fail "files not owned by root: $foreign"

# The installed program carries no debug information.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
for b in $binaries; do
    if [ -f "$tmp/usr/bin/$b" ]; then
        file -b "$tmp/usr/bin/$b" | grep -q ', stripped' || fail "/usr/bin/$b is not stripped"
    fi
done

# Debian's own judgement of the package: no error and no warning. Tags
# suppressed here, each with its reason, are the only exceptions:
#   (none)
suppressed=""
lintian_out=$(lintian --tag-display-limit 0 ${suppressed:+--suppress-tags "$suppressed"} \
    "$deb" 2>&1) && lintian_status=0 || lintian_status=$?
echo "$lintian_out" | grep -v 'running with root privileges' || true
if [ $lintian_status -ne 0 ] || echo "$lintian_out" | grep -qE '^[EW]: '; then
    fail "lintian reports errors or warnings"
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "ok: $deb"
