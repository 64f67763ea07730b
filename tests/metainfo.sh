#!/usr/bin/env bash
# The game's AppStream metainfo, as software centres read it: appstreamcli
# finds no error, warning, info or pedantic note in it; its releases are
# the versions and dates of debian/changelog; the desktop entry it launches
# is the one installed; each screenshot is a picture of the tree
# (docs/obrazy/, made by scripts/zrzuty) of the size that it states.
#   metainfo.sh SOURCE_DIR
set -euo pipefail
zrodla="$1"
source "$(dirname "$0")/wspolne/srodowisko.sh"
plik="$zrodla/data/org.example.poscig.metainfo.xml"
command -v appstreamcli >/dev/null || blad "no appstreamcli: install the Debian package appstream"

raport="$(appstreamcli validate --no-net --pedantic --explain "$plik" 2>&1)" ||
  blad "appstreamcli validate failed: $raport"
if grep -E '^[EWIP]: ' <<<"$raport"; then
  blad "appstreamcli validate has notes on $plik: $raport"
fi

# The releases, newest first, as "VERSION DATE" lines.
wydania="$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$plik")"
dziennik="$(dpkg-parsechangelog -l "$zrodla/debian/changelog" --count 1000 --format rfc822 |
  sed -n -e 's/^Version: //p' -e 's/^Date: //p' | paste - - | while IFS=$'\t' read -r wersja data; do
    echo "$wersja $(date -u -d "$data" +%F)"
  done)"
[[ -n "$dziennik" && "$wydania" == "$dziennik" ]] ||
  blad "the releases are:
$wydania
and debian/changelog's:
$dziennik"

grep -q '<launchable type="desktop-id">poscig.desktop</launchable>' "$plik" || blad "launchable"
[[ -f "$zrodla/data/poscig.desktop" ]] || blad "no data/poscig.desktop to launch"

# A PNG's width and height from its header; nothing for another file.
rozmiarPng() {
  [[ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] || return 0
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3])) $(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# Each screenshot: its file in docs/obrazy/ and the size that the PNG has.
liczba=0
while read -r szerokosc wysokosc nazwa; do
  obraz="$zrodla/docs/obrazy/$nazwa"
  [[ -f "$obraz" ]] || blad "the screenshot $nazwa is not in docs/obrazy/"
  rozmiar="$(rozmiarPng "$obraz")"
  [[ "$rozmiar" == "$szerokosc $wysokosc" ]] ||
    blad "$nazwa is ${rozmiar:-no PNG}, the metainfo says $szerokosc $wysokosc"
  liczba=$((liczba + 1))
done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">https://[^<]*/obrazy/\([^<]*\)</image>.*|\1 \2 \3|p' "$plik")
((liczba == 2)) || blad "$liczba screenshots, not the full screen's and the page's"
echo "metainfo: ok"
