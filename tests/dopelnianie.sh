#!/usr/bin/env bash
# Drives the game's bash completion as bash does on a Tab: with
# bash-completion's own functions loaded, the command line cut into
# COMP_WORDS as readline cuts it (at spaces, and at "=" of COMP_WORDBREAKS),
# then _poscig called and COMPREPLY compared with the words expected. Checks
# too that the completion offers every long option of the game's table in
# src/opcje/opcje.cpp, so that no new option goes without it.
#   dopelnianie.sh SOURCE_DIR [bash_completion]
set -uo pipefail
zrodla="$1"
biblioteka="${2:-/usr/share/bash-completion/bash_completion}"
source "$(dirname "$0")/wspolne/srodowisko.sh"
[[ -r "$biblioteka" ]] || blad "no $biblioteka: install the Debian package bash-completion"
# bash-completion expects an interactive shell's settings.
set +eu
source "$biblioteka"
source "$zrodla/data/poscig.bash"
complete -p poscig | grep -q -- '-F _poscig' || blad "the script does not complete poscig"

dlugie=(--help --version
  --zasady --wyniki --ziarno --bez-zapisu --analiza --podpowiedzi --graj-sam --mecze --ekran
  --poziom --przeglad --przeglad-meczu --druga-proba
  --rules --scores --seed --no-record --analysis --hints --autoplay --matches --full-screen
  --level --review --review-match --retry)
krotkie=(-h -V -z -s -r -a -p -g -n -e)

# The options of the game's own table, in its order.
mapfile -t tabela < <(sed -n '/^const option dlugieOpcje\[\] = {/,/^};/s/^ *{"\([^"]*\)".*/--\1/p' \
  "$zrodla/src/opcje/opcje.cpp")
[[ "${tabela[*]}" == "${dlugie[*]}" ]] ||
  blad "the game's long options are: ${tabela[*]}; the test knows: ${dlugie[*]}"
krotkieGry="$(sed -n 's/^constexpr const char\* krotkieOpcje = "+:\([^"]*\)";/\1/p' \
  "$zrodla/src/opcje/opcje.cpp" | tr -d ':' | sed 's/./-& /g')"
[[ "$krotkieGry" == "${krotkie[*]} " ]] ||
  blad "the game's short options are: $krotkieGry; the test knows: ${krotkie[*]}"

# The words offered on a Tab at the end of LINE, sorted, on one line.
dopelnij() {
  COMP_LINE="$1"
  COMP_POINT=${#COMP_LINE}
  local slowa
  read -r -a slowa <<<"${COMP_LINE//=/ = }"
  [[ "$COMP_LINE" == *" " || "$COMP_LINE" == *"=" ]] && slowa+=("")
  COMP_WORDS=("${slowa[@]}")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _poscig poscig "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
}

wszystkie="$(printf '%s\n' "${dlugie[@]}" "${krotkie[@]}" | LC_ALL=C sort | paste -sd ' ')"
tylkoDlugie="$(printf '%s\n' "${dlugie[@]}" | LC_ALL=C sort | paste -sd ' ')"
bledy=0
# LINE|WORDS EXPECTED ("*" every option, "--*" every long one)
while IFS='|' read -r linia oczekiwane; do
  [[ "$oczekiwane" == "*" ]] && oczekiwane="$wszystkie"
  [[ "$oczekiwane" == "--*" ]] && oczekiwane="$tylkoDlugie"
  dostane="$(dopelnij "$linia")"
  if [[ "$dostane" != "$oczekiwane" ]]; then
    echo "FAIL: '$linia': got '$dostane', expected '$oczekiwane'" >&2
    bledy=$((bledy + 1))
  fi
done <<'PRZYPADKI'
poscig |*
poscig -|*
poscig --|--*
poscig --ekran |*
poscig --zas|--zasady
poscig --ful|--full-screen
poscig --ekran --h|--help --hints
poscig --prz|--przeglad --przeglad-meczu
poscig --rev|--review --review-match
poscig --bez|--bez-zapisu
poscig --no|--no-record
poscig --poziom |1 2 3
poscig --level |1 2 3
poscig --level 3|3
poscig --poziom=|1 2 3
poscig --level=2|2
poscig --poz |1 2 3
poscig --lev |1 2 3
poscig -g |1 2 3
poscig --graj-sam |1 2 3
poscig --autoplay |1 2 3
poscig --graj-sam 2 --mecze |
poscig --przeglad-meczu |1 10 2 3 4 5 6 7 8 9
poscig --review-match |1 10 2 3 4 5 6 7 8 9
poscig --review-match=1|1 10
poscig --przeglad-m |1 10 2 3 4 5 6 7 8 9
poscig --przeglad-meczu 7|7
poscig --druga-proba |1 10 2 3 4 5 6 7 8 9
poscig --ret=|1 10 2 3 4 5 6 7 8 9
poscig --dru|--druga-proba
poscig --ziarno |
poscig --seed 4|
poscig -r |
poscig --matches |
poscig --przeglad |*
poscig --review |*
poscig --p |*
poscig --ekran=|
poscig --ekran x|
poscig -- |
poscig -- -|
poscig --seed 1 -- --l|
PRZYPADKI
((bledy == 0)) || blad "$bledy completions differ"
echo "completion: ok"
