#!/usr/bin/env bash
# Makes the pseudo-translation "xx" from the template: every message wrapped
# in {{ and }}, so that a text that reaches the player unwrapped is one
# that does not go through the catalog. The decimal separator keeps its
# comma, since it is a character, not a text. With "dluzsze", every message
# is also made about 40 % longer (a "~" after every two letters), as a
# wordier language would: the full screen must still fit it.
#   pseudo.sh TEMPLATE OUTPUT.mo [dluzsze]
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
dluzsze=(-e '')
if [[ "${3:-}" == dluzsze ]]; then
  # "%lld" keeps its letters together; the other formats survive as they are.
  dluzsze=(-E -e 's/([A-Za-z])([A-Za-z])/\1\2~/g' -e 's/%ll~d/%lld/g')
fi
LC_ALL=C msgfilter --keep-header -i "$tmp/xx.po" -o "$tmp/dluzsze.po" sed "${dluzsze[@]}"
LC_ALL=C msgfilter --keep-header -i "$tmp/dluzsze.po" -o "$tmp/owiniete.po" \
  sed -e '1s/^/{{/' -e '$s/$/}}/'
sed -i 's/^msgstr "{{,}}"$/msgstr ","/' "$tmp/owiniete.po"
mkdir -p "$(dirname "$2")"
LC_ALL=C msgfmt --check -o "$2" "$tmp/owiniete.po"
