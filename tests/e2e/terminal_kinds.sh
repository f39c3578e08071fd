#!/usr/bin/env bash
# Terminals of every kind: an unknown terminal type is named with its fix;
# on eight-colour types (xterm, screen, linux) every colour stays visible;
# a runtime error on a type without an alternate screen (linux, vt100)
# leaves the screen empty; NO_COLOR draws without colour but keeps the
# highlight and hot letters; a locale that is not UTF-8 gets the terminal's
# line-drawing set, no UTF-8.
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$TAMLET" "$INSTALL"

tmx_program_dir "INIVersion=1.00" "[OPTIONS]"
ESC=$'\e'

# An unknown TERM: its name and the fix, not "needs a terminal"; exit 1.
unknown=xterm-kitty
infocmp "$unknown" >/dev/null 2>&1 && unknown=xterm-no-such-type
for program in "$TAMLET" "$INSTALL"; do
  tmx_start unknown 80 25 "'$program'" "TERM=$unknown"
  [ "$(tmx_exit_code unknown)" = 1 ] || tmx_fail "$program with TERM=$unknown: exit code" unknown
  tmx_expect unknown "TERM=$unknown is not known on this system"
  tmx_expect unknown "TERM=xterm-256color"
  tmx_capture unknown | grep -qF "needs a terminal" && tmx_fail "still says it needs a terminal" unknown
  tmx_kill unknown
done

# Eight colours: dark grey is light grey, dimmed where the type can (never
# bold black), and no colour is drawn on itself (the blue menu frame was
# light blue on blue).
for type in xterm screen linux; do
  tmx_start "c$type" 80 25 "'$TAMLET'" "TERM=$type" 'TAMLET=C:\PROG'
  tmx_wait "c$type" "Create Tamlet File" || tmx_fail "TERM=$type: no menu" "c$type"
  screen=$(tmx_capture_e "c$type")
  backdrop=$(sed -n 3p <<<"$screen")
  [[ $backdrop == *Tamlet* && $backdrop != *"$ESC[30m"* && $backdrop != *"$ESC[1m"* ]] ||
    tmx_fail "TERM=$type: the backdrop is not dimmed grey: $(printf %q "$backdrop")" "c$type"
  grep -qF "$ESC[34m$ESC[44m" <<<"$screen" && tmx_fail "TERM=$type: blue on blue" "c$type"
  # The highlighted entry's hot letter in its own colour.
  [[ $(sed -n 6p <<<"$screen") == *"$ESC[37mC$ESC[33mreate"* ]] ||
    tmx_fail "TERM=$type: the hot letter of the highlighted entry" "c$type"
  tmx_kill "c$type"
done

# A terminal without an alternate screen keeps what was drawn: a runtime
# error (the activity log in a missing directory) must leave the screen
# empty, its message alone at the bottom, not amid the windows.
printf 'Dear ****\r\n' >"$prog/FORM.TXT"
printf 'Ann\r\n' >"$prog/DATA.TXT"
printf '%s\r\n' 'BackgroundName=C:\PROG\FORM.TXT' 'InputName=C:\PROG\DATA.TXT' \
  'OutputName=C:\PROG\OUT.TXT' >"$prog/JOB.TML"
cp "$prog/TAMLET.INI" "$TMX_DIR/TAMLET.INI"
printf '%s\r\n' 'LogFileName=C:\NODIR\TAMLET.LOG' 'UseActivityLog=TRUE' >>"$prog/TAMLET.INI"
for type in linux vt100; do
  tmx_start "e$type" 80 25 "'$TAMLET'" "TERM=$type" 'TAMLET=C:\PROG'
  tmx_wait "e$type" "Open Tamlet File" || tmx_fail "TERM=$type: no menu" "e$type"
  tmx_keys "e$type" o
  tmx_wait "e$type" " File Open " || tmx_fail "TERM=$type: no file dialog" "e$type"
  tmx_type "e$type" job
  tmx_keys "e$type" Enter
  tmx_wait "e$type" " Tamlet File Settings " || tmx_fail "TERM=$type: no job settings" "e$type"
  tmx_keys "e$type" M-r
  tmx_wait "e$type" "Save changes to the file" || tmx_fail "TERM=$type: no save question" "e$type"
  tmx_keys "e$type" n
  [ "$(tmx_exit_code "e$type")" = 3 ] || tmx_fail "TERM=$type: exit code" "e$type"
  tmx_expect "e$type" "tamlet: Runtime error 3: "
  tmx_capture "e$type" | grep -qF "Tamlet  Tamlet" && tmx_fail "TERM=$type: the windows stayed" "e$type"
  tmx_kill "e$type"
done
cp "$TMX_DIR/TAMLET.INI" "$prog/TAMLET.INI"

# NO_COLOR: not one colour, the highlighted entry reverse, hot letters underlined.
tmx_start mono 80 25 "'$TAMLET'" TERM=xterm-256color NO_COLOR=1 'TAMLET=C:\PROG'
tmx_wait mono "Create Tamlet File" || tmx_fail "NO_COLOR: no menu" mono
screen=$(tmx_capture_e mono)
grep -qE "$ESC\\[(3|4|9|10)[0-7]m" <<<"$screen" && tmx_fail "NO_COLOR: colours sent" mono
# An SGR sequence that turns on attribute $1 (among others).
sgr() { echo "$ESC\\[([0-9]*;)*$1(;[0-9]*)*m"; }
sed -n 6p <<<"$screen" | grep -qE "$(sgr 7).*$(sgr 4)C.*reate" ||
  tmx_fail "NO_COLOR: the highlight is not reverse with its hot letter underlined" mono
sed -n 8p <<<"$screen" | grep -qE "$(sgr 4)O$ESC" || tmx_fail "NO_COLOR: hot letters not underlined" mono
tmx_kill mono

# LANG=C: what is sent holds no UTF-8; frames come from the line-drawing set.
tmx_start plain 80 25 "sleep 0.5; '$TAMLET'" LANG=C LC_ALL=C 'TAMLET=C:\PROG'
tmx pipe-pane -t plain -o "cat >'$TMX_DIR/sent'"
tmx_wait plain "Create Tamlet File" || tmx_fail "LANG=C: no menu" plain
# tmux marks cells of the line-drawing set with a shift-out (^N) in -e.
[[ $(tmx_capture_e plain | sed -n 1p) == *$'\x0e'lqqqq* ]] || tmx_fail "LANG=C: no line-drawn frame" plain
LC_ALL=C grep -q $'[\x80-\xff]' "$TMX_DIR/sent" && tmx_fail "LANG=C: UTF-8 was sent" plain
tmx_kill plain
echo "terminal kinds: ok"
