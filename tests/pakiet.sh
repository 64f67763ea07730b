#!/usr/bin/env bash
# Builds the Debian source and binary packages from a clean copy of the tree,
# fails on any lintian error or warning (with info and pedantic tags shown),
# unpacks the .deb into a temporary root, plays both levels there with a
# scripted input and checks the desktop entry.
#   pakiet.sh SOURCE_DIR
set -euo pipefail
zrodla="$(cd "$1" && pwd)"
# Nothing here may touch the real home: not the build, nor the game.
source "$(dirname "$0")/wspolne/srodowisko.sh"

# A clean copy: the files that git knows of (tracked or new), nothing built.
mkdir "$tmp/poscig"
# A file deleted but not yet committed is still listed: it is left out.
(cd "$zrodla" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' plik; do
    [[ -e "$plik" ]] && printf '%s\0' "$plik"
  done | xargs -0 cp --parents -t "$tmp/poscig")

echo "== dpkg-buildpackage =="
(cd "$tmp/poscig" && timeout 1800 dpkg-buildpackage -us -uc -jauto >"$tmp/budowa.log" 2>&1) || {
  tail -n 80 "$tmp/budowa.log"
  blad "dpkg-buildpackage failed"
}
# With DEB_BUILD_OPTIONS=nocheck (the test command, which has just run the
# same tests on the same sources) the package's build skips them.
if [[ " ${DEB_BUILD_OPTIONS:-} " != *" nocheck "* ]]; then
  grep -q '100% tests passed' "$tmp/budowa.log" || blad "the package build did not run the tests"
fi
wersja="$(dpkg-parsechangelog -l "$tmp/poscig/debian/changelog" -S Version)"
deb="$tmp/poscig_${wersja}_$(dpkg --print-architecture).deb"
zmiany="$tmp/poscig_${wersja}_$(dpkg --print-architecture).changes"
for plik in "$deb" "$zmiany" "$tmp/poscig_${wersja}.dsc" "$tmp/poscig_${wersja}.tar.xz"; do
  [[ -f "$plik" ]] || blad "$(basename "$plik") was not built"
done

echo "== lintian -I --pedantic =="
lintian -I --pedantic --allow-root "$zmiany" >"$tmp/lintian.log" 2>&1 || true
cat "$tmp/lintian.log"
if grep -E '^[EW]: ' "$tmp/lintian.log"; then
  blad "lintian reports errors or warnings"
fi

echo "== the installed game =="
korzen="$tmp/korzen"
dpkg-deb -x "$deb" "$korzen"
for plik in usr/games/poscig usr/share/man/man6/poscig.6.gz usr/share/doc/poscig/readme.txt \
  usr/share/doc/poscig/copyright usr/share/doc/poscig/changelog.gz \
  usr/share/man/pl/man6/poscig.6.gz usr/share/locale/en/LC_MESSAGES/poscig.mo \
  usr/share/applications/poscig.desktop usr/share/icons/hicolor/scalable/apps/poscig.svg \
  usr/share/metainfo/org.example.poscig.metainfo.xml usr/share/bash-completion/completions/poscig; do
  [[ -f "$korzen/$plik" ]] || blad "$plik is not in the package"
done
# The list of changes, compressed once it outgrows 4 KiB.
[[ -f "$korzen/usr/share/doc/poscig/NEWS" || -f "$korzen/usr/share/doc/poscig/NEWS.gz" ]] ||
  blad "NEWS is not in the package"

# Both levels, replayed from seed 1: a win at the easy level, then a loss at
# the hard one, each recorded in the history.
wejscie="1$(printf '\n5%.0s' {1..10})
2$(printf '\n5%.0s' {1..3})
0"
wyjscie="$(printf '%s\n' "$wejscie" | timeout 10 "$korzen/usr/games/poscig" --ziarno 1)" ||
  blad "the game ended with status $?"
[[ "$(grep -c '^Zostales zlapany po' <<<"$wyjscie")" == 2 ]] || blad "not two whole matches: $wyjscie"
grep -qx 'Wygrales.' <<<"$wyjscie" || blad "no win at the easy level"
grep -qx 'Przegrales.' <<<"$wyjscie" || blad "no loss at the hard level"
[[ "$(grep -c '^v2 [^ ]* [12] [0-9]* [0-9]* [0-9][0-9]*$' "$HOME/.local/state/poscig/wyniki")" == 2 ]] || blad "the matches were not recorded with their courses"
"$korzen/usr/games/poscig" --wyniki | grep -qx '  mecze: 1' || blad "--wyniki"
"$korzen/usr/games/poscig" --przeglad-meczu 1 | grep -q '^Przeglad meczu' || blad "--przeglad-meczu"

echo "== desktop entry =="
wpis="$korzen/usr/share/applications/poscig.desktop"
desktop-file-validate "$wpis" || blad "desktop-file-validate"
grep -qx 'Terminal=true' "$wpis" || blad "not a terminal program"
grep -qx 'Exec=poscig --ekran' "$wpis" || blad "Exec"
grep -qx 'Icon=poscig' "$wpis" || blad "Icon"
grep -qx 'Categories=Game;BoardGame;' "$wpis" || blad "Categories"
for klucz in Name Comment; do
  grep -q "^$klucz=" "$wpis" && grep -q "^$klucz\[pl\]=" "$wpis" || blad "$klucz in English and Polish"
done
echo "package: ok"
