#!/usr/bin/env bash
# tamlet in a shell pipeline, without a terminal: a merge read from standard
# input and written to standard output, and a reader that stops early ends
# the run quietly with the status of a program ended by SIGPIPE (141).
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$BUILD/tamlet"
cd "$TMX_DRIVE"

# expect WHAT EXPECTED ACTUAL
expect() { [ "$2" = "$3" ] || tmx_fail "$1: expected [$2], got [$3]"; }

printf 'To: ****************, #####\r\n' >label.txt
for i in $(seq 1 20000); do printf 'Name %d,%d\r\n' "$i" "$i"; done >addresses.csv

# The README's pipeline: one pass of the template per record.
out=$(printf 'Smith,42\r\n' | "$BUILD/tamlet" -d - -t label.txt -s UseDelimitedFile=TRUE -o - 2>"$TMX_DIR/err")
expect "stdin to stdout" "To: Smith           ,    42" "$(tr -d '\r' <<<"$out")"
expect "stdin to stdout says" "" "$(cat "$TMX_DIR/err")"

# A reader that takes 100 bytes of a long output and goes.
for job in "-d label.txt -t addresses.csv -o -"; do
  # shellcheck disable=SC2086
  "$BUILD/tamlet" $job 2>"$TMX_DIR/err" | head -c 100 >/dev/null
  status=${PIPESTATUS[0]}
  expect "tamlet $job | head -c 100: status" 141 "$status"
  expect "tamlet $job | head -c 100: message" "" "$(cat "$TMX_DIR/err")"
done
expect "files left" "addresses.csv label.txt" "$(ls "$TMX_DRIVE" | tr '\n' ' ' | sed 's/ $//')"
echo "PASS"
