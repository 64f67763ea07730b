#!/usr/bin/env bash
# The full-screen mode played in a real terminal emulator (tmux): both
# levels to the report by digits, by direction keys and by mouse clicks,
# with the counts that the dialogue gives for the same seed and entries; a
# refused entry at the hard level; a terminal too small and back; Ctrl-C,
# SIGTERM and q leave the terminal as it was; no terminal, one clear line.
#   bash tests/ekran/ekran.sh BUILD_DIR
set -euo pipefail
gra="$(cd "$1" && pwd)/poscig"
if ! command -v tmux >/dev/null; then
  echo "tmux is missing: skipped" >&2
  exit 77
fi
tmp="$(mktemp -d)"
gniazdo=""
numer=0
trap 'tmux -L "$gniazdo" kill-server 2>/dev/null || true; rm -rf "$tmp"' EXIT
export HOME="$tmp/dom" XDG_STATE_HOME="$tmp/stan" NO_COLOR=1 LC_ALL=C
unset LANGUAGE
# Under LeakSanitizer: what ncurses keeps to the end is its own.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp"
bledy=0

blad() {
  echo "FAIL: $*" >&2
  echo "--- screen:" >&2
  ekran >&2 || true
  bledy=$((bledy + 1))
}

ekran() { tmux -L "$gniazdo" capture-pane -t gra -p; }

# Starts the game in a fresh 80x24 terminal; the shell around it reports
# its status and the terminal's modes once it ends.
uruchom() {
  [[ -z "$gniazdo" ]] || tmux -L "$gniazdo" kill-server 2>/dev/null || true
  numer=$((numer + 1))
  gniazdo="poscig-ekran-$$-$numer"
  tmux -L "$gniazdo" -f /dev/null new-session -d -s gra -x 80 -y 24 \
    "bash -c 'trap : INT; $*; echo \"status \$?\"; stty -a | grep -o -- \"-\\?icanon\\|-\\?echo \" | tr \"\\n\" \" \"; echo; sleep 60'"
  tmux -L "$gniazdo" set-option -t gra status off >/dev/null
}

