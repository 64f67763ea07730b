#!/usr/bin/env bash
# The catalogs: the template is current with the sources, every catalog of
# po/LINGUAS translates every message and passes msgfmt --check, and none
# carries msgcat's "#-#-#" markers (in its header or its translators'
# comments) or obsolete "#~" copies of messages gone from the sources.
#   katalogi.sh SOURCE_DIR
set -euo pipefail
cd "$1"
bash scripts/tlumaczenia --sprawdz
if grep -n -e '#-#-#' -e '^#~' po/poscig.pot po/*.po; then
  echo "FAIL: msgcat markers or obsolete messages in the catalogs" >&2
  exit 1
fi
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
