# Bash completion of poscig: every option by its Polish and its English
# name and the short ones, the levels after --poziom/--level and
# --graj-sam/--autoplay (-g), the numbers of the recent matches after
# --przeglad-meczu/--review-match and --druga-proba/--retry. A long option
# may be cut to a prefix, as the game reads it; the argument that follows
# is completed all the same.
# Installed as usr/share/bash-completion/completions/poscig.

_poscig() {
  local cur prev words cword split
  _init_completion -s || return

  local -A argument=(
    [--ziarno]=liczba [--seed]=liczba [--mecze]=liczba [--matches]=liczba
    [--graj-sam]=poziom [--autoplay]=poziom [--poziom]=poziom [--level]=poziom
    [--przeglad-meczu]=mecz [--review-match]=mecz [--druga-proba]=mecz [--retry]=mecz
  )
  local dlugie=(--help --version
    --zasady --wyniki --ziarno --bez-zapisu --analiza --podpowiedzi --graj-sam --mecze --ekran
    --poziom --przeglad --przeglad-meczu --druga-proba
    --rules --scores --seed --no-record --analysis --hints --autoplay --matches --full-screen
    --level --review --review-match --retry)
  local krotkie=(-h -V -z -s -r -a -p -g -n -e)

  # What the previous word asks for: its own name, else the one option that
  # it is a prefix of (a name typed whole wins over longer ones).
  local rodzaj=
  case $prev in
    -r | -n) rodzaj=liczba ;;
    -g) rodzaj=poziom ;;
    --?*)
      if [[ " ${dlugie[*]} " == *" $prev "* ]]; then
        rodzaj=${argument[$prev]-}
      else
        local opcja rodzaje=()
        for opcja in "${dlugie[@]}"; do
          [[ $opcja == "$prev"* ]] && rodzaje+=("${argument[$opcja]:-brak}")
        done
        local jedyny=${rodzaje[0]-}
        for opcja in "${rodzaje[@]}"; do
          [[ $opcja == "$jedyny" ]] || jedyny=
        done
        # A prefix of options without arguments takes none either.
        [[ $jedyny != brak ]] && rodzaj=$jedyny
      fi
      ;;
  esac
  case $rodzaj in
    poziom)
      COMPREPLY=($(compgen -W '1 2 3' -- "$cur"))
      return
      ;;
    mecz)
      COMPREPLY=($(compgen -W '1 2 3 4 5 6 7 8 9 10' -- "$cur"))
      return
      ;;
    liczba)
      # A seed or a count of the player's own choosing.
      return
      ;;
  esac
  $split && return

  # The game takes no other words than its options, and none after "--".
  local i
  for ((i = 1; i < cword; i++)); do
    [[ ${words[i]} == -- ]] && return
  done
  if [[ -z $cur || $cur == -* ]]; then
    COMPREPLY=($(compgen -W "${dlugie[*]} ${krotkie[*]}" -- "$cur"))
  fi
} && complete -F _poscig poscig
