#!/usr/bin/env bash
# Installs the game into a temporary root and runs the installed game with
# input 0; checks that every file lands in its place, that software centres
# and bash-completion read what is theirs, and that the man pages (English,
# and Polish under pl/) render without warnings.
#   instalacja.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
zrodla="$2"
source "$(dirname "$0")/wspolne/srodowisko.sh"

korzen="$tmp/instalacja"
DESTDIR="$korzen" cmake --install "$build" --prefix /usr >/dev/null
for plik in usr/games/poscig usr/share/doc/poscig/readme.txt usr/share/doc/poscig/NEWS \
  usr/share/man/man6/poscig.6 \
  usr/share/man/pl/man6/poscig.6 usr/share/locale/en/LC_MESSAGES/poscig.mo \
  usr/share/applications/poscig.desktop usr/share/icons/hicolor/scalable/apps/poscig.svg \
  usr/share/metainfo/org.example.poscig.metainfo.xml usr/share/bash-completion/completions/poscig; do
  [[ -f "$korzen/$plik" ]] || blad "$plik is not installed"
done
cmp "$zrodla/readme.txt" "$korzen/usr/share/doc/poscig/readme.txt" || blad "readme.txt differs"
cmp "$zrodla/NEWS" "$korzen/usr/share/doc/poscig/NEWS" || blad "NEWS differs"

# Software centres read the installed tree: the metainfo and the desktop
# entry that it launches, without a note.
raport="$(appstreamcli validate-tree --no-net --pedantic "$korzen" 2>&1)" || blad "validate-tree: $raport"
! grep -E '^[EWIP]: ' <<<"$raport" || blad "appstreamcli validate-tree has notes on the installed tree"
# bash-completion finds the completion where it is installed, by the name of
# the command.
XDG_DATA_DIRS="$korzen/usr/share" bash -c 'source /usr/share/bash-completion/bash_completion &&
  __load_completion poscig && complete -p poscig' | grep -q -- '-F _poscig poscig' ||
  blad "bash-completion does not load the installed completion of poscig"

gra="$korzen/usr/games/poscig"
wyjscie="$(printf '0\n' | timeout 5 "$gra")" || blad "$gra ended with status $?"
[[ "$(printf '%s\n' "$wyjscie" | tail -n 1)" == "Takiego poziomu chyba nie ma." ]] ||
  blad "$gra wrote: $wyjscie"

for strona in "$zrodla/doc/poscig.6" "$zrodla/doc/pl/poscig.6"; do
  ostrzezenia="$(groff -ww -man -Tutf8 -z "$strona" 2>&1)"
  [[ -z "$ostrzezenia" ]] || blad "groff: $strona: $ostrzezenia"
  mandoc -T lint "$strona" || blad "mandoc found faults in $strona"
done
echo "installation and man pages: ok"
