#!/usr/bin/env bash
# Every screen of both programs on a terminal of 80 x 24, against the same
# screen on 80 x 25: two sessions get the same keys, and at each screen the
# 24-line one must show the 25-line one without its last row, except that a
# window whose frame or shadow reaches row 25 stands one row higher (with
# the cursor, when it is in it). Colours are compared where nothing moved.
# A terminal resized from 24 to 25 lines and back while a dialog is open
# must show what the other size shows.
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$TAMLET" "$INSTALL"

pair=""  # the two sessions are $pair-25 and $pair-24

# Each size has its own drive C: ($TMX_DIR/c25, $TMX_DIR/c24), so that what
# one session writes cannot change what the other shows.
for size in 25 24; do mkdir -p "$TMX_DIR/c$size"; done
on_both() { local size; for size in 25 24; do "$@" "$TMX_DIR/c$size"; done; }

# start_pair NAME COMMAND [VAR=VALUE ...]: "@" in them stands for the size.
start_pair() {
  pair=$1
  local size
  for size in 25 24; do
    local -a vars=("${@:3}")
    tmx_start "$pair-$size" 80 "$size" "${2//@/$size}" DOS_DRIVES="C=$TMX_DIR/c$size" \
      "${vars[@]//@/$size}"
  done
}
keys() { tmx_keys "$pair-25" "$@"; tmx_keys "$pair-24" "$@"; }
wait_both() {  # TEXT: on both screens
  tmx_wait "$pair-25" "$1" || tmx_fail "25 lines: no '$1'"
  tmx_wait "$pair-24" "$1" || tmx_fail "24 lines: no '$1'"
}
# gone_both TEXT: off both screens. A key sent after Escape waits for this:
# sent within the kit's escape delay it would read as Alt and that key.
gone_both() {
  tmx_wait_gone "$pair-25" "$1" || tmx_fail "25 lines: '$1' stays"
  tmx_wait_gone "$pair-24" "$1" || tmx_fail "24 lines: '$1' stays"
}
end_pair() {  # EXIT_CODE
  local size code
  for size in 25 24; do
    code=$(tmx_exit_code "$pair-$size") || tmx_fail "did not end on $size lines" "$pair-$size"
    [ "$code" = "$1" ] || tmx_fail "exit code $code on $size lines, expected $1" "$pair-$size"
    tmx_kill "$pair-$size"
  done
}

end_pair_same() {  # whatever the end, the same on both sizes
  local code
  code=$(tmx_exit_code "$pair-25" 20) || tmx_fail "did not end on 25 lines" "$pair-25"
  end_pair "$code"
}