# Waits up to 5 s for a text on the screen.
czekaj() {
  for _ in $(seq 100); do
    if ekran | grep -qF -- "$1"; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

klawisze() {
  for k in "$@"; do
    tmux -L "$gniazdo" send-keys -t gra "$k"
    sleep 0.03
  done
}

# A click of the left button at column x, row y (from 0), as an xterm sends it.
klik() {
  local x=$(($1 + 33)) y=$(($2 + 33))
  local xy
  xy="$(printf '%b%b' "\\$(printf '%03o' $x)" "\\$(printf '%03o' $y)")"
  tmux -L "$gniazdo" send-keys -t gra -l "$(printf '\033[M ')$xy"
  tmux -L "$gniazdo" send-keys -t gra -l "$(printf '\033[M#')$xy"
  sleep 0.05
}

# The report as the dialogue gives it for the same seed and entries.
raport() {
  local ziarno="$1" wejscie="$2"
  printf '%b' "$wejscie" | "$gra" --ziarno "$ziarno" --bez-zapisu |
    grep -E '^(Zostales zlapany po|Zlapales go po|Wygrales|Przegrales|Remis)'
}

sprawdzRaport() {
  local opis="$1" ziarno="$2" wejscie="$3"
  czekaj "n: jeszcze raz" || blad "$opis: no report"
  local oczekiwany
  oczekiwany="$(raport "$ziarno" "$wejscie")"
  while IFS= read -r wiersz; do
    ekran | grep -qxF -- "$wiersz" || blad "$opis: the screen lacks '$wiersz'"
  done <<<"$oczekiwany"
}

piec() { printf '5\\n%.0s' $(seq "$1"); }

# 1. The easy level by digits, seed 2: a loss, 5 against 12, recorded as the
#    dialogue records it. The level choice labels its two cells only.
uruchom "$gra -e -r 2"
czekaj "latwy" || blad "no level choice"
[[ "$(ekran | sed -n 4,5p)" == *"|1      |2      |       |"*"|latwy  |trudny |       |"* ]] ||
  blad "the level choice labels other cells"
klawisze 1
czekaj "Latwy? OK, jedziemy." || blad "the level is not confirmed"
for _ in $(seq 17); do klawisze 5; done
sprawdzRaport "easy by digits" 2 "1\n$(piec 17)"
grep -qE '^v1 [0-9TZ:-]+ 1 5 12$' "$XDG_STATE_HOME/poscig/wyniki" || blad "the match is not recorded"

# 2. The same match by direction keys: round 1 up-left (keypad 7) and then
#    staying; round 2 down-right (keypad 3) and then staying. An arrow off
#    the board first is refused, and at the easy level costs nothing.
klawisze z
czekaj "Kliknij poziom" || blad "no level choice after z"
klawisze 1 Right
czekaj "Ten ruch nie jest dozwolony." || blad "an arrow off the board is not refused"
klawisze Home . . . Space
czekaj "OK. Teraz ty scigasz, a komputer jest sciganym." || blad "no change of sides"
klawisze NPage
for _ in $(seq 11); do klawisze .; done
sprawdzRaport "easy by keys" 2 "1\n$(piec 17)"

# 3. The hard level by mouse clicks, seed 2: the level's cell, then cell 5
#    four times (the board's cell 5 spans columns 36-42, rows 6-7).
uruchom "$gra -e -r 2 --bez-zapisu"
czekaj "trudny" || blad "no level choice"
klik 38 3
czekaj "Trudny? OK, jedziemy." || blad "a click does not choose the level"
for _ in 1 2 3 4; do klik 38 7; done
sprawdzRaport "hard by clicks" 2 "2\n$(piec 4)"

# 4. A refused entry at the hard level: the computer moved unseen, and the
#    board stays as it was last shown (K on 1).
uruchom "$gra -e -r 5 --bez-zapisu"
czekaj "trudny" || blad "no level choice"
klawisze 2 1
czekaj "Ten ruch nie jest dozwolony." || blad "no refusal at the hard level"
[[ "$(ekran | sed -n 5p)" == *"|   K   |       |       |"* ]] || blad "the board changed after a refused entry"

# The hint, the help and the history come and go over the match.
klawisze p
czekaj "Podpowiedz: " || blad "p shows no hint"
klawisze '?'
czekaj "POSCIG - klawisze" || blad "? shows no help"
klawisze x
czekaj "Ten ruch nie jest dozwolony." || blad "a key does not leave the help"
klawisze s
czekaj "Poziom 1 (latwy)" || blad "s shows no history"
czekaj "  mecze: 2" || blad "the history lacks the two recorded matches"
klawisze x
czekaj "Ten ruch nie jest dozwolony." || blad "a key does not leave the history"

# Colours where the terminal has them and NO_COLOR is unset: K red, T
# green, the hint's mark yellow; none with NO_COLOR (every other run).
[[ "$(tmux -L "$gniazdo" capture-pane -e -p -t gra)" != *$'\e['3[123]m* ]] || blad "colours despite NO_COLOR"
uruchom "env -u NO_COLOR $gra -e -p -r 5 --bez-zapisu"
czekaj "latwy" || blad "no level choice"
klawisze 2
czekaj "Podpowiedz: " || blad "no hint with -p"
kolory="$(tmux -L "$gniazdo" capture-pane -e -p -t gra)"
[[ "$kolory" == *$'\e[31mK'* && "$kolory" == *$'\e[32mT'* && "$kolory" == *$'\e[33m*'* ]] ||
  blad "K, T and the hint's mark are not in their colours"
uruchom "$gra -e -r 5 --bez-zapisu"
czekaj "latwy" || blad "no level choice"
klawisze 2 1
czekaj "Ten ruch nie jest dozwolony." || blad "no refusal at the hard level"

# 5. Too small a terminal asks for a bigger one; growing it back restores
#    the game where it was.
tmux -L "$gniazdo" resize-window -t gra -x 30 -y 10
czekaj "Powieksz terminal do 40x24." || blad "no request for a bigger terminal"
tmux -L "$gniazdo" resize-window -t gra -x 80 -y 24
czekaj "Ten ruch nie jest dozwolony." || blad "the game is not restored after resizing"

# 6. Ctrl-C ends the program by SIGINT with the terminal restored.
klawisze C-c
czekaj "status 130" || blad "Ctrl-C did not end the program by SIGINT"
czekaj "icanon echo" || blad "the terminal is not restored after Ctrl-C"

# 7. SIGTERM the same.
uruchom "$gra -e -r 77 --bez-zapisu"
czekaj "latwy" || blad "no level choice"
pkill -TERM -x -P "$(tmux -L "$gniazdo" display-message -p -t gra '#{pane_pid}')" poscig || true
czekaj "status 143" || blad "SIGTERM did not end the program"
czekaj "icanon echo" || blad "the terminal is not restored after SIGTERM"

# SIGHUP (the terminal closed) the same; Ctrl-D, the end of input, quits.
uruchom "$gra -e -r 78 --bez-zapisu"
czekaj "latwy" || blad "no level choice"
pkill -HUP -x -P "$(tmux -L "$gniazdo" display-message -p -t gra '#{pane_pid}')" poscig || true
czekaj "status 129" || blad "SIGHUP did not end the program"
czekaj "icanon echo" || blad "the terminal is not restored after SIGHUP"
uruchom "$gra -e -r 79 --bez-zapisu"
czekaj "latwy" || blad "no level choice"
klawisze 1 C-d
czekaj "status 0" || blad "Ctrl-D does not quit"
czekaj "icanon echo" || blad "the terminal is not restored after Ctrl-D"

# 8. q during a match asks first; the unfinished match is not recorded.
rm -f "$XDG_STATE_HOME/poscig/wyniki"
uruchom "$gra -e -r 2"
czekaj "latwy" || blad "no level choice"
klawisze 1 5 q
czekaj "Przerwac mecz?" || blad "q does not ask"
klawisze t
czekaj "status 0" || blad "q and t do not quit"
czekaj "icanon echo" || blad "the terminal is not restored after q"
[[ ! -e "$XDG_STATE_HOME/poscig/wyniki" ]] || blad "an unfinished match was recorded"

# 9. In English where the locale asks for it: the level cells, the status
#    and the dialogue's messages.
if locale -a 2>/dev/null | grep -qix en_US.utf8; then
  uruchom "LC_ALL=en_US.UTF-8 LANGUAGE=en $gra -e -r 5 --bez-zapisu"
  czekaj "easy" || blad "the level choice is not in English"
  klawisze 2 1
  czekaj "You can't move there." || blad "the refusal is not in English"
  czekaj "Level 2 (hard), round 1: you run, the computer chases" || blad "the status is not in English"
  klawisze q
  czekaj "Quit this match? It won't be recorded. (y/n)" || blad "the question is not in English"
  klawisze y
  czekaj "status 0" || blad "y does not quit"
fi

# 10. No terminal, or one that cannot address the screen: one line, status 1.
for term in dumb nieznany-terminal; do
  uruchom "TERM=$term $gra -e"
  czekaj "poscig: terminal '$term' nie obsluguje trybu pelnoekranowego" || blad "TERM=$term"
  czekaj "status 1" || blad "TERM=$term: status"
done
uruchom "env -u TERM $gra -e"
czekaj "poscig: tryb pelnoekranowy wymaga terminala: zmienna TERM nie jest ustawiona" || blad "no TERM"
wynik=0
komunikat="$("$gra" -e </dev/null 2>&1 >/dev/null)" || wynik=$?
[[ "$komunikat" == "poscig: tryb pelnoekranowy wymaga terminala na standardowym wejsciu i wyjsciu" && $wynik == 1 ]] ||
  blad "no terminal: '$komunikat', status $wynik"

if ((bledy > 0)); then
  echo "$bledy failure(s)" >&2
  exit 1
fi
echo "the full-screen mode: all checks passed"
