#!/bin/bash
# Fault-injection walk: fault_walk.sh CASE BUILD
# For each kind of call (open, read, write, a short write, close, fsync,
# rename, mkstemp, setxattr, ftruncate, fchmod, pread, flock, link) a clean run of the case counts the calls it makes below its own
# directory; then the case runs once with each of those calls failing in turn,
# with ENOSPC, EIO and EACCES each where a kind has at most three calls, the
# errno going round them where it has more. After every run:
#   - no file that was there before is lost or shortened: the case's inputs
#     are unchanged, a replaced file holds its old or its new contents whole,
#     a log keeps its old lines and gains only whole ones, and no stray file
#     is left behind;
#   - a run that did not do its whole job did not report success (exit code
#     0, a success box or a "Completed" log line).
set -u
case_name=$1
build=$(cd "$2" && pwd)
shim=$build/tests/fault/fault_shim.so
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d /tmp/tamlet-fault-XXXXXX)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
pristine=$scratch/pristine   # the drive as each run finds it
dir=$scratch/c               # the drive of the run
errnos=(ENOSPC EIO EACCES)
faults=0

crlf() { printf '%s\r\n' "$@"; }

# ---- the cases: setup_X builds the pristine drive, run_X runs in $dir and
# ---- sets rc and out, check_X judges the run (0 = sound) after the common checks.

