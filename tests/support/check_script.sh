# check_script.sh — sourced by the shell checks of tests/export and tests/scripting once they have set
# program and root: a private working folder, also HOME, removed at exit and made the current folder; the
# program's environment; and fail, which counts a failure and says it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export NODARIUM_HOME="$root/resources" HOME="$work" TZ=UTC LC_ALL=C
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
