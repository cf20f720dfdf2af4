# find_lupdate [candidate]: prints the lupdate to use (Qt 6's), or fails.
find_lupdate() {
    for candidate in "$1" "${LUPDATE:-}" /usr/lib/qt6/bin/lupdate lupdate6 lupdate; do
        [ -n "$candidate" ] || continue
        if command -v "$candidate" >/dev/null 2>&1; then
            command -v "$candidate"
            return 0
        fi
    done
    echo "lupdate (Qt 6 Linguist tools) not found: scripts/install-deps installs it" >&2
    return 1
}
