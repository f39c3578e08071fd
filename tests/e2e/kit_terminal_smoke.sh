#!/usr/bin/env bash
# The terminal backend in a real terminal: frame and glyphs, PC colours, keys,
# a mouse drag, the shell's screen back at the end, and the size check.
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

DEMO=$BUILD/tests/kit_terminal_demo
tmx_require "$DEMO"

tmx_start demo 80 25 "echo shell-before; $DEMO"
tmx_wait demo " Smoke " || tmx_fail "the window did not open"
tmx_expect demo "┌──────────────── Smoke ─────────────────┐"
tmx_expect demo "Glyphs: ☺☻♥♫⌂ ░▒▓█ ╔═╗ ■ éß"

# Row 25 holds the 16 PC background colours: ANSI swaps red and blue, 8-15 are bright.
colours=$(tmx_capture_e demo | sed -n 25p)
for want in $'\e[44m 1 ' $'\e[41m 4 ' $'\e[43m 6 ' $'\e[100m 8 ' $'\e[104m 9 ' $'\e[107m 5 '; do
  [[ $colours == *"$want"* ]] || tmx_fail "colour missing: $(printf %q "$want")" demo
done

for pair in "F1=Key F1" "F10=Key F10" "M-F1=Key AltF1" "BTab=Key ShiftTab" "C-Left=Key CtrlLeft" \
            "C-Right=Key CtrlRight" "C-Home=Key CtrlHome" "C-End=Key CtrlEnd" "C-PageUp=Key CtrlPgUp" \
            "C-PageDown=Key CtrlPgDn" "M-x=Alt+X" "C-y=Ctrl+Y" "Home=Key Home" "Enter=Key Enter" "é=Char é"; do
  tmx_keys demo "${pair%%=*}"
  tmx_wait demo "${pair#*=}" 5 || tmx_fail "key ${pair%%=*}"
done

# Drag the top edge from (30,5) to (35,8): the window moves 5 right and 3 down.
tmx_type demo $'\e[<0;30;5M'
tmx_type demo $'\e[<32;35;8M'
tmx_type demo $'\e[<0;35;8m'
tmx_wait demo "Window at 25,9" 5 || tmx_fail "drag"
[[ $(tmx_capture demo | sed -n 8p) == "                       ┌"* ]] || tmx_fail "frame not at its new place" demo

# The wheel, in SGR and in the legacy form.
tmx_type demo $'\e[<65;30;10M'
tmx_wait demo "Wheel down 30,10" 5 || tmx_fail "wheel down" demo
tmx_type demo $'\e[M`+%'
tmx_wait demo "Wheel up 11,5" 5 || tmx_fail "wheel up (legacy report)" demo

# Input waiting counts only when it is an event: a report the kit has no use
# for is not one, and must not make the next dialog wait for a key and drop it.
tmx_type demo $'\x17\e[?1;2c'
tmx_wait demo "Waiting no" 5 || tmx_fail "an unused report counted as a waiting event" demo
tmx_type demo $'\x17a'
tmx_wait demo "Waiting yes" 5 || tmx_fail "a waiting key was not seen" demo
tmx_wait demo "Char a" 5 || tmx_fail "the waiting key was lost" demo

tmx_keys demo Escape
[ "$(tmx_exit_code demo)" = 0 ] || tmx_fail "exit code" demo
tmx_expect demo "shell-before" "the shell's screen did not come back"
tmx_expect demo "kit demo ended"
tmx_capture demo | grep -qF "Smoke" && tmx_fail "the window stayed on the shell's screen" demo

# Killed from outside, the program still gives the shell its screen back,
# with the mouse reports off.
for sig in TERM INT HUP QUIT; do
  tmx_start "kill$sig" 80 25 "echo shell-before; $DEMO"
  tmx_wait "kill$sig" " Smoke " || tmx_fail "the window did not open" "kill$sig"
  kill -"$sig" "$(pgrep -P "$(tmx display -p -t "kill$sig" '#{pane_pid}')" -f kit_terminal_demo)"
  tmx_wait "kill$sig" "[exit " 5 || tmx_fail "SIG$sig did not end the program" "kill$sig"
  [ "$(tmx display -p -t "kill$sig" '#{alternate_on}#{mouse_any_flag}')" = 00 ] ||
    tmx_fail "after SIG$sig: alternate screen or mouse reports still on" "kill$sig"
  tmx_expect "kill$sig" "shell-before" "after SIG$sig the shell's screen did not come back"
  tmx_kill "kill$sig"
done

tmx_start small 80 23 "$DEMO"  # one line short
[ "$(tmx_exit_code small)" = 1 ] || tmx_fail "a small terminal must end with 1" small
tmx_expect small "needs at least 80 x 24"
echo "kit terminal smoke: ok"
