#!/usr/bin/env bash
# The full-screen mode played in a real terminal emulator (tmux), one case
# at a time: whole screens after known keys, at 80x24 and 40x24, in Polish
# and English; both levels to the result by digits, keys and clicks, with
# the counts that the dialogue gives for the same seed and entries; the
# keypad on every common terminal, its centre with NumLock off too; escape
# sequences that mean nothing, an old-style mouse report, a sequence cut by
# a pause; the hints followed at the hard level; the capture, which keys
# typed ahead do not take away; scrolling; the second try at a reviewed
# match's mistakes; a terminal too small; every way out leaving the
# terminal as it was; no terminal, one clear line.
#   bash tests/ekran/ekran.sh --lista           the cases' names
#   bash tests/ekran/ekran.sh BUILD_DIR CASE    one case: status 0 passed,
#                                               1 failed, 77 skipped
#   bash tests/ekran/ekran.sh BUILD_DIR         every case, one after another
# Each case has its own tmux server, HOME and XDG_* directories, so that
# CTest runs them at once (tests/CMakeLists.txt: Ekran.CASE).
set -euo pipefail
katalog="$(cd "$(dirname "$0")" && pwd)"
source "$katalog/wspolne.sh"
# Under LeakSanitizer: what ncurses keeps to the end is its own.
export LSAN_OPTIONS="suppressions=$katalog/lsan.supp"
en="LC_ALL=en_US.UTF-8 LANGUAGE=en"
terminale=(xterm xterm-256color tmux-256color screen screen-256color linux)

potrzebnyAngielski() {
  locale -a 2>/dev/null | grep -qix en_US.utf8 || pomin "no en_US.UTF-8 locale"
}

potrzebnyTerminal() {
  infocmp "$1" >/dev/null 2>&1 || pomin "no terminal description $1"
}

# The dialogue's report (on standard input) as the full screen words it.
poEkranowemu() {
  grep -E '^(Zostales zlapany po|Zlapales go po|Wygrales|Przegrales|Remis)' |
    sed -e 's/^Zostales zlapany po/Komputer zlapal cie po/' \
      -e 's/^Zlapales go po/Zlapales komputer po/' -e 's/ 1 ruchach\./ 1 ruchu./'
}

# The result of the dialogue for the same seed and entries.
wynik() {
  local ziarno="$1" wejscie="$2"
  printf '%b' "$wejscie" | "$gra" --ziarno "$ziarno" --bez-zapisu | poEkranowemu
}

sprawdzWynik() {
  local opis="$1" ziarno="$2" wejscie="$3"
  czekaj "n: jeszcze raz" || blad "$opis: no result"
  local oczekiwany
  oczekiwany="$(wynik "$ziarno" "$wejscie")"
  while IFS= read -r wiersz; do
    ekran | grep -qF -- "$wiersz" || blad "$opis: the screen lacks '$wiersz'"
  done <<<"$oczekiwany"
}

piec() { printf '5\\n%.0s' $(seq "$1"); }

# The number of moves on its own line at 80x24, exactly.
ruchy80() { ekran | grep -qxF "Ruchy: $1"; }

# 1. Whole screens after known keys. The level choice at 80x24.
LevelChoiceAt80x24() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice"
  calyEkran "the level choice at 80x24" <<'EOF'
                                     POSCIG

                           +-------+-------+-------+
                           |1      |2      |3      |
                           |latwy  |trudny |mistrz |
                           +-------+-------+-------+
                           |       |       |       |
                           |       |       |       |
                           +-------+-------+-------+
                           |       |       |       |
                           |       |       |       |
                           +-------+-------+-------+
Wybierz poziom: wcisnij 1, 2 lub 3 albo kliknij pole.










1: latwy  2: trudny  3: mistrz  s: wyniki  ?: pomoc  q: koniec
EOF
}

# Waits in a row at the hard level each show: the second is counted, and
# an arrow off the board is a refused move, not a wait.
WaitsInARowAndOffTheBoard() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice"
  klawisze 2 0
  czekaj "Czekasz; komputer sie ruszyl (niewidocznie)." || blad "no first wait"
  klawisze 0
  czekaj "Czekasz 2. ture z rzedu; komputer znow sie ruszyl (niewidocznie)." ||
    blad "the second wait is not counted"
  klawisze 0
  czekaj "Czekasz 3. ture z rzedu" || blad "the third wait is not counted"
  klawisze Right
  czekaj "Ten ruch nie jest dozwolony; tura przepada" || blad "an arrow off the board is not a refused move"
  ! ekran | grep -qF "Czekasz" || blad "an arrow off the board is worded as a wait"
}

# A capture on a refused entry is drawn where it happened: seed 4, two
# waits and 1 from 9, the computer steps onto 9. Round 2's start (the player
# on 1) waits for a key, and no piece stands on 1 meanwhile.
CaptureOnARefusedEntry() {
  uruchom "$gra -e -r 4 --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice"
  klawisze 2 0 0 1
  czekaj "Komputer zlapal cie po 0 ruchach." || blad "no capture on the refused entry"
  ekran | grep -qxF "                           |       |       |  K T  |" ||
    blad "the capture is not drawn on 9, where the player stood"
  ! ekran | grep -qF "|  K T  |       |       |" || blad "the capture is drawn on round 2's start"
  klawisze x
  czekaj "Ruchy: 0 (runda 1: 0)" || blad "no round 2 after the key"
  ekran | grep -qxF "                           |   T   |       |       |" || blad "round 2 does not start on 1"
}

# The waits in English: the computer moved unseen, and the second says how
# many turns in a row; the legend says that C stands where it was last seen.
WaitsInEnglish() {
  potrzebnyAngielski
  uruchom "$en $gra -e -r 5 --bez-zapisu"
  czekaj "q: quit" || blad "no level choice in English"
  klawisze 2 0
  czekaj "You wait; the computer has moved (unseen)." || blad "the first wait in English"
  klawisze 0
  czekaj "You wait again (2 turns in a row); the computer has moved again (unseen)." ||
    blad "the second wait in English"
  ekran | grep -qF "C: computer (last seen here)  Y: you" || blad "the legend does not say where C was seen"
}

# A refused entry at the hard level: the computer moved unseen, and the
# board stays as it was last shown, the legend saying so.
RefusedEntryAt80x24() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice"
  klawisze 2 1
  czekaj "Ten ruch nie jest dozwolony; tura przepada, komputer sie ruszyl." || blad "no refusal at the hard level"
  calyEkran "a refused entry at 80x24" <<'EOF'
                                     POSCIG
                           K: komputer (tu ostatnio)  T: ty
                           +-------+-------+-------+
                           |1      |2      |3      |
                           |   K   |       |       |
                           +-------+-------+-------+
                           |4      |5      |6      |
                           |       |       |       |
                           +-------+-------+-------+
                           |7      |8      |9      |
                           |       |       |   T   |
                           +-------+-------+-------+
Poziom 2 (trudny), runda 1: uciekasz, komputer goni
Ruchy: 0
Ten ruch nie jest dozwolony; tura przepada, komputer sie ruszyl.







1-9, strzalki, hjklyubn: ruch  .: stoj  0: czekaj  p: podpowiedz  s: wyniki
?: pomoc  q: koniec
EOF
}

