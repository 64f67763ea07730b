#!/usr/bin/env bash
# Installs the game into a temporary root and builds its Debian package,
# unpacks that into a fresh root, and runs each installed game with input 0.
# Also checks that the man page renders without warnings.
#   instalacja.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
zrodla="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

blad() {
  echo "FAIL: $*" >&2
  exit 1
}

# The installed game answers 0 at the menu and ends with status 0.
sprawdzGre() {
  local gra="$1" wyjscie
  [[ -x "$gra" ]] || blad "$gra is missing"
  wyjscie="$(printf '0\n' | timeout 5 "$gra")" || blad "$gra ended with status $?"
  [[ "$(printf '%s\n' "$wyjscie" | tail -n 1)" == "Takiego poziomu chyba nie ma." ]] ||
    blad "$gra wrote: $wyjscie"
}

sprawdzPliki() {
  local korzen="$1"
  for plik in usr/games/poscig usr/share/doc/poscig/readme.txt usr/share/man/man6/poscig.6; do
    [[ -f "$korzen/$plik" ]] || blad "$plik is not installed"
  done
  cmp "$zrodla/readme.txt" "$korzen/usr/share/doc/poscig/readme.txt" || blad "readme.txt differs"
  sprawdzGre "$korzen/usr/games/poscig"
}

DESTDIR="$tmp/instalacja" cmake --install "$build" --prefix /usr >/dev/null
sprawdzPliki "$tmp/instalacja"

(cd "$tmp" && cpack --config "$build/CPackConfig.cmake" -B "$tmp/pakiet" >/dev/null)
deb="$(ls "$tmp"/pakiet/poscig_*.deb)"
[[ "$(dpkg-deb --field "$deb" Package)" == poscig ]] || blad "package name"
[[ "$(dpkg-deb --field "$deb" Section)" == games ]] || blad "section"
[[ -n "$(dpkg-deb --field "$deb" Version)" ]] || blad "no version"
[[ -n "$(dpkg-deb --field "$deb" Maintainer)" ]] || blad "no maintainer"
dpkg-deb --field "$deb" Depends | grep -q libc6 || blad "dependencies were not generated"
dpkg-deb -x "$deb" "$tmp/pakiet/korzen"
sprawdzPliki "$tmp/pakiet/korzen"

strona="$zrodla/doc/poscig.6"
ostrzezenia="$(groff -ww -man -Tutf8 -z "$strona" 2>&1)"
[[ -z "$ostrzezenia" ]] || blad "groff: $ostrzezenia"
mandoc -T lint "$strona" || blad "mandoc found faults in the man page"
echo "installation, package and man page: ok"
