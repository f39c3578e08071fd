#!/usr/bin/env bash
# Lays out the Tamlet distribution set in BUILD_DIR/dist: the twelve files
# the installer copies, plus INSTALL.REF and INSTALL.EXE.
# Usage: dist/make-dist.sh BUILD_DIR
set -euo pipefail

build_dir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out="$build_dir/dist"

fail() { echo "make-dist: $*" >&2; exit 1; }

tamlet="$build_dir/tamlet"
installer="$build_dir/kora-install"
help_file="$build_dir/TAMLET.HLP"
[ -x "$tamlet" ] || fail "$tamlet is missing; build the project first"
[ -x "$installer" ] || fail "$installer is missing; build the project first"
if [ ! -f "$help_file" ]; then
  helpc="$build_dir/tamlet-helpc"
  [ -x "$helpc" ] && [ -f "$here/../help/tamlet" ] ||
    fail "$help_file is missing and there is no help compiler to make it; build the project first"
  "$helpc" "$here/../help/tamlet" -o "$help_file" || fail "the help compiler failed"
fi

rm -rf "$out"
mkdir -p "$out"

# Documents and samples: DOS text files end their lines with CR LF.
for name in FILE_ID.DIZ INSTALL.REF PACKING.LST SAMPLE1.BBS SAMPLE1.TXT TAMLET.DOC \
            TAMLET.REV VENDOR.DOC WHATSNEW.DOC; do
  sed 's/\r*$/\r/' "$here/$name" > "$out/$name"
done
cp "$tamlet" "$out/TAMLET.EXE"
cp "$installer" "$out/INSTALL.EXE"
cp "$help_file" "$out/TAMLET.HLP"

# TAMLET.INI and OUTPUT1.BBS come from the program itself, run in batch mode
# in a scratch drive C: laid out as the default installation C:\TAMLET, so
# that they always match what this build does.
work=$(mktemp -d /tmp/tamlet-dist-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/TAMLET"
cp "$out/SAMPLE1.BBS" "$out/SAMPLE1.TXT" "$work/TAMLET/"
printf '%s\r\n' 'TMLVersion=1.00' '' 'Tamlet Information File' '' \
  'Description1=The sample bulletin' \
  'BackgroundName=C:\TAMLET\SAMPLE1.BBS' \
  'InputName=C:\TAMLET\SAMPLE1.TXT' \
  'OutputName=C:\TAMLET\OUTPUT1.BBS' > "$work/TAMLET/SAMPLE1.TML"
status=0
(cd "$work/TAMLET" && DOS_DRIVES="C=$work" TAMLET='C:\TAMLET' "$tamlet" SAMPLE1 \
  </dev/null >"$work/tamlet.out" 2>&1) || status=$?
[ "$status" -eq 0 ] || { cat "$work/tamlet.out" >&2; fail "tamlet failed with exit code $status"; }
[ -f "$work/TAMLET/OUTPUT1.BBS" ] || { cat "$work/tamlet.out" >&2; fail "tamlet made no OUTPUT1.BBS"; }
[ -f "$work/TAMLET/TAMLET.INI" ] || { cat "$work/tamlet.out" >&2; fail "tamlet made no TAMLET.INI"; }
cp "$work/TAMLET/OUTPUT1.BBS" "$out/"
# The shipped TAMLET.INI names no directory: a missing name takes the built-in
# default, the program's own directory, wherever the set is installed (a log
# named in C:\TAMLET would stop every run of a copy installed elsewhere).
grep -v -E '^(BackgroundName|InputName|LogFileName|OutputName)=' "$work/TAMLET/TAMLET.INI" \
  > "$out/TAMLET.INI"

# Every file of the set carries the release stamp, 12-01-94 1:00 (local time).
touch -d '1994-12-01 01:00:00' "$out"/*

# The set must be what the packing list says, under valid DOS names.
count=0
for path in "$out"/*; do
  name=$(basename "$path")
  [[ "$name" =~ ^[A-Z0-9_]{1,8}(\.[A-Z0-9_]{1,3})?$ ]] || fail "$name is not an 8.3 upper-case name"
  grep -q "^  $name " "$out/PACKING.LST" || fail "$name is not in PACKING.LST"
  count=$((count + 1))
done
listed=$(grep -c '^  [A-Z0-9_]*\.[A-Z0-9_]* ' "$out/PACKING.LST")
[ "$count" -eq "$listed" ] || fail "PACKING.LST lists $listed files, the set holds $count"

echo "make-dist: $count files in $out"
