#!/usr/bin/env bash
# The catalogs: the template is current with the sources, and every catalog
# of po/LINGUAS translates every message and passes msgfmt --check.
#   katalogi.sh SOURCE_DIR
set -euo pipefail
cd "$1"
bash scripts/tlumaczenia --sprawdz
while read -r jezyk; do
  [[ -n "$jezyk" && "$jezyk" != \#* ]] || continue
  statystyka="$(LC_ALL=C msgfmt --check --statistics -o /dev/null "po/$jezyk.po" 2>&1)"
  echo "po/$jezyk.po: $statystyka"
  if [[ "$statystyka" == *untranslated* || "$statystyka" == *fuzzy* ]]; then
    echo "FAIL: po/$jezyk.po is not wholly translated" >&2
    exit 1
  fi
  LC_ALL=C msgcmp "po/$jezyk.po" po/poscig.pot || {
    echo "FAIL: po/$jezyk.po does not hold the template's messages" >&2
    exit 1
  }
done <po/LINGUAS
