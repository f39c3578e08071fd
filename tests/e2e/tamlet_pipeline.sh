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
merge=(-d - -t label.txt -s UseDelimitedFile=TRUE -s RepeatTemplate=TRUE -o -)
out=$(printf 'Smith,42\r\nJones,7\r\n' | "$BUILD/tamlet" "${merge[@]}" 2>"$TMX_DIR/err")
expect "stdin to stdout" $'To: Smith           ,    42\nTo: Jones           ,     7' "$(tr -d '\r' <<<"$out")"
expect "stdin to stdout says" "" "$(cat "$TMX_DIR/err")"

# Strict: the record that does not fit is named, and nothing is written.
out=$(printf 'Smith,42\r\nJones,7,x\r\n' | "$BUILD/tamlet" --strict "${merge[@]}" 2>"$TMX_DIR/err")
status=$?
expect "strict status" 2 "$status"
expect "strict output" "" "$out"
expect "strict report" "tamlet: -:2: the record has 3 fields; a pass takes 2" "$(head -1 "$TMX_DIR/err")"

# Other pipes are read once too, and kept for the merge: the shell's <(...)
# for template and data, and a FIFO.
out=$("$BUILD/tamlet" --strict -t <(cat label.txt) -d <(printf 'Smith,42\r\n') -s UseDelimitedFile=TRUE \
  -o - 2>"$TMX_DIR/err")
expect "strict <(...)" "To: Smith           ,    42" "$(tr -d '\r' <<<"$out")"
expect "strict <(...) says" "" "$(cat "$TMX_DIR/err")"
mkfifo "$TMX_DIR/fifo"
printf 'Jones,7\r\n' >"$TMX_DIR/fifo" &
out=$(timeout 10 "$BUILD/tamlet" --strict -t label.txt -d "$TMX_DIR/fifo" -s UseDelimitedFile=TRUE -o - 2>"$TMX_DIR/err")
expect "strict FIFO status" 0 "$?"
expect "strict FIFO" "To: Jones           ,     7" "$(tr -d '\r' <<<"$out")"
wait

# A reader that takes 100 bytes of a long output and goes: the README's
# merge of the whole file, and one from a long template.
"$BUILD/tamlet" -d addresses.csv -t label.txt -s UseDelimitedFile=TRUE -s RepeatTemplate=TRUE -o - \
  2>"$TMX_DIR/err" | head -c 100 >"$TMX_DIR/head"
status=${PIPESTATUS[0]}
expect "README merge | head -c 100: status" 141 "$status"
expect "README merge | head -c 100: message" "" "$(cat "$TMX_DIR/err")"
expect "README merge | head -c 100: first label" "To: Name 1          ,     1" "$(head -1 "$TMX_DIR/head" | tr -d '\r')"
"$BUILD/tamlet" -d label.txt -t addresses.csv -o - 2>"$TMX_DIR/err" | head -c 100 >/dev/null
status=${PIPESTATUS[0]}
expect "tamlet | head -c 100: status" 141 "$status"
expect "tamlet | head -c 100: message" "" "$(cat "$TMX_DIR/err")"
expect "files left" "addresses.csv label.txt" "$(ls "$TMX_DRIVE" | tr '\n' ' ' | sed 's/ $//')"
echo "PASS"