setup_batch() {
  mkdir -p "$pristine"
  crlf "Dear ******," "Your number is ####." >"$pristine/T.TXT"
  crlf "Smith" "42" >"$pristine/D.TXT"
  crlf "Description1=walk" 'BackgroundName=C:\T.TXT' 'InputName=C:\D.TXT' 'OutputName=C:\O.TXT' \
    "PreFileCode=<" "PostFileCode=>" >"$pristine/JOB.TML"
  crlf '12/01/2026 at 10:00:00 -> Tamlet Process Started.' \
    '12/01/2026 at 10:00:00 -> Tamlet Process Completed.' >"$pristine/TAMLET.LOG"
  (cd "$pristine" && DOS_DRIVES="C=$pristine" TAMLET='C:\' "$build/tamlet" JOB.TML </dev/null >/dev/null 2>&1)
  rm -f "$pristine/O.TXT"
  cp "$pristine/TAMLET.LOG" "$scratch/log.old"
  kept=(T.TXT D.TXT JOB.TML)
  replaced=(TAMLET.INI)
  expected_output="<Dear Smith ,"$'\r\n'"Your number is   42."$'\r\n\r\n>'
}
run_batch() {
  out=$(cd "$dir" && DOS_DRIVES="C=$dir" TAMLET='C:\' "$@" "$build/tamlet" JOB.TML </dev/null 2>&1)
  rc=$?
}
new_files_batch() { echo O.TXT; }

# Again over the output of an earlier run, which a failed run must keep whole.
setup_rerun() {
  setup_batch
  crlf "the old output" >"$pristine/O.TXT"
  printf '%s' "$expected_output" >"$scratch/O.TXT.new"
  replaced+=(O.TXT)
}
run_rerun() { run_batch "$@"; }
check_rerun() { check_batch; }
check_batch() {
  local log_new completed=0 output_ok=0
  if ! cmp -s <(head -c "$(stat -c %s "$scratch/log.old")" "$dir/TAMLET.LOG") "$scratch/log.old"; then
    echo "the activity log lost old lines"; return 1
  fi
  log_new=$(tail -c +"$(( $(stat -c %s "$scratch/log.old") + 1 ))" "$dir/TAMLET.LOG"; echo .)
  log_new=${log_new%.}
  if [ -n "$log_new" ] && { [ "${log_new: -2}" != $'\r\n' ] ||
       grep -qvE $'^[0-9]{2}/[0-9]{2}/[0-9]{4} at [0-9]{2}:[0-9]{2}:[0-9]{2} -> [^\r]*\r$' <<<"${log_new%$'\n'}"; }; then
    echo "the activity log holds a torn line"; return 1
  fi
  grep -q "Tamlet Process Completed." <<<"$log_new" && completed=1
  [ -f "$dir/O.TXT" ] && [ "$(cat "$dir/O.TXT")" = "$expected_output" ] && output_ok=1
  if [ $completed = 1 ] && [ $output_ok = 0 ]; then echo "logged Completed, but the output is wrong"; return 1; fi
  if [ $rc = 0 ] && [ $output_ok = 0 ]; then echo "exit code 0, but the output is wrong"; return 1; fi
  if [ $rc = 0 ] && [ $completed = 0 ]; then echo "exit code 0, but no Completed line in the log"; return 1; fi
  return 0
}

# The merge driver's cases: setup_driver COMMAND FILE LINE... puts FILE with
# the old LINEs on the pristine drive and keeps what COMMAND makes of it as
# FILE.new; run_driver COMMAND ENV... runs COMMAND on the drive of the run;
# check_replaced FILE WHAT: an exit code of 0 left FILE.new there.
setup_driver() {
  local command=$1 file=$2
  shift 2
  mkdir -p "$pristine"
  crlf "$@" >"$pristine/$file"
  (cd "$pristine" && DOS_DRIVES="C=$pristine" "$build/tests/fault/merge_fault_driver" "$command") || exit 1
  cp "$pristine/$file" "$scratch/$file.new"
  crlf "$@" >"$pristine/$file"
  kept=()
  replaced=("$file")
}
run_driver() {
  local command=$1
  shift
  out=$(cd "$dir" && DOS_DRIVES="C=$dir" "$@" "$build/tests/fault/merge_fault_driver" "$command" 2>&1)
  rc=$?
}
check_replaced() {
  if [ $rc = 0 ] && ! cmp -s "$dir/$1" "$scratch/$1.new"; then
    echo "exit code 0, but $2"; return 1
  fi
}

# A save that fails once its file is open (a write, the sync, the close,
# the rename, whatever the errno) ends with Runtime error 101; only a file
# that could not be made says "could not be opened".
check_save_end() {
  case $fault_call in
    none | open | mkstemp | fchmod) return 0 ;;
  esac
  if [ $rc != 0 ] && { [ $rc != 101 ] || ! grep -q "^[^:]*: Runtime error 101" <<<"$out"; }; then
    echo "a save that failed after its open ended with $rc, not Runtime error 101"; return 1
  fi
}

setup_save_job() { setup_driver save-job JOB.TML "TMLVersion=1.00" "" "Description1=the old job" 'InputName=C:\OLD.TXT'; }
run_save_job() { run_driver save-job "$@"; }
check_save_job() { check_replaced JOB.TML "the job file was not saved" && check_save_end; }

setup_write_ini() { setup_driver write-ini TAMLET.INI "INIVersion=1.00" "" "[OPTIONS]" "ExplodeDelay=9"; }
run_write_ini() { run_driver write-ini "$@"; }
check_write_ini() { check_replaced TAMLET.INI "TAMLET.INI was not written" && check_save_end; }

install_files=(FILE_ID.DIZ INKVALE.EXE INKVALE.HLP INKVALE.INI INKVALE.DOC KEYS.DOC MACROS.IKM ORDER.FRM VENDOR.DOC)
setup_install() {
  mkdir -p "$pristine/DISK" "$pristine/APPS/MAIL"
  crlf "[INKVALE]" >"$pristine/DISK/INSTALL.REF"
  for f in "${install_files[@]}"; do head -c 3000 /dev/zero | tr '\0' "${f:0:1}" >"$pristine/DISK/$f"; done
  crlf "ECHO OFF" "SET INKVALE=C:\\OLD" 'PATH C:\DOS' >"$pristine/AUTOEXEC.BAT"
  crlf 'SET INKVALE=C:\APPS\MAIL' "ECHO OFF" 'PATH C:\DOS' >"$scratch/AUTOEXEC.BAT.new"
  echo keep >"$pristine/APPS/MAIL/KEEP"
  kept=(DISK/INSTALL.REF "${install_files[@]/#/DISK/}" APPS/MAIL/KEEP)
  replaced=(AUTOEXEC.BAT)
}
run_install() {
  out=$(cd "$dir/DISK" && DOS_DRIVES="C=$dir" "$@" "$build/tests/fault/install_fault_driver" 2>&1)
  rc=$?
}
new_files_install() { echo AUTOEXEC.OLD; printf 'APPS/MAIL/%s\n' "${install_files[@]}"; }
check_install() {
  local f missing=0 error_box=0
  grep -qx error <<<"$out" && error_box=1
  for f in "${install_files[@]}"; do
    if [ -f "$dir/APPS/MAIL/$f" ]; then
      cmp -s "$dir/APPS/MAIL/$f" "$dir/DISK/$f" || { echo "a partial copy of $f was left behind"; return 1; }
    else
      missing=1
    fi
  done
  if [ $missing = 1 ] && [ $rc = 0 ]; then
    echo "a file was not copied, yet the exit code is 0"; return 1
  fi
  if grep -qx autoexec-done <<<"$out"; then
    cmp -s "$dir/AUTOEXEC.BAT" "$scratch/AUTOEXEC.BAT.new" || { echo "\" Done! \" for AUTOEXEC.BAT, but it was not updated"; return 1; }
    cmp -s "$dir/AUTOEXEC.OLD" "$pristine/AUTOEXEC.BAT" || { echo "\" Done! \" for AUTOEXEC.BAT, but AUTOEXEC.OLD is not the old file"; return 1; }
  fi
  if [ $rc = 0 ] && [ $error_box = 0 ] && ! cmp -s "$dir/AUTOEXEC.BAT" "$scratch/AUTOEXEC.BAT.new"; then
    echo "exit code 0 without an error, but AUTOEXEC.BAT was not updated"; return 1
  fi
  return 0
}

# Again over an earlier installation and an earlier AUTOEXEC.OLD: every
# installed file and both AUTOEXEC files are replaced, each whole or not at all.
setup_reinstall() {
  setup_install
  local f
  for f in "${install_files[@]}"; do
    echo "old $f" >"$pristine/APPS/MAIL/$f"
    cp "$pristine/DISK/$f" "$scratch/$f.new"
  done
  crlf "REM the first backup" >"$pristine/AUTOEXEC.OLD"
  cp "$pristine/AUTOEXEC.BAT" "$scratch/AUTOEXEC.OLD.new"
  replaced=(AUTOEXEC.BAT AUTOEXEC.OLD "${install_files[@]/#/APPS/MAIL/}")
}
run_reinstall() { run_install "$@"; }
check_reinstall() {
  local f
  if grep -qx autoexec-done <<<"$out"; then
    cmp -s "$dir/AUTOEXEC.BAT" "$scratch/AUTOEXEC.BAT.new" || { echo "\" Done! \" for AUTOEXEC.BAT, but it was not updated"; return 1; }
    cmp -s "$dir/AUTOEXEC.OLD" "$pristine/AUTOEXEC.BAT" || { echo "\" Done! \" for AUTOEXEC.BAT, but AUTOEXEC.OLD is not the old file"; return 1; }
  fi
  [ $rc = 0 ] || return 0
  for f in "${install_files[@]}"; do
    cmp -s "$dir/APPS/MAIL/$f" "$dir/DISK/$f" || { echo "exit code 0, but $f is the old one"; return 1; }
  done
  # A backup that failed is said in a box with the line to add by hand.
  grep -qx error <<<"$out" && return 0
  cmp -s "$dir/AUTOEXEC.BAT" "$scratch/AUTOEXEC.BAT.new" || { echo "exit code 0 without an error, but AUTOEXEC.BAT was not updated"; return 1; }
}

setup_helpc() {
  mkdir -p "$pristine"
  cp "$src/tests/fuzz/seed.src" "$pristine/SEED.SRC"
  printf '.kind plain\n.topic 1 Old\nThe old help.\n' >"$scratch/old.src"
  "$build/tamlet-helpc" "$pristine/SEED.SRC" -o "$scratch/OUT.HLP.new" >/dev/null || exit 1
  "$build/tamlet-helpc" "$scratch/old.src" -o "$pristine/OUT.HLP" >/dev/null || exit 1
  kept=(SEED.SRC)
  replaced=(OUT.HLP)
}
run_helpc() {
  out=$(cd "$dir" && env "$@" "$build/tamlet-helpc" SEED.SRC -o OUT.HLP 2>&1)
  rc=$?
}
check_helpc() {
  check_replaced OUT.HLP "OUT.HLP is not the compiled help" || return 1
  if [ $rc != 0 ] && ! cmp -s "$dir/OUT.HLP" "$pristine/OUT.HLP"; then
    echo "the compile failed, but OUT.HLP was changed"; return 1
  fi
}

# ---- the walk

fn=${case_name//-/_}
declare -F "setup_$fn" >/dev/null || { echo "no such case: $case_name" >&2; exit 2; }
"setup_$fn"
declare -F "new_files_$fn" >/dev/null || eval "new_files_$fn() { :; }"
before_list=$(cd "$pristine" && find . -type f | sed 's|^\./||' | sort)
allowed_list=$(printf '%s\n' "$before_list" $("new_files_$fn") | sort -u)

common_checks() {
  local f
  for f in "${kept[@]}"; do
    cmp -s "$dir/$f" "$pristine/$f" || { echo "$f was changed or lost"; return 1; }
  done
  for f in "${replaced[@]}"; do
    [ -f "$dir/$f" ] || { echo "$f was lost"; return 1; }
    cmp -s "$dir/$f" "$pristine/$f" && continue
    local new=$scratch/$(basename "$f").new
    [ -f "$new" ] && cmp -s "$dir/$f" "$new" && continue
    echo "$f holds neither its old nor its new contents ($(stat -c %s "$dir/$f") bytes)"; return 1
  done
  local stray
  stray=$(comm -13 <(echo "$allowed_list") <(cd "$dir" && find . -type f | sed 's|^\./||' | sort))
  [ -z "$stray" ] || { echo "stray files left: $stray"; return 1; }
}

one_run() {  # CALL N ERRNO
  fault_call=$1
  [ "$2" = 0 ] && fault_call=none
  rm -rf "$dir"
  cp -a "$pristine" "$dir"
  "run_$fn" env LD_PRELOAD="$shim" FAULT_CALL="$1" FAULT_N="$2" FAULT_ERRNO="$3" \
    FAULT_UNDER="$dir" FAULT_REPORT="$scratch/count"
}

# A clean run must itself pass the checks, or the case is wrong.
one_run none 0 EIO
if ! why=$(common_checks && "check_$fn") || [ $rc != 0 ]; then
  echo "$case_name: the clean run fails (exit $rc): $why"
  echo "$out" | head -20
  exit 1
fi

runs=0
for call in open read write short-write close fsync rename mkstemp setxattr ftruncate fchmod pread flock link; do
  one_run "$call" 0 EIO
  calls=$(cat "$scratch/count" 2>/dev/null || echo 0)
  for ((n = 1; n <= calls; ++n)); do
    # Each errno at every call where there are few, in turn where there are many.
    tried=("${errnos[@]}")
    [ "$calls" -gt 3 ] && tried=("${errnos[$(( (n - 1) % 3 ))]}")
    for errno in "${tried[@]}"; do
      one_run "$call" "$n" "$errno"
      runs=$((runs + 1))
      if ! why=$(common_checks && "check_$fn"); then
        faults=$((faults + 1))
        echo "FAULT $case_name: $call #$n of $calls fails with $errno (exit $rc): $why"
        [ $faults -le 3 ] && echo "$out" | head -8 | sed 's/^/    /'
      fi
    done
  done
  echo "$case_name: $call: $calls calls walked"
done
echo "$case_name: $runs runs, $faults unsound"
[ $faults = 0 ]
