#!/usr/bin/env bash
# The options of the three programs, run without a terminal: --version and
# --help answer and touch nothing, an unknown option ends with 2, help that
# cannot be written ends with 101, and the installer names drive C: when the
# drives are not mapped. Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$BUILD/tamlet" "$BUILD/kora-install" "$BUILD/tamlet-helpc"
cd "$TMX_DRIVE"

# expect WHAT EXPECTED ACTUAL
expect() { [ "$2" = "$3" ] || tmx_fail "$1: expected [$2], got [$3]"; }

version=$(sed -n 's/^project(tamlet VERSION \([0-9.]*\).*/\1/p' "$SOURCE/CMakeLists.txt")
for program in tamlet tamlet-helpc; do
  expect "$program --version" "$program $version" "$("$BUILD/$program" --version </dev/null)"
done
expect "kora-install --version" "kora-install 2.10" "$("$BUILD/kora-install" --version </dev/null)"

for option in --help -h '/?'; do
  out=$("$BUILD/kora-install" "$option" </dev/null 2>"$TMX_DIR/err"); code=$?
  expect "kora-install $option exit code" 0 "$code"
  [[ $out == "usage: kora-install"* ]] || tmx_fail "kora-install $option printed: $out"
  grep -q "DOS_DRIVES" <<<"$out" || tmx_fail "the usage does not explain DOS_DRIVES"
  expect "kora-install $option on standard error" "" "$(cat "$TMX_DIR/err")"
done

for program in tamlet kora-install; do
  "$BUILD/$program" -z </dev/null >/dev/null 2>"$TMX_DIR/err"; code=$?
  expect "$program -z exit code" 2 "$code"
  expect "$program -z message" "$program: unknown option '-z'" "$(head -1 "$TMX_DIR/err")"
done
# The installer takes no arguments: every other word, before or after --,
# is refused and nothing starts; -- alone ends the options (and then there is
# no terminal here).
refused() {
  local expected=$1; shift
  "$BUILD/kora-install" "$@" </dev/null >/dev/null 2>"$TMX_DIR/err"; code=$?
  expect "kora-install $* exit code" 2 "$code"
  expect "kora-install $* message" "$expected" "$(head -1 "$TMX_DIR/err")"
}
refused "kora-install: unexpected argument 'A:' (it takes none)" 'A:'
refused "kora-install: unexpected argument '--help' (it takes none)" -- --help
"$BUILD/kora-install" -- </dev/null >/dev/null 2>"$TMX_DIR/err"; code=$?
expect "kora-install -- exit code" 1 "$code"
grep -qF "needs a terminal" "$TMX_DIR/err" || tmx_fail "kora-install --: $(cat "$TMX_DIR/err")"
expect "files left by the options" "" "$(ls -A "$TMX_DRIVE")"

# A full disk under standard output, as a scratch device node.
if mknod "$TMX_DIR/full" c 1 7 2>/dev/null; then
  for command in "tamlet /?" "kora-install --help"; do
    read -r program option <<<"$command"
    "$BUILD/$program" "$option" >"$TMX_DIR/full" 2>"$TMX_DIR/err" </dev/null; code=$?
    expect "$command on a full disk" 101 "$code"
    expect "$command on a full disk says" "$program: Runtime error 101: disk write error" \
      "$(cat "$TMX_DIR/err")"
  done
fi

# Unmapped, drive C: is the host's root: said before anything is drawn (here
# there is no terminal, so nothing is, and nothing is read or written).
err=$(env -u DOS_DRIVES "$BUILD/kora-install" </dev/null 2>&1 >/dev/null); code=$?
expect "kora-install without a terminal" 1 "$code"
grep -qF "drive C: is the host's root directory /" <<<"$err" || tmx_fail "no drive notice: $err"
grep -qF 'DOS_DRIVES="C=$HOME/dos;A=$PWD"' <<<"$err" || tmx_fail "no drive map advice: $err"
err=$("$BUILD/kora-install" </dev/null 2>&1 >/dev/null)
grep -qF "host's root" <<<"$err" && tmx_fail "a notice although the drives are mapped: $err"
echo "PASS"
