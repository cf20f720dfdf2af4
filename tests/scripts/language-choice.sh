#!/bin/sh
# Which language the program speaks: --lang over the one remembered from the
# menu over the system's (LANGUAGE, then LC_ALL/LC_MESSAGES/LANG); German
# for a German system, English for every other one, the C locale included.
# Needs no display: --help and a refused --lang answer before the toolkit
# starts. The help names --lang in both languages; only the German one says
# "Aufruf".
#   tests/scripts/language-choice.sh VEMO
set -u
vemo=${1:?usage: language-choice.sh VEMO}
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT INT TERM
export XDG_CONFIG_HOME="$settings"
failures=0

# case NAME EXPECTED-EXIT GERMAN|ENGLISH|PATTERN ENV... -- ARGS...
case_of() {
    name=$1 want_rc=$2 want=$3
    shift 3
    envs=""
    while [ "$1" != "--" ]; do envs="$envs $1"; shift; done
    shift
    out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $envs "$vemo" "$@" 2>&1)
    rc=$?
    ok=1
    [ "$rc" = "$want_rc" ] || ok=0
    case $want in
    GERMAN) printf '%s' "$out" | grep -q '^Aufruf: vemo' || ok=0
            printf '%s' "$out" | grep -q -- '--lang de|en' || ok=0 ;;
    ENGLISH) printf '%s' "$out" | grep -q 'Aufruf' && ok=0
             printf '%s' "$out" | grep -q -- '--lang de|en' || ok=0 ;;
    *) printf '%s' "$out" | grep -q -- "$want" || ok=0 ;;
    esac
    if [ "$ok" = 1 ]; then
        echo "ok   $name"
    else
        echo "FAIL $name (exit $rc, wanted $want_rc):"
        printf '%s\n' "$out" | sed 's/^/     /'
        failures=$((failures + 1))
    fi
}

case_of german_system 0 GERMAN LANGUAGE=de -- --help
case_of german_locale 0 GERMAN LANG=de_DE.UTF-8 -- --help
case_of austrian_locale 0 GERMAN LC_ALL=de_AT.UTF-8 -- --help
case_of german_messages_english_numbers 0 GERMAN LC_ALL=C.UTF-8 LANGUAGE=de -- --help
case_of english_system 0 ENGLISH LANGUAGE=en_GB -- --help
case_of french_system 0 ENGLISH LANG=fr_FR.UTF-8 -- --help
case_of c_locale 0 ENGLISH LC_ALL=C -- --help
case_of no_locale 0 ENGLISH -- --help
case_of lang_over_german_system 0 ENGLISH LANGUAGE=de -- --lang en --help
case_of lang_over_english_system 0 GERMAN LANGUAGE=en -- --lang=de --help
case_of last_lang_counts 0 GERMAN LANGUAGE=en -- --lang en --lang DE --help
case_of unknown_language 2 'unbekannte Sprache „xx“ (de oder en)' LANGUAGE=de -- --lang xx
case_of missing_language 2 'lang braucht eine Sprache: de oder en' LANGUAGE=de -- --lang
case_of unknown_language_english 2 'unknown language' LANGUAGE=en -- --lang=fr

# The language chosen in the window's menu is remembered over the system's,
# and --lang still goes over it.
mkdir -p "$settings/vemo"
printf '[General]\nlanguage=en\n' >"$settings/vemo/vemo.conf"
case_of remembered_over_system 0 ENGLISH LANGUAGE=de -- --help
case_of lang_over_remembered 0 GERMAN LANGUAGE=en -- --lang de --help

# A remembered language vemo does not have is named on standard error, in
# the language that runs instead (the system's); --lang needs no note.
printf '[General]\nlanguage=xx\n' >"$settings/vemo/vemo.conf"
case_of unknown_remembered_german 0 'Hinweis: die gespeicherte Sprache „xx“ ist unbekannt' LANGUAGE=de -- --help
case_of unknown_remembered_runs_german 0 GERMAN LANGUAGE=de -- --help
case_of unknown_remembered_english 0 'Note: the saved language “xx” is unknown' LANGUAGE=en -- --help
out=$(env LANGUAGE=de "$vemo" --lang de --help 2>&1 >/dev/null)
if [ -n "$out" ]; then
    echo "FAIL unknown_remembered_with_lang: $out"
    failures=$((failures + 1))
else
    echo "ok   unknown_remembered_with_lang"
fi

if [ "$failures" != 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "every language case passed"
