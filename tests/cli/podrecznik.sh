#!/bin/sh
# quorvel-cli's manual page as a user reads it: man renders it without a
# warning, in a UTF-8 locale (as lintian does, and as most terminals are) and
# in plain ASCII; and every option that quorvel-cli --help lists, with its
# short form, heads a paragraph of its own in the page, so the two cannot
# drift apart.
#   podrecznik.sh QUORVEL_CLI MANUAL_PAGE   (the page as roff, or gzipped)
set -eu
program=$1
strona=$2
command -v man >/dev/null || { echo "man is not installed (Debian's man-db)" >&2; exit 1; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
bledy=0
zle() {
    echo "FAILED: $*" >&2
    bledy=$((bledy + 1))
}

# man reads a gzipped page as it is.
renderuj() { # LOCALE [man's options...]
    lokalizacja=$1
    shift
    LC_ALL=$lokalizacja MANROFFSEQ='' MANWIDTH=80 man --warnings "$@" -l "$strona" >"$folder/strona.txt" 2>"$folder/ostrzezenia.txt" ||
        zle "man --warnings${*:+ $*} -l $strona exited with $? in $lokalizacja"
    if [ -s "$folder/ostrzezenia.txt" ]; then
        zle "man --warnings${*:+ $*} -l $strona in $lokalizacja: $(cat "$folder/ostrzezenia.txt")"
    fi
}
renderuj C
renderuj C.UTF-8 -E UTF-8 -Tutf8 -Z
renderuj C.UTF-8
# The last one is the page as a user reads it on a UTF-8 terminal.
grep -q 'Nie wybrałeś rodzaju gry!' "$folder/strona.txt" || zle "the page does not show the Polish messages in UTF-8"

# The help's option lines: "  -s, --speed fast|normal|slow  ...".
"$program" --help >"$folder/pomoc.txt"
sed -n 's/^  \(-[A-Za-z]\), \(--[a-z][a-z-]*\).*/\1 \2/p' "$folder/pomoc.txt" >"$folder/opcje.txt"
[ -s "$folder/opcje.txt" ] || zle "no option lines in $program --help: $(cat "$folder/pomoc.txt")"
# Every long option the help names anywhere is among those lines.
grep -o -- '--[a-z][a-z-]*' "$folder/pomoc.txt" | sort -u | while read -r dluga; do
    grep -q -- " $dluga\$" "$folder/opcje.txt" || echo "$dluga"
done >"$folder/bez_opisu.txt"
[ ! -s "$folder/bez_opisu.txt" ] || zle "$program --help names options it does not describe: $(cat "$folder/bez_opisu.txt")"

# Each heads a paragraph of the page's OPTIONS: "       -s, --speed fast|normal|slow".
sed -n '/^OPTIONS$/,/^[A-Z]/p' "$folder/strona.txt" >"$folder/opcje_strony.txt"
while read -r krotka dluga; do
    grep -q -- "^       $krotka, $dluga\\( \\|\$\\)" "$folder/opcje_strony.txt" ||
        zle "the manual page's OPTIONS have no paragraph for $krotka, $dluga"
done <"$folder/opcje.txt"

[ $bledy -eq 0 ] || exit 1
echo "the manual page renders without a warning and describes $(tr '\n' ' ' <"$folder/opcje.txt" | sed 's/ $//')"
