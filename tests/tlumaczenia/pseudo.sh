#!/usr/bin/env bash
# Makes the pseudo-translation "xx" from the template: every message wrapped
# in {{ and }}, so that a text that reaches the player unwrapped is one
# that does not go through the catalog. The decimal separator keeps its
# comma, since it is a character, not a text.
#   pseudo.sh TEMPLATE OUTPUT.mo
set -euo pipefail
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
LC_ALL=C msgen "$1" |
  sed -e 's/charset=CHARSET/charset=ASCII/' \
    -e 's/^"PO-Revision-Date: .*"$/"PO-Revision-Date: 2026-12-15 00:00+0000\\n"/' \
    -e 's/^"Last-Translator: .*"$/"Last-Translator: the poscig tests\\n"/' \
    -e 's/^"Language-Team: .*"$/"Language-Team: none\\n"/' \
    -e 's/nplurals=INTEGER; plural=EXPRESSION;/nplurals=2; plural=(n != 1);/' \
    -e 's/^"Language: \\n"$/"Language: xx\\n"/' >"$tmp/xx.po"
LC_ALL=C msgfilter --keep-header -i "$tmp/xx.po" -o "$tmp/owiniete.po" sed -e '1s/^/{{/' -e '$s/$/}}/'
sed -i 's/^msgstr "{{,}}"$/msgstr ","/' "$tmp/owiniete.po"
mkdir -p "$(dirname "$2")"
LC_ALL=C msgfmt --check -o "$2" "$tmp/owiniete.po"
