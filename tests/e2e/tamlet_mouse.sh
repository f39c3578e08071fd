#!/usr/bin/env bash
# tamlet's menu and dialogs with the mouse in a terminal: a click on Settings
# opens the submenu, a click on Defaults the defaults dialog, a click in a
# field puts the cursor there, the close box asks "Save changes?" after a
# change and a click on Yes stores it; the right button at the top level asks
# the exit question. Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$TAMLET"

tmx_program_dir "INIVersion=1.00" "" "[OPTIONS]" "PadCharacter= "

# A press and a release of the left (0) or right (2) button at a screen cell.
click() {
  local button=$1 col=$2 row=$3
  tmx_type mouse $'\e[<'"$button;$col;$row"M
  tmx_type mouse $'\e[<'"$button;$col;$row"m
}

tmx_start mouse 80 25 "cd '$TMX_DRIVE' && '$TAMLET'" 'TAMLET=C:\PROG'
tmx_wait mouse "Create Tamlet File" || tmx_fail "no main menu"

click 0 20 12  # Settings
tmx_wait mouse "Configuration Options" || tmx_fail "the submenu did not open"
click 0 50 13  # Defaults
tmx_wait mouse " Tamlet Defaults " || tmx_fail "no defaults dialog"
tmx_wait_gone mouse "Configuration Options" || tmx_fail "the submenu stayed open"

# The pad character field is at interior row 8, column 24 of a dialog whose
# interior starts at column 11, row 4.
click 0 34 11
tmx_type mouse "_"
tmx_wait mouse "Pad Character.......: _" || tmx_fail "the click did not reach the pad field"
read -r row col < <(tmx_find mouse "[■]") || tmx_fail "no close box" mouse
click 0 $((col + 1)) "$row"
tmx_wait mouse "Save changes?" || tmx_fail "the close box asked nothing"
read -r row col < <(tmx_find mouse "Yes") || tmx_fail "no Yes button" mouse
click 0 "$col" "$row"
tmx_wait_gone mouse " Tamlet Defaults " || tmx_fail "the dialog stayed open"
grep -qF $'PadCharacter=_\r' "$prog/TAMLET.INI" || tmx_fail "not stored: $(cat -v "$prog/TAMLET.INI")"

tmx_wait mouse "Exit Tamlet" || tmx_fail "the menu did not come back"
click 2 60 20
tmx_wait mouse "Are you sure you want to exit Tamlet?" || tmx_fail "the right button asked nothing"
read -r row col < <(tmx_find mouse "Yes") || tmx_fail "no Yes button" mouse
click 0 "$col" "$row"
[ "$(tmx_exit_code mouse)" = 0 ] || tmx_fail "exit code" mouse
echo "tamlet mouse: ok"
