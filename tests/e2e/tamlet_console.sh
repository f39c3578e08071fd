#!/usr/bin/env bash
# CON in a terminal. In batch mode a job that writes CON gets the terminal:
# the screen goes and the merged text stands on the shell's screen. In the
# menus a job whose output is CON is refused with a message, and nothing is
# written over the screen or made on the disk.
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$TAMLET"

work=$TMX_DRIVE/work
mkdir -p "$work"
printf 'Dear ****, from the console\r\n' >"$work/FORM.TXT"
printf 'Ann\r\n' >"$work/DATA.TXT"
printf '[OPTIONS]\r\n' >"$work/TAMLET.INI"
printf 'BackgroundName=C:\\WORK\\FORM.TXT\r\nInputName=C:\\WORK\\DATA.TXT\r\nOutputName=CON\r\n' >"$work/JOB1.TML"

tmx_start batch 80 25 "cd '$work' && echo shell-before && '$TAMLET' JOB1"
[ "$(tmx_exit_code batch)" = 0 ] || tmx_fail "exit code" batch
tmx_expect batch "shell-before" "the shell's screen did not come back"
tmx_expect batch "Dear Ann , from the console" "the merge was not printed"
tmx_capture batch | grep -qF "Tamlet  Tamlet" && tmx_fail "the backdrop stayed on the shell's screen" batch
tmx_kill batch

tmx_start menu 80 25 "cd '$work' && '$TAMLET'"
tmx_wait menu "Create Tamlet File" || tmx_fail "no main menu"
tmx_keys menu c
tmx_wait menu " Tamlet File Settings " || tmx_fail "no job settings dialog"
tmx_keys menu Tab Tab
tmx_type menu 'form.txt'
tmx_keys menu Down
tmx_type menu 'data.txt'
tmx_keys menu Down
tmx_type menu 'con'
tmx_wait menu "Output File....: CON" || tmx_fail "typed names"
tmx_keys menu M-r
tmx_wait menu "Save changes to the file" || tmx_fail "no save question"
tmx_keys menu n
tmx_wait menu "The output file C:\\WORK\\CON. is the console, which only batch" || tmx_fail "no refusal"
tmx_expect menu " Error! "
tmx_capture menu | grep -qF "from the console" && tmx_fail "the merge went over the screen" menu
tmx_keys menu Enter
tmx_wait_gone menu " Tamlet File Settings " || tmx_fail "the dialog stayed open"
tmx_wait menu "Exit Tamlet" || tmx_fail "the menu did not come back"
tmx_exit_tamlet menu
grep -qF "The output file C:\\WORK\\CON. is the console" "$work/TAMLET.LOG" || tmx_fail "not logged: $(cat -v "$work/TAMLET.LOG")"
ls "$work" | grep -qi '^con' && tmx_fail "a host file was made: $(ls "$work")"
echo "tamlet console: ok"
