#!/usr/bin/env bash
# The distribution set installed by the real installer in a terminal: the set
# from dist/make-dist.sh copied to a stand-in diskette A:, drive C: a
# temporary directory. Enter through the install dialog, watch the progress,
# Ok the completion box; the twelve files arrive with their stamps and the
# installed TAMLET.EXE reproduces OUTPUT1.BBS from the installed samples.
# Then two more runs answer the TAMLET.INI question No and Yes, and a last
# one installs into a directory of the user's choosing, where the installed
# program must run just as well.
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$BUILD/tamlet" "$BUILD/kora-install"
bash "$SOURCE/dist/make-dist.sh" "$BUILD" >"$TMX_DIR/make-dist.log" 2>&1 ||
  { cat "$TMX_DIR/make-dist.log" >&2; tmx_fail "dist/make-dist.sh failed"; }

DISK=$TMX_DIR/a
cp -rp "$BUILD/dist" "$DISK"
FILES="FILE_ID.DIZ OUTPUT1.BBS PACKING.LST SAMPLE1.BBS SAMPLE1.TXT TAMLET.DOC TAMLET.EXE
       TAMLET.HLP TAMLET.INI TAMLET.REV VENDOR.DOC WHATSNEW.DOC"
INSTALLED=$TMX_DRIVE/TAMLET

# install NAME [DESTINATION]: starts INSTALL.EXE from the diskette and Enters
# through the dialog (typing DESTINATION over the suggested one) up to the
# first question or the copying.
install() {
  tmx_start "$1" 80 25 "cd '$DISK' && ./INSTALL.EXE" DOS_DRIVES="C=$TMX_DRIVE;A=$DISK"
  tmx_wait "$1" "Enter the source drive and path" || tmx_fail "no install dialog" "$1"
  tmx_expect "$1" "A:\\" "the source field starts at the current directory"
  tmx_keys "$1" Enter
  tmx_wait "$1" "Installing: Tamlet" || tmx_fail "INSTALL.REF did not select Tamlet" "$1"
  tmx_expect "$1" "Total Files: 12"
  tmx_expect "$1" "C:\\TAMLET"
  if [ -n "${2:-}" ]; then
    tmx_keys "$1" C-y
    tmx_type "$1" "$2"
  fi
  tmx_keys "$1" Enter
  tmx_keys "$1" Enter
}

# finish NAME: the completion box, Ok, exit code 0.
finish() {
  tmx_wait "$1" "The installation process is complete." 30 || tmx_fail "no completion box" "$1"
  tmx_expect "$1" "Percent Complete = 100%"
  tmx_keys "$1" Enter
  local code
  code=$(tmx_exit_code "$1" 10) || tmx_fail "the installer did not end" "$1"
  [ "$code" = 0 ] || tmx_fail "exit code $code, expected 0" "$1"
  tmx_kill "$1"
}

# First installation, into a new C:\TAMLET.
install first
tmx_wait first "Create it?" || tmx_fail "no question for the missing destination" first
tmx_keys first Enter
finish first

for name in $FILES; do
  [ -f "$INSTALLED/$name" ] || tmx_fail "not installed: $name"
  cmp -s "$DISK/$name" "$INSTALLED/$name" || tmx_fail "$name differs from the source"
  [ "$(stat -c %Y "$DISK/$name")" = "$(stat -c %Y "$INSTALLED/$name")" ] ||
    tmx_fail "$name did not keep the source's date and time"
done
[ "$(ls "$INSTALLED" | wc -l)" = 12 ] || tmx_fail "C:\\TAMLET holds more than the twelve files"

# check_merge DIR: the TAMLET.EXE installed in C:\DIR merges the installed
# samples as the set says, with its activity log beside it.
check_merge() {
  local host=$TMX_DRIVE/${1//\\//} job=$TMX_DRIVE/JOB
  rm -rf "$job" && mkdir -p "$job"
  printf '%s\r\n' 'TMLVersion=1.00' '' 'Tamlet Information File' '' \
    "BackgroundName=C:\\$1\\SAMPLE1.BBS" "InputName=C:\\$1\\SAMPLE1.TXT" \
    'OutputName=C:\JOB\MERGED.BBS' >"$job/CHECK.TML"
  (cd "$job" && DOS_DRIVES="C=$TMX_DRIVE" TAMLET="C:\\$1" \
    timeout 20 "$host/TAMLET.EXE" CHECK </dev/null >"$TMX_DIR/tamlet.log" 2>&1) ||
    { cat "$TMX_DIR/tamlet.log" >&2; tmx_fail "the TAMLET.EXE installed in C:\\$1 failed"; }
  cmp -s "$job/MERGED.BBS" "$host/OUTPUT1.BBS" ||
    tmx_fail "the TAMLET.EXE installed in C:\\$1 does not reproduce OUTPUT1.BBS"
  grep -q 'Tamlet Process Completed.' "$host/TAMLET.LOG" ||
    tmx_fail "no activity log in C:\\$1"
}
check_merge TAMLET

# Again, over the installation: No keeps the user's settings.
printf 'INIVersion=1.00\r\n\r\n[OPTIONS]\r\nExplodeDelay=7\r\n' >"$INSTALLED/TAMLET.INI"
install again
tmx_wait again "Overwrite existing TAMLET.INI file?  (We recommend No.)" 30 ||
  tmx_fail "no TAMLET.INI question" again
tmx_keys again Tab
tmx_keys again Enter
finish again
grep -q 'ExplodeDelay=7' "$INSTALLED/TAMLET.INI" || tmx_fail "No replaced TAMLET.INI"

# Yes puts the shipped settings back.
install yes
tmx_wait yes "Overwrite existing TAMLET.INI file?" 30 || tmx_fail "no TAMLET.INI question" yes
tmx_keys yes Enter
finish yes
cmp -s "$DISK/TAMLET.INI" "$INSTALLED/TAMLET.INI" || tmx_fail "Yes did not replace TAMLET.INI"

# Elsewhere: the shipped TAMLET.INI must not tie the program to C:\TAMLET.
install elsewhere 'c:\apps\tamlet'
tmx_wait elsewhere "Create it?" || tmx_fail "no question for the missing destination" elsewhere
tmx_keys elsewhere Enter
finish elsewhere
check_merge 'APPS\TAMLET'

echo "install_flow: ok"
