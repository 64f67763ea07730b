# Sourced by the shell tests: a temporary directory `tmp`, removed at exit,
# that also holds the home, so that nothing touches the real one; and `blad`,
# which fails the test with its message.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp/dom"
unset XDG_STATE_HOME LANGUAGE
export LC_ALL=C

blad() {
  echo "FAIL: $*" >&2
  exit 1
}
