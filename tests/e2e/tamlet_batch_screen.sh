#!/usr/bin/env bash
# `tamlet JOB1` in a terminal, in a program directory without TAMLET.INI: the
# backdrop and the " Information " box, its text, frame and colours; Enter
# lets the job run, and the shell's screen comes back with exit code 0. In a
# terminal smaller than 80 x 24 the job still runs, its boxes on standard error.
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$TAMLET"

work=$TMX_DRIVE/work
mkdir -p "$work"
printf 'Dear ****,\r\n' >"$work/FORM.TXT"
printf 'Ann\r\n' >"$work/DATA.TXT"
printf 'TMLVersion=1.00\r\nBackgroundName=C:\\WORK\\FORM.TXT\r\nInputName=C:\\WORK\\DATA.TXT\r\nOutputName=C:\\WORK\\OUT.TXT\r\n' >"$work/JOB1.TML"

# One line per cell of a captured row: "<foreground> <background> <character>",
# the colours as SGR numbers (39 and 49 for the terminal's defaults).
row_cells() {
  local line=$1 fg=39 bg=49 i=0 codes code
  local -a parts
  while ((i < ${#line})); do
    if [[ ${line:i:2} == $'\e[' ]]; then
      codes=${line:i+2}
      codes=${codes%%m*}
      i=$((i + 3 + ${#codes}))
      IFS=';' read -ra parts <<<"${codes:-0}"
      for code in "${parts[@]:-0}"; do
        case $code in
          0) fg=39 bg=49 ;;
          3[0-9] | 9[0-7]) fg=$code ;;
          4[0-9] | 10[0-7]) bg=$code ;;
        esac
      done
      continue
    fi
    printf '%s %s %s\n' "$fg" "$bg" "${line:i:1}"
    i=$((i + 1))
  done
}
# cell ROW COL: the colours and character at a screen cell (1-based).
cell() { row_cells "$(tmx_capture_e batch | sed -n "$1p")" | sed -n "$2p"; }
expect_cell() {  # ROW COL "FG BG CHAR" WHAT
  local got
  got=$(cell "$1" "$2")
  [ "$got" = "$3" ] || tmx_fail "$4 at ($2,$1): got '$got', want '$3'" batch
}

tmx_start batch 80 25 "cd '$work' && echo shell-before && '$TAMLET' JOB1" COLORTERM=
tmx_wait batch " Information " || tmx_fail "no information box"
tmx_expect batch "Tamlet  Tamlet  Tamlet" "no backdrop"
tmx_expect batch "The file C:\\WORK\\TAMLET.INI could not be found!"
tmx_expect batch "a new one for you."
tmx_expect batch "Ok"

read -r top left < <(tmx_find batch "┌─[■]") || tmx_fail "no frame with a close box" batch
read -r bottom _ < <(tmx_find batch "└────") || tmx_fail "no bottom edge" batch
read -r textRow textCol < <(tmx_find batch "The file C:") || tmx_fail "text"
boxLine=$(tmx_capture batch | sed -n "${top}p")
[[ $boxLine == *"┌─[■]"*"─ Information ─"*"┐"* ]] || tmx_fail "top edge: $boxLine" batch
beforeCorner=${boxLine%┐*}
right=$((${#beforeCorner} + 1))

# Light top and left edges, dark right and bottom edges, text black on grey,
# the close mark light green, the shadow dark grey over what lies under it.
expect_cell "$top" "$left" "97 47 ┌" "top-left corner"
expect_cell "$top" "$((left + 3))" "92 47 ■" "close mark"
expect_cell "$textRow" "$left" "97 47 │" "left edge"
expect_cell "$textRow" "$right" "30 47 │" "right edge"
expect_cell "$bottom" "$right" "30 47 ┘" "bottom-right corner"
expect_cell "$bottom" "$((left + 1))" "30 47 ─" "bottom edge"
expect_cell "$textRow" "$textCol" "30 47 T" "message text"
read -r titleRow titleCol < <(tmx_find batch " Information ")
expect_cell "$titleRow" "$((titleCol + 1))" "97 47 I" "title"
shadow=$(cell "$textRow" "$((right + 1))")
[[ $shadow == "90 40 "* ]] || tmx_fail "shadow right of the box: '$shadow'" batch
[[ $(cell 2 3) == "90 "*" T" ]] || tmx_fail "backdrop text: '$(cell 2 3)'" batch

[ -e "$work/OUT.TXT" ] && tmx_fail "the job ran before the box was answered" batch
tmx_keys batch Enter
[ "$(tmx_exit_code batch)" = 0 ] || tmx_fail "exit code" batch
tmx_expect batch "shell-before" "the shell's screen did not come back"
tmx_capture batch | grep -qF "Tamlet  Tamlet" && tmx_fail "the backdrop stayed on the shell's screen" batch
[ -f "$work/TAMLET.INI" ] || tmx_fail "TAMLET.INI was not created"
[ "$(cat "$work/OUT.TXT")" = $'Dear Ann ,\r' ] || tmx_fail "output: $(od -c "$work/OUT.TXT")"
tmx_kill batch

rm "$work/OUT.TXT"
tmx_start small 70 20 "cd '$work' && '$TAMLET' JOB1"
[ "$(tmx_exit_code small)" = 0 ] || tmx_fail "exit code in a small terminal" small
tmx_expect small "fewer than 80 x 24; messages go to standard error" "no note about the size"
[ "$(cat "$work/OUT.TXT")" = $'Dear Ann ,\r' ] || tmx_fail "the job did not run in a small terminal" small
echo "tamlet batch screen: ok"
