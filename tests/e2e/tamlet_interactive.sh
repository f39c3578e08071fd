#!/usr/bin/env bash
# tamlet without arguments in a terminal, in an empty program directory: the
# " Information " box for the missing TAMLET.INI, Create, a template and data
# file typed in, Run, the save question, exit; then the files on disk.
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$TAMLET"

prog=$TMX_DRIVE/prog
mkdir -p "$prog" "$TMX_DRIVE/work"
printf 'Dear ****,\r\nyour order of ### items\r\n' >"$TMX_DRIVE/work/FORM.TXT"
printf 'Ann\r\n12\r\n' >"$TMX_DRIVE/work/DATA.TXT"

# Each screen is awaited before its keys: dialogs drop a key typed ahead.
tmx_start menu 80 25 "cd '$TMX_DRIVE/work' && '$TAMLET'" 'TAMLET=C:\PROG'
tmx_wait menu " Information " || tmx_fail "no information box"
tmx_expect menu "The file C:\\PROG\\TAMLET.INI could not be found!"
tmx_keys menu Enter
tmx_wait menu "Create Tamlet File" || tmx_fail "no main menu"
tmx_expect menu "─ Tamlet ─"
[ -f "$prog/TAMLET.INI" ] || tmx_fail "TAMLET.INI not created at start" menu

tmx_keys menu c
tmx_wait menu " Tamlet File Settings " || tmx_fail "no job settings dialog"
tmx_expect menu "Tamlet File....: C:\\PROG\\UNTITLED.TML"
tmx_keys menu Tab Tab
tmx_type menu 'form.txt'
tmx_keys menu Down
tmx_type menu 'data.txt'
tmx_keys menu Down
tmx_type menu 'out.txt'
tmx_wait menu "Output File....: OUT.TXT" || tmx_fail "typed names"
tmx_keys menu M-r
tmx_wait menu "Save changes to the file C:\\PROG\\UNTITLED.TML?" || tmx_fail "no save question"
tmx_expect menu " Warning! "
tmx_keys menu y
tmx_wait_gone menu " Tamlet File Settings " || tmx_fail "the dialog stayed open"
tmx_wait menu "Exit Tamlet" || tmx_fail "the menu did not come back"

tmx_exit_tamlet menu
tmx_capture menu | grep -qF "Tamlet  Tamlet" && tmx_fail "the backdrop stayed on the shell's screen" menu

out=$TMX_DRIVE/work/OUT.TXT
[ "$(cat "$out")" = $'Dear Ann ,\r\nyour order of  12 items\r' ] || tmx_fail "output: $(od -c "$out")"
job=$prog/UNTITLED.TML
[ -f "$job" ] || tmx_fail "the job file was not saved"
for line in 'TMLVersion=1.00' 'BackgroundName=C:\WORK\FORM.TXT' 'InputName=C:\WORK\DATA.TXT' \
            'OutputName=C:\WORK\OUT.TXT'; do
  grep -qF -- "$line"$'\r' "$job" || tmx_fail "job file lacks $line: $(cat -v "$job")"
done
echo "tamlet interactive: ok"
