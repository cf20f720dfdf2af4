#!/bin/bash
# Checks the bash completion of vemo-cli against the program's own --help:
# every command and option the help names is offered where it applies and
# nothing else is, and each place offers the files it takes.
#
#   check-completion.sh VEMO_CLI COMPLETION_FILE
#
# Exit 0 when all checks pass, 1 when one fails.
set -u

[ $# -eq 2 ] || { echo "usage: $0 VEMO_CLI COMPLETION_FILE" >&2; exit 2; }
cli=$1
# shellcheck source=/dev/null
. "$2" || { echo "FAIL: $2 cannot be read by bash"; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# What the completion offers for a command line whose last word is being
# completed ("vemo-cli run " completes an empty word), one per line, sorted.
offered() {
    COMP_WORDS=($1)
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vemo_cli vemo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | grep -v '^$' | sort -u
}
expect() {
    local line=$1 want
    want=$(printf '%s\n' $2 | sort -u)
    local got
    got=$(offered "$line")
    [ "$got" = "$want" ] || fail "'$line' offers [$(echo $got)], not [$(echo $want)]"
}

help=$(QT_QPA_PLATFORM=offscreen "$cli" --help --lang en) || { echo "FAIL: $cli --help"; exit 1; }
# The commands: the first word of each entry under "Commands:".
commands=$(echo "$help" | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' | sort -u)
[ -n "$commands" ] || fail "no commands found in the help"
# The options: every word of the help that starts with "-" and a letter
# (after a blank, "[" or ","; not the "-cli" of "vemo-cli").
options=$(echo "$help" | grep -oE -- '(^|[[:space:][,])--?[a-z][a-z-]*' |
    sed 's/^[[:space:][,]*//' | sort -u)

expect "vemo-cli " "$commands"
for c in $commands; do
    expect "vemo-cli ${c:0:2}" "$(echo "$commands" | grep "^${c:0:2}")"
done
# Every option of the help, offered at "-" before or after some command,
# and none that the help does not name.
all=$( {
    offered "vemo-cli -"
    for c in $commands; do offered "vemo-cli $c x.vmo -"; done
} | sort -u)
[ "$all" = "$options" ] ||
    fail "the options offered [$(echo $all)] are not those of the help [$(echo $options)]"

expect "vemo-cli --lang " "de en"
expect "vemo-cli info x.vmo --lang " "de en"
expect "vemo-cli run x.vmo --method " "einfach genau"
expect "vemo-cli run x.vmo --every " ""
expect "vemo-cli run x.vmo --csv-form " "plain spreadsheet"
expect "vemo-cli run x.vmo --csv-form plain " ""
expect "vemo-cli info x.vmo --" "--json --lang --help --version"
expect "vemo-cli render x.vmo y.png --" "--size --no-path --caption --lang --help --version"
expect "vemo-cli convert a.json b.vmo -" "--lang --help -h --version"

# Files by the place they take: an arrangement, a picture, a table, the
# JSON form; folders always, to walk into.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
mkdir ordner
touch -- bahn.vmo form.json bild.png tabelle.csv notiz.txt -heikel.vmo
expect "vemo-cli info " "bahn.vmo -heikel.vmo ordner"
expect "vemo-cli --lang de run " "bahn.vmo -heikel.vmo ordner"
expect "vemo-cli run bahn.vmo " ""
expect "vemo-cli run bahn.vmo --csv " "tabelle.csv ordner"
expect "vemo-cli render bahn.vmo " "bild.png ordner"
expect "vemo-cli render bahn.vmo bild.png " ""
expect "vemo-cli convert " "bahn.vmo -heikel.vmo form.json ordner"
expect "vemo-cli convert form.json " "bahn.vmo -heikel.vmo form.json ordner"
expect "vemo-cli info -- -" "-heikel.vmo"
expect "vemo-cli info b" "bahn.vmo"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "ok: the completion of vemo-cli follows its help"