# The hard level with the hint at 40x24, in colour: K red, T green, the
# hint's mark yellow, the key line reversed, nothing else marked.
HintInColourAt40x24() {
  SZER=40 uruchom "env -u NO_COLOR $gra -e -r 2 -p --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice"
  klawisze 2
  czekaj "Podpowiedz" || blad "no hint with -p"
  local e=$'\e'
  # The board and the status exactly; the key line reversed (tmux may break
  # its attributes across its rows either way).
  local oczekiwany="                 POSCIG
       K: komputer  T: ty  *: podpowiedz
       +-------+-------+-------+
       |1      |2      |3      |
       |   $e[1m$e[31mK$e[0m$e[39m$e[49m   |       |       |
       +-------+-------+-------+
       |4      |5      |6      |
       |       |       |      $e[1m$e[33m*$e[0m$e[39m$e[49m|
       +-------+-------+-------+
       |7      |8      |9      |
       |       |       |   $e[1m$e[32mT$e[0m$e[39m$e[49m   |
       +-------+-------+-------+
Poziom 2 (trudny), runda 1: uciekasz,
komputer goni
Ruchy: 0
Podpowiedz: wcisnij 6; szansa wygranej
100,00%.




$e[7m1-9, strzalki, hjklyubn: ruch  .: stoj"
  sleep 0.1
  local kolory
  kolory="$(tmux -L "$gniazdo" capture-pane -e -p -t gra | head -22)"
  if [[ "$kolory" != "$oczekiwany" ]]; then
    blad "the hint at 40x24 in colour differs"
    diff <(echo "$oczekiwany" | cat -v) <(echo "$kolory" | cat -v) >&2 || true
  fi
}

# NO_COLOR set (to anything but empty): the same screen without a colour.
NoColour() {
  SZER=40 uruchom "env NO_COLOR=1 $gra -e -r 2 -p --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice"
  klawisze 2
  czekaj "Podpowiedz" || blad "no hint with -p"
  sleep 0.1
  ! tmux -L "$gniazdo" capture-pane -e -p -t gra | grep -q $'\e\\[3[0-7]m' ||
    blad "colours with NO_COLOR set"
}

# The result at 40x24: the capture of round 2 shows both pieces; n plays
# again.
# q on the result leaves the game at once, with status 0.
QuitAfterMatch() {
  uruchom "$gra -e -r 2 --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice"
  klawisze 2 5
  czekaj "Dowolny klawisz: runda 2" || blad "the capture does not wait for a key"
  klawisze x 5 5 5
  czekaj "n: jeszcze raz" || blad "no result"
  klawisze q
  czekaj "status 0" || blad "q after the match does not quit"
}

ResultAt40x24() {
  SZER=40 uruchom "$gra -e -r 2 --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice"
  klawisze 2 5
  czekaj "Dowolny klawisz: runda 2" || blad "the capture does not wait for a key"
  klawisze x 5 5 5
  czekaj "n: jeszcze raz" || blad "no result"
  calyEkran "the result at 40x24" <<'EOF'
                 POSCIG
       K: komputer  T: ty
       +-------+-------+-------+
       |1      |2      |3      |
       |       |       |       |
       +-------+-------+-------+
       |4      |5      |6      |
       |       |  K T  |       |
       +-------+-------+-------+
       |7      |8      |9      |
       |       |       |       |
       +-------+-------+-------+
Poziom 2 (trudny), runda 2: gonisz,
komputer ucieka
Komputer zlapal cie po 1 ruchu.
Zlapales komputer po 3 ruchach.
Przegrales.





n: jeszcze raz  z: zmiana poziomu
r: przeglad  s: wyniki  q: koniec
EOF
  klawisze n
  czekaj "Ruchy: 0" || blad "n does not play again"
}

# Round 1's capture in English: both pieces stay in sight until a key;
# round 2 starts from its cells.
CaptureInEnglish() {
  potrzebnyAngielski
  uruchom "$en $gra -e -r 2 --bez-zapisu"
  czekaj "q: quit" || blad "no level choice in English"
  klawisze 2 5
  czekaj "Any key: round 2" || blad "the capture does not wait for a key"
  calyEkran "round 1's capture in English at 80x24" <<'EOF'
                                     POSCIG
                           C: computer  Y: you
                           +-------+-------+-------+
                           |1      |2      |3      |
                           |       |       |       |
                           +-------+-------+-------+
                           |4      |5      |6      |
                           |       |  C Y  |       |
                           +-------+-------+-------+
                           |7      |8      |9      |
                           |       |       |       |
                           +-------+-------+-------+
Level 2 (hard), round 1: you run, the computer chases
The computer caught you after 1 move.
Any key: round 2







1-9, arrows, hjklyubn: move  .: stay  0: wait  p: hint  s: results  ?: help
q: quit
EOF
  klawisze x
  czekaj "round 2: you chase" || blad "a key does not go on to round 2"
  [[ "$(ekran | sed -n 5p)" == *"|   Y   |"*"|       |"* && "$(ekran | sed -n 11p)" == *"|   C   |" ]] ||
    blad "round 2 does not start from its cells"
}

# The help in English at 40x24: every line within the width, wrapped at
# words, and blank lines blank; the rest of it by scrolling.
HelpInEnglishAt40x24() {
  potrzebnyAngielski
  SZER=40 uruchom "$en $gra -e --bez-zapisu"
  czekaj "q: quit" || blad "no level choice in English"
  klawisze '?'
  czekaj "POSCIG - keys" || blad "? shows no help"
  calyEkran "the help in English at 40x24" <<'EOF'
POSCIG - keys

  1-9         the square to move to
  arrows      one square in that
              direction
  h j k l     left, down, up, right
  y u b n     diagonally: up-left,
              up-right, down-left,
              down-right
  keypad      towards the digit (NumLock
              off); 5 stays put
  . space     stay put
  0           wait (hard level): the
              computer moves, your move
              count does not go up
  mouse       click a square
  p           hint: the key of the best
              move and your chance of
              winning
  r           after a match: its review,
              move by move, by the exact
              analysis
arrows, space, PgUp, PgDn, Home, End:
scroll  any other key: back
EOF
  klawisze End
  czekaj "  after     the figure after the" || blad "End does not show the review's legend at the help's end"
  klawisze PPage
  czekaj "square out of reach, is a wait" || blad "the rules do not come before the legend"
  klawisze PPage
  czekaj "master (it moves first," || blad "the help does not explain the master"
  ekran | grep -qxF "  1 2 3       at the level choice: easy" || blad "the help does not explain the levels"
  czekaj "  q, Ctrl-D   quit (asks first during a" || blad "the help lacks q and Ctrl-D"
  czekajZawiniete "past results; there 1-9, 0 or Enter: the review of one of the recent matches" ||
    blad "the help does not say how to review a past match"
  klawisze Home
  czekaj "POSCIG - keys" || blad "Home does not go back to the top"
  klawisze x
  czekaj "Choose a level" || blad "a key does not leave the help"
}

# 2. Every message fits 40x24 in a language 40 % longer (the pseudo-
#    translation xy wraps each message in {{ }}): no closing }} is cut off.
sprawdzKlamry() {
  local opis="$1" tekst
  tekst="$(ekran | tr '\n' ' ')"
  local otwarte zamkniete
  otwarte="$(grep -o '{{' <<<"$tekst" | wc -l)"
  zamkniete="$(grep -o '}}' <<<"$tekst" | wc -l)"
  ((otwarte > 0 && otwarte == zamkniete)) || blad "$opis: a line is cut ($otwarte {{, $zamkniete }})"
}
LongerLanguageFits40x24() {
  potrzebnyAngielski
  SZER=40 uruchom "LC_ALL=en_US.UTF-8 LANGUAGE=xy $gra -e -r 2 -p --bez-zapisu"
  czekaj "ko~ni~ec" || blad "no level choice in xy"
  sprawdzKlamry "the level choice in xy"
  klawisze 2
  czekaj "Po~dp~ow~ie~dz" || blad "no hint in xy"
  sprawdzKlamry "the hard level with a hint in xy"
  klawisze q
  czekaj "Pr~ze~rw~ac" || blad "no quit question in xy"
  sprawdzKlamry "the quit question in xy"
  klawisze n 5
  czekaj "ru~nd~a 2}}" || blad "no capture in xy"
  sprawdzKlamry "the capture in xy"
  klawisze x 0
  czekaj "Cz~ek~as~z" || blad "no wait in xy"
  sprawdzKlamry "the wait in xy"
  for _ in $(seq 20); do
    ekran | grep -qF "je~sz~cz~e" && break
    klawisze 5
    sleep 0.05
  done
  czekaj "je~sz~cz~e" || blad "no result in xy"
  sprawdzKlamry "the result in xy"
}

# 3. The easy level by digits, seed 2: a loss, 5 against 12 (one key more
#    for the capture).
grajLatwyCyframi() {
  klawisze 1
  for _ in $(seq 5); do klawisze 5; done
  czekaj "Dowolny klawisz: runda 2" || blad "easy by digits: no capture after round 1"
  for _ in $(seq 13); do klawisze 5; done
}

# The match by digits is recorded as the dialogue records it, course and all.
EasyByDigits() {
  uruchom "$gra -e -r 2"
  czekaj "latwy" || blad "no level choice"
  grajLatwyCyframi
  sprawdzWynik "easy by digits" 2 "1\n$(piec 17)"
  # With its course, as the dialogue records the same entries.
  grep -qE '^v2 [0-9TZ:-]+ 1 5 12 5251545155595956595659595958545755$' "$XDG_STATE_HOME/poscig/wyniki" ||
    blad "the match is not recorded with its course"
}

# The match's record waits for another holder of the lock that keeps
# changing the file (flock(1), a line every 50 ms): past the lock's limit,
# 300 ms here, the screen says that the game waits, and says no more once
# the record is written after the holder's lines.
WaitForAMovingLockIsTold() {
  command -v flock >/dev/null || pomin "flock is missing"
  local plik="$XDG_STATE_HOME/poscig/wyniki"
  mkdir -p "$XDG_STATE_HOME/poscig"
  echo "# poscig: historia wynikow, format 2" >"$plik"
  uruchom "POSCIG_CZEKANIE_ZAMKU_MS=300 $gra -e -r 2"
  czekaj "latwy" || blad "no level choice"
  klawisze 1
  for _ in $(seq 5); do klawisze 5; done
  czekaj "Dowolny klawisz: runda 2" || blad "no capture after round 1"
  for _ in $(seq 12); do klawisze 5; done
  flock "$plik" sh -c 'touch "$1.trzyma"
    for _ in $(seq 30); do echo "v1 2026-01-01T12:00:00Z 2 1 3" >>"$1"; sleep 0.05; done' sh "$plik" &
  local trzyma=$!
  for _ in $(seq 1500); do [[ ! -e "$plik.trzyma" ]] || break; sleep 0.01; done
  klawisze 5
  czekajZawiniete "czekam, az zwolni sie zamek historii wynikow" || blad "the wait is not told"
  wait "$trzyma"
  for _ in $(seq 300); do ! tail -n 1 "$plik" | grep -q '^v2 ' || break; sleep 0.05; done
  tail -n 1 "$plik" | grep -qE '^v2 [0-9TZ:-]+ 1 5 12 5251545155595956595659595958545755$' ||
    blad "the record is not after the holder's lines"
  (($(grep -c '^v1 2026-01-01T12:00:00Z 2 1 3$' "$plik") == 30)) || blad "the holder's lines are not all there"
  czekaj "n: jeszcze raz" || blad "no result"
  for _ in $(seq 300); do ekran | grep -qF "czekam" || break; sleep 0.05; done
  ! ekran | grep -qF "czekam" || blad "the wait is still told once the record is written"
}

# After the match by digits, z and the same match by direction keys: round
# 1 up-left (Home) and then staying; round 2 down-right (PgDn) and then
# staying. An arrow off the board first is refused, and at the easy level
# costs nothing.
EasyByKeysAfterZ() {
  uruchom "$gra -e -r 2"
  czekaj "latwy" || blad "no level choice"
  grajLatwyCyframi
  czekaj "n: jeszcze raz" || blad "easy by digits: no result"
  klawisze z
  czekaj "Wybierz poziom" || blad "no level choice after z"
  klawisze 1 Right
  czekaj "Ten ruch nie jest dozwolony." || blad "an arrow off the board is not refused"
  klawisze Home . . . Space
  czekaj "Dowolny klawisz: runda 2" || blad "no capture after round 1"
  klawisze x NPage
  for _ in $(seq 11); do klawisze .; done
  sprawdzWynik "easy by keys" 2 "1\n$(piec 17)"
}

# The hard level by mouse clicks, seed 2: the level's cell, then cell 5
# (columns 36-42, rows 6-7), also to go on after the capture. A click
# under the board or on a frame is no entry.
HardByClicks() {
  uruchom "$gra -e -r 2 --bez-zapisu"
  czekaj "trudny" || blad "no level choice"
  klik 38 3
  czekaj "Poziom 2 (trudny)" || blad "a click does not choose the level"
  klik 38 13
  klik 35 7
  klik 38 5
  sleep 0.2
  ruchy80 0 || blad "a click off the cells made an entry"
  ! ekran | grep -qF "Ten ruch nie jest dozwolony." || blad "a click off the cells was refused as an entry"
  klik 38 7
  czekaj "Dowolny klawisz: runda 2" || blad "hard by clicks: no capture after round 1"
  for _ in 1 2 3 4; do klik 38 7; done
  sprawdzWynik "hard by clicks" 2 "2\n$(piec 4)"
}

# A result that cannot be recorded says so on the screen.
UnrecordedResultShown() {
  local zapisz="$tmp/plik"
  : >"$zapisz"
  uruchom "XDG_STATE_HOME=$zapisz $gra -e -r 2"
  czekaj "trudny" || blad "no level choice"
  klawisze 2 5
  czekaj "Dowolny klawisz: runda 2" || blad "no capture after round 1"
  klawisze x 5 5 5
  czekaj "n: jeszcze raz" || blad "no result"
  # Wherever the temporary directory's name makes the rows wrap.
  czekajZawiniete "nie zapisano wyniku: $zapisz/poscig:" || blad "the unrecorded result is not shown"
  czekajZawiniete "nie zapisano wyniku: $zapisz/poscig: Not a directory" ||
    blad "the unrecorded result's reason is not shown"
}

# The master level by its key: the same result as the dialogue's for the
# same seed and entries, its hint the player's equilibrium strategy.
MasterLevel() {
  uruchom "$gra -e -r 1 --bez-zapisu -p"
  czekaj "3: mistrz" || blad "no master level on the level choice"
  klawisze 3
  czekaj "Poziom 3 (mistrz), runda 1" || blad "3 does not start the master level"
  czekaj "Podpowiedz: wcisnij 6; oczekiwany wynik 50,29%." || blad "no master's hint"
  [[ "$(ekran | sed -n 8p)" == *"|      *|" ]] || blad "the hint's cell is not marked"
  local ruchy=0 tekst oczekiwany
  for _ in $(seq 60); do
    tekst="$(ekran)"
    if grep -qF "n: jeszcze raz" <<<"$tekst"; then
      break
    elif grep -qF "Dowolny klawisz: runda 2" <<<"$tekst"; then
      klawisze x
    else
      klawisze 5
      ruchy=$((ruchy + 1))
    fi
    poZmianie "$tekst" || blad "the master's match: a key changed nothing"
  done
  oczekiwany="$(printf '%b' "$(piec "$ruchy")0\n" | "$gra" --poziom 3 -r 1 --bez-zapisu | poEkranowemu)"
  [[ -n "$oczekiwany" ]] || blad "the master's match did not end in the dialogue"
  while IFS= read -r wiersz; do
    ekran | grep -qF -- "$wiersz" || blad "the master's match: the screen lacks '$wiersz'"
  done <<<"$oczekiwany"
}

# 4. The keypad (NumLock off) on a common terminal: 7 8 2 4 6 1 9 3 5 from
#    cell 9 are the entries 5 2 5 4 5 7 5 9 9, none of them a quit, a
#    history or a stray letter; seed 3 leaves the computer on 5.
Keypad() {
  local term="$1"
  potrzebnyTerminal "$term"
  uruchom "TERM=$term $gra -e -r 3 --bez-zapisu"
  czekaj "latwy" || blad "TERM=$term: no level choice"
  klawisze 1
  czekaj "Ruchy: 0" || blad "TERM=$term: no match"
  klawisze KP7 KP8 KP2 KP4 KP6 KP1 KP9 KP3 KP5
  czekaj "Ruchy: 9" || blad "TERM=$term: the keypad did not make nine moves"
  [[ "$(ekran | sed -n 8p)" == *"|       |   K   |       |"* && "$(ekran | sed -n 11p)" == *"|   T   |" ]] ||
    blad "TERM=$term: the pieces are not where the dialogue puts them"
}

# The keypad's centre with NumLock off stays in place on a common terminal,
# whichever of its two sequences comes (ESC O E, ESC [ E) and whatever the
# description calls it (kb2, kbeg, nothing): two moves, the player still on
# 9 (seed 3, level 1: the computer on 5).
KeypadCentre() {
  local term="$1"
  potrzebnyTerminal "$term"
  uruchom "TERM=$term $gra -e -r 3 --bez-zapisu"
  czekaj "latwy" || blad "TERM=$term: no level choice"
  klawisze 1
  czekaj "Ruchy: 0" || blad "TERM=$term: no match"
  bajty 1b 4f 45
  czekaj "Ruchy: 1" || blad "TERM=$term: ESC O E did not stay in place"
  bajty 1b 5b 45
  czekaj "Ruchy: 2" || blad "TERM=$term: ESC [ E did not stay in place"
  [[ "$(ekran | sed -n 8p)" == *"|       |   K   |       |"* && "$(ekran | sed -n 11p)" == *"|   T   |" ]] ||
    blad "TERM=$term: the keypad's centre moved the player"
}

# Escape sequences that mean nothing here are ignored whole: an unknown
# CSI key, a mouse report in an encoding not asked for, Alt with a digit.
MeaninglessSequences() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "trudny" || blad "no level choice"
  klawisze 2
  czekaj "Ruchy: 0" || blad "no match"
  napisz "$(printf '\033[99~\033[<0;39;8M\033[<0;39;8m')"
  klawisze M-5 M-q
  sleep 0.3
  ruchy80 0 || blad "a sequence made an entry"
  ! ekran | grep -qE "Ten ruch|Przerwac|POSCIG - klawisze" || blad "a sequence acted as keys"
}

# An old-style (X10) mouse report under an xterm type, whose description
# names another encoding: ESC [ M and three bytes, none of them a key
# (the space would stay, the 4 go to cell 4).
X10MouseReport() {
  uruchom "TERM=xterm $gra -e -r 5 --bez-zapisu"
  czekaj "trudny" || blad "TERM=xterm: no level choice"
  klawisze 2
  czekaj "Ruchy: 0" || blad "TERM=xterm: no match"
  bajty 1b 5b 4d 20 34 25
  sleep 0.5
  ruchy80 0 || blad "an X10 mouse report made an entry"
  ! ekran | grep -qF "Ten ruch" || blad "an X10 mouse report was refused as an entry"
}

# A sequence cut by a pause shorter than the wait for its rest: none of
# its digits is an entry (1 would be refused, 5 a move).
SequenceCutByPause() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "trudny" || blad "no level choice"
  klawisze 2
  czekaj "Ruchy: 0" || blad "no match"
  bajty 1b 5b
  sleep 0.08
  bajty 31 35 3b 35 7e
  sleep 0.5
  ruchy80 0 || blad "a sequence cut by a pause made an entry"
  ! ekran | grep -qF "Ten ruch" || blad "a sequence cut by a pause was refused as an entry"
}

# Keys typed before round 1's capture is drawn do not take it away: the
# second 5 comes with the first, which the computer catches (seed 2).
KeysTypedAheadOfCapture() {
  uruchom "$gra -e -r 2 --bez-zapisu"
  czekaj "trudny" || blad "no level choice"
  klawisze 2
  czekaj "Ruchy: 0" || blad "no match"
  napisz 55
  czekaj "Dowolny klawisz: runda 2" || blad "no capture"
  sleep 0.5
  ekran | grep -qF "Dowolny klawisz: runda 2" || blad "a key typed ahead took the capture away unseen"
  klawisze x
  czekaj "Ruchy: 0 (runda 1: 1)" || blad "a key after the capture does not go on to round 2"
}

# 5. The hints followed at the hard level reach what the dialogue's best
#    play reaches from the same seed: the wait (0) where they say so.
HintsFollowed() {
  local ziarno="$1" tekst ruch oczekiwany
  uruchom "$gra -e -r $ziarno --bez-zapisu -p"
  czekaj "trudny" || blad "seed $ziarno: no level choice"
  klawisze 2
  for _ in $(seq 80); do
    tekst="$(ekran)"
    if grep -qF "n: jeszcze raz" <<<"$tekst"; then
      break
    elif grep -qF "Dowolny klawisz: runda 2" <<<"$tekst"; then
      klawisze x
    elif ruch="$(grep -oE 'Podpowiedz: wcisnij [0-9]' <<<"$tekst")"; then
      klawisze "${ruch: -1}"
    else
      sleep 0.1
      continue
    fi
    # The wait may leave the screen as it was (the computer back on its
    # cell): half a second at most, where drawing takes milliseconds.
    poZmianie "$tekst" 5 || true
  done
  oczekiwany="$("$gra" -g 2 -r "$ziarno" | poEkranowemu)"
  while IFS= read -r wiersz; do
    ekran | grep -qF -- "$wiersz" || blad "seed $ziarno: following the hints, the screen lacks '$wiersz'"
  done <<<"$oczekiwany"
}

# 6. The history scrolls: it opens at the newest matches with the way back
#    in sight, and Home shows its top.
HistoryScrolls() {
  mkdir -p "$XDG_STATE_HOME/poscig"
  {
    echo "# poscig: historia wynikow, format 1 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni)"
    for d in $(seq 10 21); do echo "v1 2026-01-${d}T12:00:00Z $((d % 2 + 1)) $d 5"; done
  } >"$XDG_STATE_HOME/poscig/wyniki"
  uruchom "$gra -e --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze s
  czekaj "inny klawisz: powrot" || blad "the history does not say how to leave it"
  czekaj "   1  2026-01-21T12:00:00Z  trudny        21      5  wygrana" || blad "the history does not open at the newest"
  ! ekran | grep -qxF "Poziom 1 (latwy)" || blad "the history's top and bottom both fit: no test of scrolling"
  klawisze Home
  czekaj "Poziom 1 (latwy)" || blad "Home does not show the top"
  klawisze Down
  for _ in $(seq 300); do
    [[ "$(ekran | head -1)" != "  mecze: 6" ]] || break
    sleep 0.05
  done
  [[ "$(ekran | head -1)" == "  mecze: 6" ]] || blad "Down does not scroll by a line"
  klawisze PageDown PageDown
  czekaj "2026-01-21T12:00:00Z" || blad "PageDown does not reach the end"
  klawisze q
  czekaj "Wybierz poziom" || blad "a key does not leave the history"
}

# At 40x24 a history row that is too wide wraps within the width, the rest
# two columns further in; one that fits to the last column stays whole. The
# history opens at the newest.
HistoryAt40x24() {
  mkdir -p "$XDG_STATE_HOME/poscig"
  {
    echo "# poscig: historia wynikow, format 1 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni)"
    echo "v1 2026-01-20T12:00:00Z 1 20 5"
    echo "v1 2026-01-21T12:00:00Z 2 1234 123"
  } >"$XDG_STATE_HOME/poscig/wyniki"
  SZER=40 uruchom "$gra -e --bez-zapisu"
  czekaj "latwy" || blad "no level choice at 40x24"
  klawisze s
  czekaj "inny klawisz: powrot" || blad "no history at 40x24"
  calyEkran "the history at 40x24" <<'EOT'
  obecna seria: 1 wygrana
  ostatnie wyniki (+ wygrana, = remis, -
    przegrana): +
Poziom 2 (trudny)
  mecze: 1
  wygrane: 1 (100,0%)
  remisy: 0 (0,0%)
  przegrane: 0 (0,0%)
  najdluzsza ucieczka (ruchy): 1234
  najszybsze zlapanie (ruchy): 123
  obecna seria: 1 wygrana
  ostatnie wyniki (+ wygrana, = remis, -
    przegrana): +

Ostatnie mecze (najnowszy na dole):
  nr  czas (UTC)            poziom
      ucieczka  pogon  wynik
   2  2026-01-20T12:00:00Z  latwy
            20      5  wygrana
   1  2026-01-21T12:00:00Z  trudny
          1234    123  wygrana
1-9, 0, Enter: przeglad meczu
strzalki, spacja, PgUp, PgDn, Home, End:
przewijanie  inny klawisz: powrot
EOT
}

# The history says what --wyniki warns of: a damaged line first, above the
# summary of the rest; with every line damaged, that, and never that no
# result was recorded.
HistoryDamagedLines() {
  mkdir -p "$XDG_STATE_HOME/poscig"
  local plik="$XDG_STATE_HOME/poscig/wyniki"
  {
    echo "# poscig: historia wynikow, format 1 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni)"
    echo "v1 2026-01-20T12:00:00Z 1 20 5"
    echo "v1 zepsuty"
  } >"$plik"
  uruchom "$gra -e --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze s Home
  czekajZawiniete "$plik: pominieto 1 uszkodzony wiersz (wiersz 3)" ||
    blad "the history does not say that a line is damaged"
  ekran | grep -qxF "  mecze: 1" || blad "the history does not sum up the lines that are whole"
  {
    echo "# poscig: historia wynikow, format 1 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni)"
    echo "v1 zepsuty"
    echo "v9 2026-01-20T12:00:00Z 1 20 5"
  } >"$plik"
  klawisze x s
  czekajZawiniete "$plik: brak wynikow, wszystkie wiersze sa uszkodzone (2)" ||
    blad "the history does not say that every line is damaged"
  ! ekran | grep -qF "Brak zapisanych wynikow." || blad "a history of damaged lines says no result was recorded"
}

# A new size keeps the history where it was: the same line at the top,
# though the lines above it wrap at 40 columns; its end, once there.
HistoryResizeKeepsPlace() {
  mkdir -p "$XDG_STATE_HOME/poscig"
  {
    echo "# poscig: historia wynikow, format 1 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni)"
    for d in $(seq 10 21); do echo "v1 2026-01-${d}T12:00:00Z $((d % 2 + 1)) $d 5"; done
  } >"$XDG_STATE_HOME/poscig/wyniki"
  uruchom "$gra -e --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze s Home
  for _ in $(seq 9); do klawisze Down; done
  for _ in $(seq 300); do
    [[ "$(ekran | head -1)" != "Poziom 2 (trudny)" ]] || break
    sleep 0.05
  done
  [[ "$(ekran | head -1)" == "Poziom 2 (trudny)" ]] || blad "nine lines down is not level 2"
  tmux -L "$gniazdo" resize-window -t gra -x 40 -y 24
  czekaj "strzalki, spacja, PgUp, PgDn, Home, End:" || blad "no history at 40x24"
  [[ "$(ekran | head -1)" == "Poziom 2 (trudny)" ]] || blad "a new size moved the history's top"
  klawisze End
  czekaj "            21      5  wygrana" || blad "End does not show the newest"
  tmux -L "$gniazdo" resize-window -t gra -x 80 -y 24
  czekaj "   1  2026-01-21T12:00:00Z  trudny        21      5  wygrana" ||
    blad "a new size left the history's end"
}

# 10. The review of a match: r on the result, the history's numbers and
#     Enter. The easy level by digits, seed 2, in a UTF-8 locale: the title,
#     the chart in block characters on half the screen's rows, its rounds
#     named, and the summary's start, whole.
potrzebnyUtf8() {
  locale -a 2>/dev/null | grep -qixE 'c\.utf-?8' || pomin "no C.UTF-8 locale"
}

ReviewAfterMatchUtf8() {
  potrzebnyUtf8
  uruchom "LC_ALL=C.UTF-8 $gra -e -r 2 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  grajLatwyCyframi
  czekaj "r: przeglad" || blad "the result's key line does not name r"
  klawisze r
  czekaj "Przeglad meczu" || blad "r shows no review"
  calyEkran "the review at 80x24 in UTF-8" <<'EOF'
Poziom 1 (latwy)
Przeglad meczu (szansa wygranej w %, przy najlepszej grze od tej chwili):

100% │▂▄▄▅▆┊
     │█████┊
     │█████┊
     │█████┊▁
     │█████┊█▁
     │█████┊██
     │█████┊███
     │█████┊███
     │█████┊███▅
  0% │█████┊████
     └─────┴─────────────
      1     runda 2
Kolumna na ture, pierwsza to start meczu; skala siega od najmniejszej do
najwiekszej liczby meczu.

Szansa wygranej: 92,8% na starcie, 61,2% na poczatku rundy 2; wynik: przegrana.
Bledy:
1.1: poszedles na 5, co kosztowalo 21,9 pkt proc. (gruby blad); lepsze: kazdy
    inny wpis.
d: druga proba  strzalki, spacja, PgUp, PgDn, Home, End: przewijanie
inny klawisz: powrot
EOF
  klawisze q
  czekaj "Zlapales komputer po" || blad "a key does not go back to the result"
  czekaj "n: jeszcze raz" || blad "no result's keys after the review"
}

# The same match in the C locale: the chart in ASCII, nothing but ASCII on
# the screen.
ReviewInCLocale() {
  uruchom "$gra -e -r 2 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  grajLatwyCyframi
  czekaj "r: przeglad" || blad "the result's key line does not name r"
  klawisze r
  czekaj "Przeglad meczu" || blad "r shows no review"
  # Ten rows of 20 halves from 0% to 100%: 92,8% at the start is 19
  # halves, 61,2% at round 2's start 12.
  czekaj "      1     runda 2" || blad "the chart's rounds are not marked"
  local oczekiwany="100% |.....:
     |#####:
     |#####:
     |#####:
     |#####:#
     |#####:##
     |#####:###
     |#####:###
     |#####:###.
  0% |#####:####
     +-----+-------------"
  [[ "$(ekran | sed -n 4,14p)" == "$oczekiwany" ]] || {
    blad "the ASCII chart differs"
    diff <(echo "$oczekiwany") <(ekran | sed -n 4,14p) >&2 || true
  }
  ! ekran | LC_ALL=C grep -q '[^ -~]' || blad "a character that is not ASCII in the C locale"
  klawisze NPage
  czekaj "1.1   5      92,8   21,9  gruby blad  kazdy inny  2         +23,8  94,7" ||
    blad "the table's first turn differs"
}

# At 40x24 the chart fits the width and each turn of the table goes on in
# a band under it, its columns a space apart: a turn in two lines.
ReviewAt40x24() {
  SZER=40 uruchom "$gra -e -r 2 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  grajLatwyCyframi
  czekaj "r: przeglad" || blad "no result"
  klawisze r
  czekaj "     +-----+-------------" || blad "no chart at 40x24"
  # Down, a line at a time, until the table's headings top the screen,
  # whatever the heights of the chart and the key line.
  local przed
  for _ in $(seq 80); do
    [[ "$(ekran | head -1)" != "tura wpis przed koszt ocena" ]] || break
    przed="$(ekran)"
    klawisze Down
    poZmianie "$przed" 20 || break
  done
  czekaj "  kazdy inny 2        +23,8 94,7" || blad "no table at 40x24"
  # The headings and round 2's first turn, whose verdict and better
  # entries are empty: the computer's cell stays under its heading.
  local oczekiwany="tura wpis przed koszt ocena
  lepsze     komputer los     po"
  [[ "$(ekran | grep -A1 -xF "tura wpis przed koszt ocena")" == "$oczekiwany" ]] ||
    blad "the table's headings at 40x24 differ"
  oczekiwany="2.1  5     61,2   0,0
             9        -9,6  51,6"
  [[ "$(ekran | grep -A1 -xF "2.1  5     61,2   0,0")" == "$oczekiwany" ]] ||
    blad "round 2's first turn at 40x24 differs"
  ! ekran | grep -q '.\{41\}' || blad "a line of the review is wider than the terminal"
}

# The review scrolls as the history does: its end, its top, a line; any
# other key goes back to the result.
ReviewScrolls() {
  uruchom "$gra -e -r 2 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  grajLatwyCyframi
  czekaj "r: przeglad" || blad "no result"
  klawisze r
  czekaj "Przeglad meczu" || blad "r shows no review"
  ! ekran | grep -qF "2.12" || blad "the review's top and bottom both fit: no test of scrolling"
  klawisze End
  czekaj "po        liczba po ruchu komputera" || blad "End does not show the legend's end"
  ! ekran | grep -qF "Przeglad meczu" || blad "End leaves the title in sight"
  klawisze Home
  czekaj "Przeglad meczu" || blad "Home does not show the top"
  klawisze Down
  for _ in $(seq 300); do
    [[ "$(ekran | head -1)" != "Przeglad meczu"* ]] || break
    sleep 0.05
  done
  [[ "$(ekran | head -1)" == "Przeglad meczu"* ]] || blad "Down does not scroll by a line"
  klawisze x
  czekaj "n: jeszcze raz" || blad "a key does not go back to the result"
}

# From the history: Enter reviews the newest match (the one just played,
# recorded with its course); 2 a record whose course does not replay, 3 an
# older record without one, each in a line; 4, past the recent matches,
# stays on the history; a key goes back there, and then to the result.
HistoryReviews() {
  mkdir -p "$XDG_STATE_HOME/poscig"
  {
    echo "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni [przebieg])"
    echo "v1 2026-01-10T12:00:00Z 2 7 5"
    echo "v2 2026-01-11T12:00:00Z 1 1 1 9999"
  } >"$XDG_STATE_HOME/poscig/wyniki"
  uruchom "$gra -e -r 2"
  czekaj "latwy" || blad "no level choice"
  grajLatwyCyframi
  czekaj "n: jeszcze raz" || blad "no result"
  klawisze s
  czekaj "1-9, 0, Enter: przeglad meczu" || blad "the history's keys do not name the review"
  klawisze Enter
  czekaj "Przeglad meczu" || blad "Enter shows no review"
  ekran | grep -qE "^Mecz rozegrany [0-9-]+ [0-9:]+ UTC, Poziom 1 \(latwy\)$" || blad "the review does not name the match"
  ekran | grep -qxF "Szansa wygranej: 92,8% na starcie, 61,2% na poczatku rundy 2; wynik: przegrana." ||
    blad "the newest match's review differs from the match's"
  klawisze x
  czekaj "Ostatnie mecze" || blad "a key does not go back to the history"
  klawisze 2
  czekaj "Ten mecz nie ma przegladu: jego zapisany przebieg jest uszkodzony." ||
    blad "a course that does not replay is not said"
  ekran | grep -qxF "Mecz rozegrany 2026-01-11 12:00 UTC, Poziom 1 (latwy)" || blad "2 is not the second newest"
  klawisze x
  czekaj "Ostatnie mecze" || blad "a key does not go back to the history"
  klawisze 3
  czekajZawiniete "Ten mecz nie ma przegladu: jego zapis nie zawiera ruchow (zapisala go starsza wersja albo mecz byl bardzo dlugi)." ||
    blad "a record without a course is not said"
  ekran | grep -qxF "Mecz rozegrany 2026-01-10 12:00 UTC, Poziom 2 (trudny)" || blad "3 is not the third newest"
  klawisze x
  czekaj "Ostatnie mecze" || blad "a key does not go back to the history"
  local historia
  historia="$(ekran)"
  klawisze 4
  ! poZmianie "$historia" 5 || blad "a number past the recent matches left the history"
  klawisze x
  czekaj "n: jeszcze raz" || blad "a key does not go back from the history to the result"
}

# 11. The second try from a review: d sets out each mistake on the board as
#     the player saw it, a digit or a click answers, any key goes on, q or
#     the end goes back to the review. Real recorded hard matches at 80x24.
historiaProby() {
  mkdir -p "$XDG_STATE_HOME/poscig"
  {
    echo "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni [przebieg])"
    echo "v2 2026-01-01T12:00:00Z 1 8 5 81754356625652555959595855"
    echo "v2 2026-01-01T13:00:00Z 2 2 3 6556050858083658040203030302020405"
    echo "v2 2026-01-01T14:00:00Z 2 3 3 6509250605115636580405"
  } >"$XDG_STATE_HOME/poscig/wyniki"
}

SecondTryFromTheReview() {
  historiaProby
  uruchom "$gra -e"
  czekaj "q: koniec" || blad "no level choice"
  klawisze s
  czekaj "1-9, 0, Enter: przeglad meczu" || blad "no history"
  klawisze Enter
  czekaj "d: druga proba" || blad "the review's key line does not name d"
  klawisze d
  calyEkran "the first mistake at 80x24" <<'EOT'
                                     POSCIG
                           K: komputer  T: ty
                           +-------+-------+-------+
                           |1      |2      |3      |
                           |       |       |       |
                           +-------+-------+-------+
                           |4      |5      |6      |
                           |       |   K   |   T   |
                           +-------+-------+-------+
                           |7      |8      |9      |
                           |       |       |       |
                           +-------+-------+-------+
Druga proba (szansa wygranej w %, przy najlepszej grze od tej chwili):
Blad 1 z 2: ruch 1.2a; w meczu czekaj, koszt 10,0 pkt (blad).
Runda 1 (uciekasz), ruchy ucieczki: 1.








1-9: pole  0: czekaj  q: powrot do przegladu
EOT
  # A click on the centre is its digit.
  klik 39 7
  czekaj "Dobrze: 5, 100,0%, jest wsrod najlepszych (2 3 5 6 8 9)." || blad "a click is not the entry"
  czekaj "inny klawisz: dalej  q: powrot do przegladu" || blad "no key line after the answer"
  klawisze x
  czekaj "Blad 2 z 2: ruch 2.2; w meczu 3, koszt 90,0 pkt (gruby blad)." || blad "no second mistake"
  ekran | grep -qxF "Runda 2 (gonisz), ruchy pogoni: 1, ruchy ucieczki: 3." || blad "no situation"
  ekran | grep -qF "|   T   |   K   |" || blad "the second mistake's board differs"
  klawisze 3
  czekaj "Nie najlepiej: 3, 10,0%; najlepsze: czekaj 5, 100,0%." || blad "the blunder again is not said"
  klawisze x
  czekaj "Poprawione bledy: 1 z 2." || blad "no count at the end"
  klawisze x
  czekaj "Przeglad meczu" || blad "the end does not go back to the review"
  # Again, from the start; q leaves at once.
  klawisze d
  czekaj "Blad 1 z 2" || blad "d does not start afresh"
  klawisze q
  czekaj "d: druga proba" || blad "q does not go back to the review"
  # The older match: the wait before the blunder hid the computer, drawn
  # where it was last seen; a cell out of reach at the hard level is the
  # wait.
  klawisze x
  czekaj "Ostatnie mecze" || blad "a key does not go back to the history"
  klawisze 2
  czekaj "d: druga proba" || blad "no review of match 2"
  klawisze d
  czekaj "Tury stracone od tej planszy: 1 (komputera nie widac)." || blad "the lost turn is not said"
  ekran | grep -qF "|   K   |       |" || blad "the computer is not where it was last seen"
  klawisze 0
  czekaj "Dobrze: czekaj, 100,0%, jest wsrod najlepszych (czekaj)." || blad "0 is not the wait"
  ! ekran | grep -qF "Ten ruch nie jest dozwolony" || blad "the wait is refused"
}

# At 40x24, under the board: the easy match of the history refuses a cell
# out of reach and asks again; the review right after a match offers it
# too. No line is wider than the terminal.
SecondTryAt40x24() {
  historiaProby
  SZER=40 uruchom "$gra -e -r 2 --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice"
  klawisze s
  czekaj "Ostatnie mecze" || blad "no history"
  klawisze 3
  czekaj "Mecz rozegrany 2026-01-01 12:00 UTC" || blad "no review of match 3"
  klawisze d
  czekajZawiniete "Blad 1 z 2: ruch 1.4; w meczu 5, koszt 10,5 pkt (blad)." || blad "no first mistake at 40x24"
  klawisze 9
  czekaj "Ten ruch nie jest dozwolony." || blad "a cell out of reach is not refused"
  ekran | grep -qF "1-9: pole  q: powrot do" || blad "the easy level's keys name a wait"
  klawisze 4
  czekajZawiniete "Dobrze: 4, 96,3%, jest wsrod najlepszych (4 7 8)." || blad "no answer at 40x24"
  ! ekran | grep -qF "Ten ruch nie jest dozwolony." || blad "the refusal stays after the answer"
  ! ekran | grep -q '.\{41\}' || blad "a line of the second try is wider than the terminal"
  klawisze q x x
  czekaj "latwy" || blad "no level choice after the history"
  grajLatwyCyframi
  czekaj "r: przeglad" || blad "no result"
  klawisze r
  czekaj "d: druga proba" || blad "the review after a match does not name d"
  klawisze d
  czekajZawiniete "Blad 1 z 5: ruch 1.1; w meczu 5, koszt 21,9 pkt (gruby blad)." ||
    blad "the match just played has no second try"
}

# A match of 54 turns: at 40 columns its 55 points are sampled into 33 and
# the caption says so; at 80 each has its column again, and the caption
# says one a turn.
LongMatchReviewSampled() {
  mkdir -p "$XDG_STATE_HOME/poscig"
  {
    echo "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni [przebieg])"
    echo "v2 2027-01-02T16:00:01Z 1 8 46 854578768293936619155275461948467282569595939581629295816265949765834629581827241515514152233669592838345899"
  } >"$XDG_STATE_HOME/poscig/wyniki"
  SZER=40 WYS=20 uruchom "$gra -e"
  czekaj "latwy" || blad "no level choice"
  klawisze s
  czekaj "1-9, 0, Enter: przeglad meczu" || blad "no history"
  klawisze Enter
  czekaj "Przeglad meczu" || blad "Enter shows no review"
  # The caption under the chart, scrolled into view above the key lines.
  klawisze Down Down Down
  czekajZawiniete "Tur jest wiecej niz kolumn: kolumny pokazuja tury co pewien odstep, pierwsza start meczu, ostatnia jego koniec;" ||
    blad "a sampled chart is captioned as one column a turn"
  tmux -L "$gniazdo" resize-window -t gra -x 80 -y 24
  czekajZawiniete "Kolumna na ture, pierwsza to start meczu;" || blad "a chart of every turn is not captioned so at 80x24"
  ! ekran | grep -qF "Tur jest wiecej" || blad "the sampled caption stays at 80x24"
}

# 7. Too small a terminal asks for a bigger one within its width, and no
#    key moves a piece meanwhile; growing it back restores the game.
TooSmallTerminal() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze 2
  czekaj "Ruchy: 0" || blad "no match"
  tmux -L "$gniazdo" resize-window -t gra -x 20 -y 10
  czekaj "Terminal ma 20x10;" || blad "no request for a bigger terminal"
  # The size now, the size needed and the way out, each line within 20.
  [[ "$(ekran | head -6 | tr '\n' ' ')" == "Terminal ma 20x10; gra potrzebuje co najmniej 40x20. Powieksz go albo wyjdz klawiszem q. "* ]] ||
    blad "the request does not wrap within the width"
  ! ekran | grep -q '.\{21\}' || blad "a line of the request is wider than the terminal"
  klawisze 5 5
  tmux -L "$gniazdo" resize-window -t gra -x 80 -y 24
  czekaj "Ruchy: 0" || blad "the board does not come back"
  ruchy80 0 || blad "a key moved a piece while the board was hidden"
}

# Ctrl-S does not freeze the screen: the 5 after it is a move, which the
# computer catches (seed 5).
CtrlSDoesNotFreeze() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze 2
  czekaj "Ruchy: 0" || blad "no match"
  klawisze C-s 5
  czekaj "Komputer zlapal cie po 1 ruchu." || blad "Ctrl-S froze the screen"
  klawisze x
  czekaj "Ruchy: 0 (runda 1: 1)" || blad "a key does not go on to round 2"
}

# Ctrl-L draws the screen anew over garbage.
CtrlLRedraws() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze 2
  czekaj "Ruchy: 0" || blad "no match"
  printf 'SMIECI SMIECI' >"$(tmux -L "$gniazdo" display-message -p -t gra '#{pane_tty}')"
  czekaj "SMIECI" || blad "no garbage to clear"
  klawisze C-l
  for _ in $(seq 300); do
    ekran | grep -qF "SMIECI" || break
    sleep 0.05
  done
  ! ekran | grep -qF "SMIECI" || blad "Ctrl-L does not draw the screen anew"
  ruchy80 0 || blad "Ctrl-L does not draw the match"
}

# A hard match from the history at 40x24: refused squares as typed, and
# each turn in two lines though its cells are the widest there are.
HardReviewAt40x24() {
  mkdir -p "$XDG_STATE_HOME/poscig"
  {
    echo "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni [przebieg])"
    echo "v2 2027-01-02T14:59:04Z 2 7 15 151565382513151255585854585454525352565856585655"
  } >"$XDG_STATE_HOME/poscig/wyniki"
  SZER=40 uruchom "$gra -e"
  czekaj "latwy" || blad "no level choice"
  klawisze s
  czekaj "przeglad meczu" || blad "no history"
  klawisze Enter
  czekaj "Przeglad meczu" || blad "Enter shows no review"
  klawisze NPage NPage
  czekaj "1.1a    1 odmowa 100,0  25,0 gruby blad" || blad "the refused square is not shown as typed"
  local oczekiwany="1.1a    1 odmowa 100,0  25,0 gruby blad
  6 8 9      ?               75,0
1.1b    1 odmowa  75,0  18,8 blad
  kazdy inny ?        +18,8  75,0"
  [[ "$(ekran | grep -A3 -xF "1.1a    1 odmowa 100,0  25,0 gruby blad")" == "$oczekiwany" ]] ||
    blad "the hard match's first turns at 40x24 differ"
  ! ekran | grep -q '.\{41\}' || blad "a line of the review is wider than the terminal"
  # The table's end stands a page above the legend's.
  klawisze End PPage
  czekaj "2.9-2.15  mecz rozstrzygniety:" || blad "the decided end is not one line"
}

# The help ends with what the review's columns and figures mean, at 40
# columns too.
HelpEndsWithTheReviewsLegend() {
  SZER=40 uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze '?'
  czekaj "POSCIG - klawisze" || blad "? shows no help"
  klawisze End
  czekaj "  po        liczba po ruchu komputera" || blad "the help has no legend of the review"
  czekaj "  ocena     blad: koszt od 5 punktow;" || blad "the legend does not say what a mistake is"
  ! ekran | grep -q '.\{41\}' || blad "a line of the legend is wider than the terminal"
}

# Esc alone leaves the help, once the wait for the rest of a sequence is
# over.
EscLeavesHelp() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze 2
  czekaj "Ruchy: 0" || blad "no match"
  klawisze '?'
  czekaj "POSCIG - klawisze" || blad "? shows no help"
  klawisze Escape
  czekaj "Ruchy: 0" || blad "Esc does not leave the help"
}

# Idle, the game sleeps until a key: no wake-up in a second.
IdleSleeps() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze 2
  czekaj "Ruchy: 0" || blad "no match"
  local pid przed po
  pid="$(pidGry)"
  przed="$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status")"
  sleep 1
  po="$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status")"
  ((po - przed <= 1)) || blad "the idle game woke $((po - przed)) times in a second"
}

# 8. Ctrl-C and Ctrl-\ end the program by their signals, the terminal
#    restored, flow control too.
CtrlC() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze 2
  czekaj "Ruchy: 0" || blad "no match"
  klawisze C-c
  czekaj "status 130" || blad "Ctrl-C did not end the program by SIGINT"
  czekaj "ixon icanon echo" || blad "the terminal is not restored after Ctrl-C"
}

CtrlBackslash() {
  uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze 2 'C-\'
  czekaj "status 131" || blad "Ctrl-\\ did not end the program by SIGQUIT"
  czekaj "ixon icanon echo" || blad "the terminal is not restored after Ctrl-\\"
}

# A record held back by another program's lock when Ctrl-\ comes: as in
# the dialogue, it is tried once more and counted, after the terminal is
# restored, and the game then ends by SIGQUIT.
CtrlBackslashCountsTheWaitingRecord() {
  command -v flock >/dev/null || pomin "flock is missing"
  local plik="$XDG_STATE_HOME/poscig/wyniki"
  mkdir -p "$XDG_STATE_HOME/poscig"
  echo "# poscig: historia wynikow, format 2" >"$plik"
  flock "$plik" sh -c 'touch "$1.trzyma"; exec sleep 60' sh "$plik" &
  local trzyma=$!
  for _ in $(seq 1500); do [[ ! -e "$plik.trzyma" ]] || break; sleep 0.01; done
  uruchom "ulimit -c 0; POSCIG_CZEKANIE_ZAMKU_MS=150 $gra -e -r 2"
  czekaj "latwy" || blad "no level choice"
  grajLatwyCyframi
  czekaj "n: jeszcze raz" || blad "no result"
  klawisze 'C-\'
  czekaj "status 131" || blad "Ctrl-\\ did not end the program by SIGQUIT"
  # The warning on the terminal, cut at its right edge.
  ekran | tr -d '\n' |
    grep -qF "poscig: nie zapisano 1 wyniku: $plik: plik zablokowany przez inny program" ||
    blad "the waiting record is not counted"
  czekaj "ixon icanon echo" || blad "the terminal is not restored"
  pkill -P "$trzyma" sleep || true
  wait "$trzyma" || true
  [[ "$(cat "$plik")" == "# poscig: historia wynikow, format 2" ]] || blad "the file changed"
}

# Behind a queue that keeps changing the file, the last try after Ctrl-C
# says that it waits, and a second Ctrl-C gives the record up.
ASecondCtrlCEndsTheLastTry() {
  command -v flock >/dev/null || pomin "flock is missing"
  local plik="$XDG_STATE_HOME/poscig/wyniki"
  mkdir -p "$XDG_STATE_HOME/poscig"
  echo "# poscig: historia wynikow, format 2" >"$plik"
  flock "$plik" sh -c 'touch "$1.trzyma"
    for _ in $(seq 3000); do echo "v1 2026-01-01T12:00:00Z 2 1 3" >>"$1"; sleep 0.02; done' sh "$plik" &
  local trzyma=$!
  for _ in $(seq 1500); do [[ ! -e "$plik.trzyma" ]] || break; sleep 0.01; done
  uruchom "POSCIG_CZEKANIE_ZAMKU_MS=300 $gra -e -r 2"
  czekaj "latwy" || blad "no level choice"
  grajLatwyCyframi
  czekajZawiniete "czekam, az zwolni sie zamek historii wynikow" || blad "the match's wait is not told"
  klawisze C-c
  # Told on the terminal restored, where the game's screen has gone.
  czekaj "poscig: czekam, az zwolni sie zamek historii wynikow" ||
    blad "the last try's wait is not told"
  ! ekran | grep -q "^status" || blad "the game ended behind a queue that goes on"
  klawisze C-c
  czekaj "status 130" || blad "the second Ctrl-C did not end the program by SIGINT"
  # The warning wrapped at any column, a space at the edge lost.
  ekran | tr -d ' \n' |
    grep -qF "$(echo "poscig: nie zapisano 1 wyniku: $plik: plik zablokowany przez inny program" | tr -d ' ')" ||
    blad "the record given up is not counted"
  czekaj "ixon icanon echo" || blad "the terminal is not restored"
  pkill -P "$trzyma" || true
  kill "$trzyma" 2>/dev/null || true
  wait "$trzyma" || true
  ! grep -q '^v2 ' "$plik" || blad "the record given up is in the file"
}

# SIGTERM and SIGHUP (the terminal closed) the same.
Sigterm() {
  uruchom "$gra -e -r 77 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  pkill -TERM -x -P "$(tmux -L "$gniazdo" display-message -p -t gra '#{pane_pid}')" poscig || true
  czekaj "status 143" || blad "SIGTERM did not end the program"
  czekaj "icanon echo" || blad "the terminal is not restored after SIGTERM"
}

Sighup() {
  uruchom "$gra -e -r 78 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  pkill -HUP -x -P "$(tmux -L "$gniazdo" display-message -p -t gra '#{pane_pid}')" poscig || true
  czekaj "status 129" || blad "SIGHUP did not end the program"
  czekaj "icanon echo" || blad "the terminal is not restored after SIGHUP"
}

# With SIGHUP ignored (nohup), a terminal that goes away mid-match still
# ends the game, instead of leaving it to wake for ever on the input that
# has hung up.
TerminalGoneWithHangupIgnored() {
  env --ignore-signal=HUP true 2>/dev/null || pomin "env cannot ignore a signal"
  uruchom "env --ignore-signal=HUP $gra -e -r 2"
  czekaj "latwy" || blad "no level choice"
  klawisze 1
  czekaj "Ruchy: 0" || blad "no match"
  local pid
  pid="$(pidGry)"
  tmux -L "$gniazdo" kill-server
  gniazdo=""
  zyje() { [[ -e "/proc/$pid" ]] && ! grep -q '^State:[[:space:]]*Z' "/proc/$pid/status"; }
  for _ in $(seq 300); do zyje || break; sleep 0.05; done
  if zyje; then
    blad "the game outlived its terminal"
    kill -KILL "$pid"
  fi
  [[ ! -e "$XDG_STATE_HOME/poscig/wyniki" ]] || blad "the cut match is recorded"
}

# Ctrl-D, the end of input, quits at once where no match is on; in a match
# it asks as q does (the help says so), any key but t keeps the match, and
# t quits without recording it.
CtrlD() {
  uruchom "$gra -e -r 79"
  czekaj "latwy" || blad "no level choice"
  klawisze 1 . C-d
  czekaj "Przerwac mecz?" || blad "Ctrl-D in a match does not ask"
  klawisze x
  czekaj "Ruchy: 1" || blad "a key but t does not keep the match"
  ! ekran | grep -qF "Przerwac mecz?" || blad "the question stays after a key but t"
  klawisze '?'
  czekaj "POSCIG - klawisze" || blad "? shows no help"
  czekaj "q, Ctrl-D   koniec (w trakcie meczu po potwierdzeniu)" || blad "the help does not name Ctrl-D"
  klawisze C-d
  czekaj "Przerwac mecz?" || blad "Ctrl-D in the help during a match does not ask"
  klawisze t
  czekaj "status 0" || blad "Ctrl-D and t do not quit"
  czekaj "icanon echo" || blad "the terminal is not restored after Ctrl-D"
  [[ ! -e "$XDG_STATE_HOME/poscig/wyniki" ]] || blad "a match left by Ctrl-D was recorded"
  uruchom "$gra -e -r 79 --bez-zapisu"
  czekaj "latwy" || blad "no level choice"
  klawisze C-d
  czekaj "status 0" || blad "Ctrl-D on the level choice does not quit at once"
}

# A move typed as a digit and Enter, as the dialogue takes it: the Enter
# is the move's, so it neither leaves round 1's capture nor plays again
# over the result (seed 2: 5 is caught at once, three more to the end).
DigitAndEnter() {
  uruchom "$gra -e -r 2 --bez-zapisu"
  czekaj "trudny" || blad "no level choice"
  klawisze 2 5 Enter
  czekaj "Dowolny klawisz: runda 2" || blad "no capture after 5 and Enter"
  klawisze x 5 Enter 5 Enter 5 Enter
  czekaj "n: jeszcze raz" || blad "no result after digits and Enter"
  # Keys act in order: once the history opened by s is there, the last
  # Enter has been read.
  klawisze s
  czekaj "inny klawisz: powrot" || blad "s shows no history"
  klawisze x
  czekaj "n: jeszcze raz" || blad "the Enter after the last move played again"
  ekran | grep -qxF "Przegrales." || blad "the result's verdict is gone"
  # An Enter of its own on the result still plays again.
  klawisze Enter
  czekaj "Ruchy: 0" || blad "Enter on the result does not play again"
}

# At 80x23 (a 24-line terminal under a tmux or screen status line) the
# game plays, title, legend and all.
At80x23() {
  WYS=23 uruchom "$gra -e -r 2 -p --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice at 80x23"
  klawisze 2 0
  czekaj "Czekasz;" || blad "no wait at 80x23"
  calyEkran "a wait with the hint at 80x23" <<'EOF'
                                     POSCIG
                           K: komputer (tu ostatnio)  T: ty  *: podpowiedz
                           +-------+-------+-------+
                           |1      |2      |3      |
                           |   K   |       |       |
                           +-------+-------+-------+
                           |4      |5      |6      |
                           |       |      *|       |
                           +-------+-------+-------+
                           |7      |8      |9      |
                           |       |       |   T   |
                           +-------+-------+-------+
Poziom 2 (trudny), runda 1: uciekasz, komputer goni
Ruchy: 0
Czekasz; komputer sie ruszyl (niewidocznie).
Podpowiedz: wcisnij 5; szansa wygranej 75,00%.





1-9, strzalki, hjklyubn: ruch  .: stoj  0: czekaj  p: podpowiedz  s: wyniki
?: pomoc  q: koniec
EOF
}

# 40x20, the least size: the title and then the legend give way so that
# the board, the status, the messages and the keys all show, and only
# then: the hint's lines fit exactly beside the title.
At40x20() {
  SZER=40 WYS=20 uruchom "$gra -e -r 2 -p --bez-zapisu"
  czekaj "q: koniec" || blad "no level choice at 40x20"
  klawisze 2
  czekaj "100,00%." || blad "no hint at 40x20"
  [[ "$(ekran | head -1)" == "                 POSCIG" ]] || blad "the title gave way where the text fits"
  [[ "$(ekran | sed -n 17p)" == "100,00%." ]] || blad "the hint's last line is not above the keys"
  klawisze 0
  czekaj "Czekasz;" || blad "no wait at 40x20"
  calyEkran "a wait with the hint at 40x20" <<'EOF'
       +-------+-------+-------+
       |1      |2      |3      |
       |   K   |       |       |
       +-------+-------+-------+
       |4      |5      |6      |
       |       |      *|       |
       +-------+-------+-------+
       |7      |8      |9      |
       |       |       |   T   |
       +-------+-------+-------+
Poziom 2 (trudny), runda 1: uciekasz,
komputer goni
Ruchy: 0
Czekasz; komputer sie ruszyl
(niewidocznie).
Podpowiedz: wcisnij 5; szansa wygranej
75,00%.
1-9, strzalki, hjklyubn: ruch  .: stoj
0: czekaj  p: podpowiedz  s: wyniki
?: pomoc  q: koniec
EOF
  tmux -L "$gniazdo" resize-window -t gra -x 40 -y 19
  czekajZawiniete "Terminal ma 40x19; gra potrzebuje co najmniej 40x20." || blad "40x19 is not too small"
  tmux -L "$gniazdo" resize-window -t gra -x 39 -y 20
  czekaj "Terminal ma 39x20;" || blad "39x20 is not too small"
}

# On a terminal too small, q leaves as the request says: at once on the
# level choice; in a match after the question, shown under the request.
QuitOnTooSmallTerminal() {
  SZER=30 WYS=10 uruchom "$gra -e -r 5 --bez-zapisu"
  czekaj "Terminal ma 30x10;" || blad "no request for a bigger terminal"
  klawisze q
  czekaj "status 0" || blad "q on the request does not quit"
  uruchom "$gra -e -r 5"
  czekaj "latwy" || blad "no level choice"
  klawisze 1 .
  czekaj "Ruchy: 1" || blad "no match"
  tmux -L "$gniazdo" resize-window -t gra -x 30 -y 10
  czekaj "Terminal ma 30x10;" || blad "no request for a bigger terminal"
  klawisze q
  czekajZawiniete "wyjdz klawiszem q. Przerwac mecz? Wynik nie zostanie zapisany. (t/n)" ||
    blad "q in a match on a small terminal does not ask"
  klawisze t
  czekaj "status 0" || blad "q and t on a small terminal do not quit"
  [[ ! -e "$XDG_STATE_HOME/poscig/wyniki" ]] || blad "an unfinished match was recorded"
}

# Home and End as terminals send them whatever their description says:
# xterm's inside tmux (ESC [ 1 ~, ESC [ 4 ~) move the help to its top and
# its end, as the keys of the description do.
HomeAndEndAsTildeSequences() {
  uruchom "TERM=xterm $gra -e -r 2 --bez-zapisu"
  czekaj "latwy" || blad "TERM=xterm: no level choice"
  klawisze '?'
  czekaj "POSCIG - klawisze" || blad "? shows no help"
  bajty 1b 5b 34 7e
  czekajZawiniete "pole poza zasiegiem to czekanie" || blad "ESC [ 4 ~ is not End"
  ! ekran | grep -qF "POSCIG - klawisze" || blad "ESC [ 4 ~ leaves the top in sight"
  bajty 1b 5b 31 7e
  czekaj "POSCIG - klawisze" || blad "ESC [ 1 ~ is not Home"
  # Home in a match is the keypad's 7: up-left, from 9 to 5 (seed 2: the
  # computer does not catch the player there).
  klawisze x 1
  czekaj "Ruchy: 0" || blad "no match"
  bajty 1b 5b 31 7e
  czekaj "Ruchy: 1" || blad "ESC [ 1 ~ in a match is no move"
  [[ "$(ekran | sed -n 8p)" == *"|   T   |"*"|"* ]] || blad "ESC [ 1 ~ in a match does not move up-left"
}

# A vt100 has neither PgUp, PgDn, Home nor End: the key line names only
# the arrows and the space, and the space scrolls by a page.
Vt100KeyLine() {
  uruchom "TERM=vt100 $gra -e --bez-zapisu"
  czekaj "latwy" || blad "TERM=vt100: no level choice"
  klawisze '?'
  czekaj "POSCIG - klawisze" || blad "? shows no help"
  ekran | grep -qxF "strzalki, spacja: przewijanie  inny klawisz: powrot" ||
    blad "the vt100's key line names keys it lacks, or not the space"
  klawisze Space
  for _ in $(seq 300); do
    ! ekran | grep -qF "POSCIG - klawisze" && break
    sleep 0.05
  done
  ! ekran | grep -qF "POSCIG - klawisze" || blad "the space does not scroll"
}

# On a terminal with no alternate screen the game's screen is cleared.
Vt100ClearsScreen() {
  uruchom "TERM=vt100 $gra -e --bez-zapisu"
  czekaj "latwy" || blad "TERM=vt100: no level choice"
  klawisze q
  czekaj "status 0" || blad "TERM=vt100: q does not quit"
  ! ekran | grep -qF "POSCIG" || blad "TERM=vt100: the game's screen is left behind"
}

# q during a match asks first; the unfinished match is not recorded.
QuitAsksFirst() {
  uruchom "$gra -e -r 2"
  czekaj "latwy" || blad "no level choice"
  klawisze 1 5 q
  czekaj "Przerwac mecz?" || blad "q does not ask"
  klawisze t
  czekaj "status 0" || blad "q and t do not quit"
  czekaj "icanon echo" || blad "the terminal is not restored after q"
  [[ ! -e "$XDG_STATE_HOME/poscig/wyniki" ]] || blad "an unfinished match was recorded"
}

# 9. No terminal, or one that cannot address the screen: one line, status 1.
TerminalWithoutFullScreen() {
  local term="$1"
  uruchom "TERM=$term $gra -e"
  czekaj "poscig: terminal '$term' nie obsluguje trybu pelnoekranowego" || blad "TERM=$term"
  czekaj "status 1" || blad "TERM=$term: status"
}

NoTermVariable() {
  uruchom "env -u TERM $gra -e"
  czekaj "poscig: tryb pelnoekranowy wymaga terminala: zmienna TERM nie jest ustawiona" || blad "no TERM"
}

# Needs no tmux: standard input and output are no terminal.
NotATerminal() {
  local wynik=0 komunikat
  komunikat="$("$gra" -e </dev/null 2>&1 >/dev/null)" || wynik=$?
  [[ "$komunikat" == "poscig: tryb pelnoekranowy wymaga terminala na standardowym wejsciu i wyjsciu" && $wynik == 1 ]] ||
    blad "no terminal: '$komunikat', status $wynik"
}

# The cases, in the order they run one after another; NAME/ARGUMENT calls
# NAME with ARGUMENT.
przypadki=(LevelChoiceAt80x24 QuitAfterMatch WaitsInARowAndOffTheBoard CaptureOnARefusedEntry WaitsInEnglish RefusedEntryAt80x24 HintInColourAt40x24 NoColour ResultAt40x24
  CaptureInEnglish HelpInEnglishAt40x24 LongerLanguageFits40x24
  EasyByDigits EasyByKeysAfterZ HardByClicks UnrecordedResultShown MasterLevel)
for t in "${terminale[@]}"; do przypadki+=("Keypad/$t"); done
for t in "${terminale[@]}"; do przypadki+=("KeypadCentre/$t"); done
przypadki+=(WaitForAMovingLockIsTold)
przypadki+=(MeaninglessSequences X10MouseReport SequenceCutByPause KeysTypedAheadOfCapture)
for z in 3 7 11 42; do przypadki+=("HintsFollowed/$z"); done
przypadki+=(HistoryScrolls HistoryAt40x24 HistoryDamagedLines HistoryResizeKeepsPlace ReviewAfterMatchUtf8 ReviewInCLocale ReviewAt40x24 ReviewScrolls HistoryReviews LongMatchReviewSampled
  HelpEndsWithTheReviewsLegend HardReviewAt40x24
  SecondTryFromTheReview SecondTryAt40x24
  TooSmallTerminal CtrlSDoesNotFreeze CtrlLRedraws
  EscLeavesHelp IdleSleeps CtrlC CtrlBackslash CtrlBackslashCountsTheWaitingRecord ASecondCtrlCEndsTheLastTry Sigterm Sighup TerminalGoneWithHangupIgnored CtrlD DigitAndEnter At80x23 At40x20
  QuitOnTooSmallTerminal HomeAndEndAsTildeSequences Vt100KeyLine Vt100ClearsScreen QuitAsksFirst
  TerminalWithoutFullScreen/dumb TerminalWithoutFullScreen/nieznany-terminal NoTermVariable
  NotATerminal)

if [[ "${1:-}" == --lista ]]; then
  printf '%s\n' "${przypadki[@]}"
  exit 0
fi
if (($# < 1 || $# > 2)); then
  echo "usage: bash $0 --lista | BUILD_DIR [CASE]" >&2
  exit 2
fi
gra="$(cd "$1" && pwd)/poscig"

# Without a case: every case, each in a process of its own; the failed
# ones named at the end.
if (($# == 1)); then
  nieudane=()
  pominiete=0
  for p in "${przypadki[@]}"; do
    status=0
    bash "$0" "$1" "$p" || status=$?
    if ((status == 77)); then
      pominiete=$((pominiete + 1))
    elif ((status != 0)); then
      nieudane+=("Ekran.$p")
    fi
  done
  echo "${#przypadki[@]} cases, ${#nieudane[@]} failed, $pominiete skipped"
  if ((${#nieudane[@]} > 0)); then
    printf 'failed: %s\n' "${nieudane[@]}" >&2
    exit 1
  fi
  exit 0
fi

znany=0
for p in "${przypadki[@]}"; do [[ "$p" != "$2" ]] || znany=1; done
if ((!znany)); then
  echo "no case $2; bash $0 --lista names them" >&2
  exit 2
fi
przygotuj "$2"
funkcja="${2%%/*}"
if [[ "$2" == */* ]]; then
  "$funkcja" "${2#*/}"
else
  "$funkcja"
fi
werdykt