lines() {  # SESSION [-e]: the screen, one array element a line
  mapfile -t screen_lines < <(tmx capture-pane -p ${2:+"$2"} -t "$1")
}
pad() {  # TEXT: to 80 characters
  local s=$1
  while ((${#s} < 80)); do s+=' '; done
  printf '%s' "$s"
}

# matches X1 X2 Y1 [TX1 TX2 TY1 TY2]: whether the 24-line screen is the
# 25-line one less its last row, the box of frame columns X1-X2 from frame
# row Y1 to row 24 (its shadow on row 25) one row higher, under a box that
# stays (frame TX1-TX2 x TY1-TY2, its shadow see-through). Y1 = 0: nothing
# moves.
matches() {
  local x1=$1 x2=$2 y1=$3 tx1=${4:-0} tx2=${5:-0} ty1=${6:-0} ty2=${7:-0} r c a b next want
  local -a big small big_e small_e
  lines "$pair-25"; big=("${screen_lines[@]}")
  lines "$pair-24"; small=("${screen_lines[@]}")
  lines "$pair-25" -e; big_e=("${screen_lines[@]}")
  lines "$pair-24" -e; small_e=("${screen_lines[@]}")
  ((${#big[@]} == 25 && ${#small[@]} == 24)) || return 1
  for ((r = 1; r <= 24; r++)); do
    if ((y1 == 0 || r < y1 - 1)); then
      [ "${small_e[r - 1]}" = "${big_e[r - 1]}" ] || return 1
      continue
    fi
    a=$(pad "${big[r - 1]}") b=$(pad "${small[r - 1]}") next=$(pad "${big[r]}")
    for ((c = 1; c <= 80; c++)); do
      if ((c >= tx1 && c <= tx2 && r >= ty1 && r <= ty2)); then
        want=${a:c-1:1}
      elif ((tx2 > 0 && ((c > tx2 && c <= tx2 + 2 && r > ty1 && r <= ty2 + 1) ||
                         (r == ty2 + 1 && c >= tx1 + 2 && c <= tx2)))); then
        continue  # the staying box's shadow shows what lies under it
      elif ((c >= x1 && c <= x2)); then
        ((r == 24)) && continue  # under the moved box's shadow
        want=${next:c-1:1}
      else
        want=${a:c-1:1}
      fi
      [ "${b:c-1:1}" = "$want" ] || return 1
    done
  done
  local flag x y
  read -r flag x y < <(cursor "$pair-25")
  ((flag == 1 && y1 > 0 && y + 1 >= y1)) && y=$((y - 1))
  [ "$(cursor "$pair-24")" = "$(echo $flag $x $y)" ]
}

# box_frame [TEXT]: the frame "X1 X2 Y1 Y2" of the box whose top edge
# holds TEXT (by default a close box) on the 25-line screen.
box_frame() {
  local text=${1:-[■]} row col line left right r
  read -r row col < <(tmx_find "$pair-25" "$text") || tmx_fail "no box with $text" "$pair-25"
  lines "$pair-25"
  line=${screen_lines[row - 1]}
  left=${line:0:col-1}
  left=${left%┌*}
  right=${line:col-1}
  right=${right%%┐*}
  for ((r = row + 1; r < 25; r++)); do [ "${screen_lines[r - 1]:${#left}:1}" = "└" ] && break; done
  echo "$((${#left} + 1)) $((col + ${#right})) $row $r"
}

# check STEP [X1 X2 Y1 [TX1 TX2 TY1 TY2]]: matches, within a few seconds
# (the screens may still be drawing); otherwise both screens and the failure.
check() {
  local step=$1 tries
  for ((tries = 0; tries < 50; tries++)); do
    matches "${2:-0}" "${3:-0}" "${4:-0}" "${@:5}" && return 0
    sleep 0.1
  done
  echo "--- 25 lines:" >&2; tmx_capture "$pair-25" >&2
  tmx_fail "$step: the 24-line screen is not the 25-line one less its last row" "$pair-24"
}

# cursor SESSION: "0" when hidden, else "1 X Y" (from 0).
cursor() {
  local c
  c=$(tmx display -p -t "$1" '#{cursor_flag} #{cursor_x} #{cursor_y}')
  [ "${c%% *}" = 0 ] && c=0
  echo "$c"
}

# resized STEP [X1 X2 Y1]: the 24-line session grows to 25 lines and must
# show exactly what the 25-line one shows; shrunk again, check as above.
resized() {
  local tries same=""
  tmx resize-window -t "$pair-24" -x 80 -y 25
  for ((tries = 0; tries < 50 && !same; tries++)); do
    [ "$(tmx capture-pane -p -e -t "$pair-24")" = "$(tmx capture-pane -p -e -t "$pair-25")" ] &&
      [ "$(cursor "$pair-24")" = "$(cursor "$pair-25")" ] && same=1
    ((same)) || sleep 0.1
  done
  if ! ((same)); then
    diff <(tmx capture-pane -p -e -t "$pair-25") <(tmx capture-pane -p -e -t "$pair-24") | cat -v >&2
    echo "cursor on 25 lines: $(cursor "$pair-25"), grown: $(cursor "$pair-24")" >&2
    tmx_fail "$1: grown to 25 lines it differs from the 25-line screen" "$pair-24"
  fi
  tmx resize-window -t "$pair-24" -x 80 -y 24
  check "$1, shrunk again" "${@:2}"
}

# The merge program: its program directory with the help file, no TAMLET.INI.
program_dir() {
  mkdir -p "$1/prog" && cp "$BUILD/TAMLET.HLP" "$1/prog/"
  printf 'Dear ****,\r\n' >"$1/FORM.TXT"; printf 'Ann\r\n' >"$1/DATA.TXT"
}
on_both program_dir

start_pair t "cd '$TMX_DIR/c@' && '$TAMLET'" 'TAMLET=C:\PROG'
wait_both " Information "; check "the missing TAMLET.INI"
keys Enter; wait_both "Create Tamlet File"; check "main menu"
keys s; wait_both "Configuration Options"; check "Settings submenu"
keys c; wait_both "Use Activity Log"; check "configuration options"
keys Escape; gone_both "Use Activity Log"; wait_both "Exit Tamlet"
keys s d; wait_both " Tamlet Defaults "; check "defaults"
keys Escape; gone_both " Tamlet Defaults "
keys c; wait_both " Tamlet File Settings "; check "job settings"
resized "job settings"
keys M-a; wait_both " Advanced Options "; check "advanced options"
keys Escape; gone_both " Advanced Options "
keys F2; wait_both " Data Options "; check "data options"
keys Escape; gone_both " Data Options "
keys M-g M-b; wait_both " Browse For Background File "; check "browse"
keys Escape; gone_both " Browse For Background File "
keys F1; wait_both "↑"; check "help"
keys F1; wait_both " Topic Index "; check "help topic index"
keys Escape; gone_both " Topic Index "
keys M-r; wait_both " Error! "; check "an error box"
keys Enter; gone_both " Error! "
keys Escape; gone_both " Tamlet File Settings "
keys o; wait_both " File Open "; check "file open"
keys Escape; gone_both " File Open "
keys d; wait_both " File Delete "; check "file delete"
keys Escape; gone_both " File Delete "
keys a; wait_both "BBS (555) 013-2299"; check "about"
keys Enter; gone_both "BBS (555) 013-2299"
keys s d; wait_both " Tamlet Defaults "
keys x Escape; wait_both "Save changes?"; check "save changes question"
keys n; gone_both " Tamlet Defaults "
# A job typed in and run twice: the save question, then the overwrite one.
for run in 1 2; do
  keys c; wait_both " Tamlet File Settings "
  keys M-g; tmx_type "$pair-25" form.txt; tmx_type "$pair-24" form.txt
  keys Down; tmx_type "$pair-25" data.txt; tmx_type "$pair-24" data.txt
  keys Down; tmx_type "$pair-25" out.txt; tmx_type "$pair-24" out.txt
  wait_both "Output File....: OUT.TXT"
  keys M-r; wait_both "Save changes to the file C:\PROG\UNTITLED.TML?"; check "save question $run"
  keys y
  if ((run == 2)); then
    wait_both "already exists.  Overwrite?"; check "overwrite question"
    keys y
  fi
  gone_both " Tamlet File Settings "
done
keys d; wait_both " File Delete "
keys Tab Enter; wait_both " Delete File? "; check "delete question"
keys n; gone_both " Delete File? "
keys x; wait_both "Are you sure you want to exit Tamlet?"; check "exit question"
keys Enter
end_pair 0

# A batch run's box over the backdrop.
batch_job() {
  rm "$1/prog/TAMLET.INI"
  printf 'Hi ***\r\n' >"$1/T.TXT"; printf 'Ann\r\n' >"$1/D.TXT"
  printf '%s\r\n' 'TMLVersion=1.00' 'BackgroundName=C:\T.TXT' 'InputName=C:\D.TXT' \
    'OutputName=C:\O.TXT' >"$1/JOB1.TML"
}
on_both batch_job
start_pair b "cd '$TMX_DIR/c@' && '$TAMLET' JOB1" 'TAMLET=C:\PROG'
wait_both " Information "; check "batch run"
keys Enter
end_pair 0

# The installer: its dialog and progress window reach row 25 with their
# shadows (frame columns 3-76, rows 17-24 on 25 lines).
disk=$TMX_DIR/a
mkdir -p "$disk"
install_pair() {  # NAME PRODUCT FILE...
  rm -rf "${disk:?}"/* && printf '[%s]\r\n' "$2" >"$disk/INSTALL.REF"
  local file
  for file in "${@:3}"; do printf '%s\r\n' "$file" >"$disk/$file"; done
  start_pair "$1" "cd '$disk' && '$INSTALL'" DOS_DRIVES="C=$TMX_DIR/c@;A=$disk"
}
lifted=(3 76 17)

install_pair i TAMLET FILE_ID.DIZ OUTPUT1.BBS PACKING.LST SAMPLE1.BBS SAMPLE1.TXT TAMLET.DOC \
  TAMLET.EXE TAMLET.HLP TAMLET.INI TAMLET.REV VENDOR.DOC WHATSNEW.DOC
wait_both "Enter the source drive and path"; check "install dialog" "${lifted[@]}"
resized "install dialog" "${lifted[@]}"
keys Enter; wait_both "Installing: Tamlet"; check "product chosen" "${lifted[@]}"
keys Enter Enter; wait_both "Create it?"; check "missing destination" "${lifted[@]}" $(box_frame)
keys Enter; wait_both "The installation process is complete."
check "progress and completion" "${lifted[@]}" $(box_frame)
resized "progress and completion" "${lifted[@]}" $(box_frame)
keys Enter
end_pair 0

# Again, over it, from a set that lacks a file.
install_pair again TAMLET FILE_ID.DIZ PACKING.LST SAMPLE1.BBS SAMPLE1.TXT TAMLET.DOC \
  TAMLET.EXE TAMLET.HLP TAMLET.INI TAMLET.REV VENDOR.DOC WHATSNEW.DOC
wait_both "Enter the source drive and path"
keys Enter; wait_both "Installing: Tamlet"
keys Enter Enter; wait_both "does not exist!"; check "a missing file" "${lifted[@]}" $(box_frame)
keys Enter; wait_both "Overwrite existing TAMLET.INI file?"
check "settings question" "${lifted[@]}" $(box_frame)
keys Tab Enter; wait_both "The installation process is complete."
keys Enter
end_pair_same

# The Windows product asks for the Windows directories; a product that
# needs a SET statement, put elsewhere, offers to add it to C:\AUTOEXEC.BAT.
windows() { mkdir -p "$1/WINDOWS/SYSTEM"; }
on_both windows
install_pair win PEBBLEWIN FILE_ID.DIZ PEBBLWIN.EXE PEBBLWIN.HLP PEBBLWIN.INI PEBBLWIN.PIF \
  BWCC.DLL PEBBLWIN.DOC README.TXT ORDER.FRM VENDOR.DOC
wait_both "Enter the source drive and path"
keys Enter; wait_both "Installing: Pebblewin"
keys Enter Enter; wait_both "Create it?"
keys Enter; wait_both " Enter Windows Path "; check "Windows directory" "${lifted[@]}" $(box_frame " Enter Windows Path ")
keys Enter Enter; wait_both "your WINDOWS\SYSTEM"
keys Enter Enter; wait_both "The installation process is complete."
keys Enter
end_pair_same

autoexec() { printf 'PATH=C:\\DOS\r\n' >"$1/AUTOEXEC.BAT"; }
on_both autoexec
install_pair set LEDGERMOSS FILE_ID.DIZ LEDGMOSS.EXE LEDGMOSS.OVL LEDGMOSS.HLP LEDGMOSS.CFG \
  LEDGMOSS.DOC LEDGMOSS.REV ACCOUNTS.DAT CHART.DAT REPORTS.DAT PRINTERS.DAT SAMPLE.LDG ORDER.FRM \
  VENDOR.DOC
wait_both "Enter the source drive and path"
keys Enter; wait_both "Installing: Ledgermoss"
keys C-y; tmx_type "$pair-25" 'c:\books'; tmx_type "$pair-24" 'c:\books'  # not its usual place
keys Enter Enter; wait_both "Create it?"
keys Enter; wait_both "Do you want me to make this change?"; check "SET statement offer" "${lifted[@]}" $(box_frame)
keys Escape; wait_both "The installation process is complete."
keys Enter
end_pair_same
echo "screens on 24 lines: ok"
