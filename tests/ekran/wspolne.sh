# shellcheck shell=bash
# The full-screen tests' terminal: a tmux server of the case's own on a
# socket in the case's own temporary directory, keys, clicks and bytes sent
# to it, its screen read and waited for, failures counted and named. Sourced
# by ekran.sh; every case runs in a process of its own, so that cases run at
# once share no socket, home or history.

# The case's own temporary directory, HOME, XDG_* and tmux socket
# directory, all removed at exit with the server; the C locale, no colour.
przygotuj() {
  przypadek="$1"
  tmp="$(mktemp -d "${TMPDIR:-/tmp}/poscig-ekran.XXXXXXXX")"
  gniazdo=""
  numer=0
  bledy=0
  podany=""
  trap zakoncz EXIT
  mkdir -p "$tmp/dom" "$tmp/tmux"
  mkdir -m 700 "$tmp/run"
  export HOME="$tmp/dom" XDG_STATE_HOME="$tmp/stan" XDG_CONFIG_HOME="$tmp/konfiguracja" \
    XDG_DATA_HOME="$tmp/dane" XDG_CACHE_HOME="$tmp/podreczne" XDG_RUNTIME_DIR="$tmp/run" \
    TMUX_TMPDIR="$tmp/tmux" NO_COLOR=1 LC_ALL=C
  unset LANGUAGE TMUX
}

# At exit: the server and the directory go; a case stopped by an error on
# its way still says which it was.
zakoncz() {
  local status=$?
  if [[ -z "$podany" && $status != 0 && $status != 77 ]]; then
    echo "FAIL Ekran.$przypadek: stopped with status $status" >&2
  fi
  [[ -z "$gniazdo" ]] || tmux -L "$gniazdo" kill-server 2>/dev/null || true
  rm -rf "$tmp"
}

# The case's verdict once it has run: 1 if any check failed.
werdykt() {
  podany=1
  if ((bledy > 0)); then
    echo "Ekran.$przypadek: $bledy failure(s)" >&2
    exit 1
  fi
  echo "Ekran.$przypadek: passed"
}

# Skips the case (status 77) for what it needs and this machine lacks.
pomin() {
  podany=1
  echo "Ekran.$przypadek: skipped: $*" >&2
  exit 77
}

blad() {
  echo "FAIL Ekran.$przypadek: $*" >&2
  echo "--- screen:" >&2
  ekran >&2 || true
  bledy=$((bledy + 1))
}

ekran() {
  [[ -n "$gniazdo" ]] || return 1
  tmux -L "$gniazdo" capture-pane -t gra -p
}

# Starts the game in a fresh terminal of SZER x WYS (80x24 unless set); the
# shell around it reports its status and the terminal's modes once it ends.
uruchom() {
  command -v tmux >/dev/null || pomin "tmux is missing"
  [[ -z "$gniazdo" ]] || tmux -L "$gniazdo" kill-server 2>/dev/null || true
  numer=$((numer + 1))
  gniazdo="gra-$numer"
  tmux -L "$gniazdo" -f /dev/null new-session -d -s gra -x "${SZER:-80}" -y "${WYS:-24}" \
    "bash -c 'trap : INT QUIT; $*; echo \"status \$?\"; stty -a | grep -o -- \"-\\?icanon\\|-\\?echo \\|-\\?ixon\" | tr \"\\n\" \" \"; echo; sleep 60'"
  tmux -L "$gniazdo" set-option -t gra status off >/dev/null
}

# The process id of the game in the terminal.
pidGry() { pgrep -x -P "$(tmux -L "$gniazdo" display-message -p -t gra '#{pane_pid}')" poscig; }

# Waits for a text on the screen, up to 15 s: only a game that never shows
# it takes that long, even on a slow and busy machine.
czekaj() {
  for _ in $(seq 300); do
    if ekran | grep -qF -- "$1"; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# The same for a text that the screen may wrap at any of its spaces: the
# rows are read as one line, without their indentation.
czekajZawiniete() {
  for _ in $(seq 300); do
    if ekran | sed 's/^ *//' | tr '\n' ' ' | grep -qF -- "$1"; then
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

# Text sent as it is, without key names.
napisz() { tmux -L "$gniazdo" send-keys -t gra -l "$1"; }

# A click of the left button at column x, row y (from 0), as an xterm sends it.
klik() {
  local x=$(($1 + 33)) y=$(($2 + 33))
  local xy
  xy="$(printf '%b%b' "\\$(printf '%03o' $x)" "\\$(printf '%03o' $y)")"
  tmux -L "$gniazdo" send-keys -t gra -l "$(printf '\033[M ')$xy"
  tmux -L "$gniazdo" send-keys -t gra -l "$(printf '\033[M#')$xy"
  sleep 0.05
}

# Bytes as a terminal sends them, in hex.
bajty() { tmux -L "$gniazdo" send-keys -t gra -H "$@"; }

# The whole screen against the one expected (on standard input), once it
# has been drawn whole (up to 15 s).
calyEkran() {
  local opis="$1" oczekiwany jest
  oczekiwany="$(cat)"
  for _ in $(seq 300); do
    jest="$(ekran)"
    [[ "$jest" != "$oczekiwany" ]] || break
    sleep 0.05
  done
  if [[ "$jest" != "$oczekiwany" ]]; then
    blad "$opis: the screen differs"
    diff <(echo "$oczekiwany") <(echo "$jest") >&2 || true
  fi
}

# Waits until the screen is no longer the given one (after a key), up to
# the given number of tenths of a second (15 s unless set).
poZmianie() {
  for _ in $(seq "${2:-150}"); do
    [[ "$(ekran)" == "$1" ]] || return 0
    sleep 0.1
  done
  return 1
}
