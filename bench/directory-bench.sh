#!/usr/bin/env bash
# Times name resolution against directory size:
# (i)   a job whose names differ in case from the host names, in a directory
#       of 20 000 files, against the same job with exact names;
# (ii)  the installer copying 3 000 small files, against cp -p;
# (iii) a trivial job under the default map C=/ in a directory whose parent
#       holds 10 000 entries, against the same job under a short drive map;
# (iv)  the file dialog's listing of 10 000 files, against one readdir + stat.
# Usage: bench/directory-bench.sh BUILD_DIR   (BENCH_RUNS=N, default 5)
# Targets: (i) <= 1.5 x; (ii) <= 3 x; (iii) <= 1.5 x; (iv) < 2 x.
# Exits 1 when a target is missed.
set -euo pipefail

build_dir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
tamlet=$build_dir/tamlet
driver=$build_dir/directory_bench
runs=${BENCH_RUNS:-5}
for program in "$tamlet" "$driver"; do
  [ -x "$program" ] || { echo "directory-bench: $program is missing; build first" >&2; exit 1; }
done

dir=$(mktemp -d /tmp/tamlet-dirbench-XXXXXX)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

# Best wall time of $runs runs, in milliseconds.
best_ms() {
  local best="" start end t
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    t=$(( (end - start) / 1000 ))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.2f", us / 1000 }'
}

fill() {  # directory count prefix
  mkdir -p "$1"
  (cd "$1" && seq -f "$3%05g.dat" 1 "$2" | xargs touch)
}

job() {  # file template data output
  printf '%s\r\n' "BackgroundName=$2" "InputName=$3" "OutputName=$4" > "$1"
}

echo "Building the directories in $dir ..."
mkdir -p PROG
printf '%s\r\n' '[OPTIONS]' 'UseActivityLog=FALSE' > PROG/TAMLET.INI

# (i) one directory of 20 000 files; the mixed job's host names are lower case.
fill BIG 20000 f
printf 'Dear *****\r\n' > BIG/EXACT.BBS; printf 'Smith\r\n' > BIG/EXACT.TXT
printf 'Dear *****\r\n' > BIG/mixed.bbs; printf 'Smith\r\n' > BIG/Mixed.Txt
job BIG/EXACT.TML 'C:\BIG\EXACT.BBS' 'C:\BIG\EXACT.TXT' 'C:\BIG\EXACT.OUT'
job BIG/mixed.tml 'C:\BIG\MIXED.BBS' 'C:\BIG\MIXED.TXT' 'C:\BIG\MIXED.OUT'
run_big() { (cd BIG && DOS_DRIVES="C=$dir" TAMLET='C:\PROG' "$tamlet" "$1" < /dev/null); }

# (ii) 3 000 small files with lower-case names.
mkdir -p SRC
(cd SRC && for i in $(seq 1 3000); do printf 'file %d\r\n' "$i" > "f$i.txt"; done)
run_install() { rm -rf DEST && DOS_DRIVES="C=$dir" "$driver" copy 'C:\SRC' 'C:\DEST'; }
run_cp() { rm -rf CPDEST && mkdir CPDEST && cp -p SRC/* CPDEST/; }

# (iii) a trivial job two levels below a directory of 10 000 entries.
fill PARENT 10000 e
mkdir -p PARENT/JOB
printf 'Hello *****\r\n' > PARENT/JOB/T.BBS; printf 'World\r\n' > PARENT/JOB/T.TXT
job PARENT/JOB/T.TML 'T.BBS' 'T.TXT' 'T.OUT'
cp PROG/TAMLET.INI PARENT/JOB/
run_root() { (cd PARENT/JOB && env -u DOS_DRIVES -u TAMLET "$tamlet" T < /dev/null); }
# Both through env, so that each pays the same extra exec (about 0.5 ms,
# which alone made the ratio 1.3 when only one side paid it).
run_short() { (cd PARENT/JOB && env -u TAMLET DOS_DRIVES="C=$dir/PARENT/JOB" "$tamlet" T < /dev/null); }

# (iv) the listing of 10 000 files.
fill LIST 10000 l
list_pass() {  # best of $runs fresh processes, for each of the two figures
  local best_list="" best_plain="" l p
  for _ in $(seq "$runs"); do
    read -r l p < <(DOS_DRIVES="C=$dir" "$driver" list 'C:\LIST' "$dir/LIST")
    best_list=$(awk -v a="$l" -v b="$best_list" 'BEGIN { print (b == "" || a < b) ? a : b }')
    best_plain=$(awk -v a="$p" -v b="$best_plain" 'BEGIN { print (b == "" || a < b) ? a : b }')
  done
  echo "$best_list $best_plain"
}

echo "Running (best of $runs) ..."
run_big EXACT; run_big mixed  # first runs: page cache, and the outputs exist from now on
exact=$(best_ms run_big EXACT)
mixed=$(best_ms run_big mixed)
[ "$(cat BIG/EXACT.OUT)" = "$(cat BIG/MIXED.OUT)" ] || { echo "directory-bench: the two jobs disagree" >&2; exit 1; }
install=$(best_ms run_install)
[ "$(ls DEST | wc -l)" -eq 3000 ] || { echo "directory-bench: the installer copied $(ls DEST | wc -l) of 3000 files" >&2; exit 1; }
cp_time=$(best_ms run_cp)
run_root; run_short
root=$(best_ms run_root)
short=$(best_ms run_short)
[ -s PARENT/JOB/T.OUT ] || { echo "directory-bench: the trivial job wrote nothing" >&2; exit 1; }
read -r listing readdir_stat < <(list_pass)

awk -v e="$exact" -v m="$mixed" -v i="$install" -v c="$cp_time" -v r="$root" -v s="$short" \
    -v l="$listing" -v p="$readdir_stat" '
function verdict(ok) { if (!ok) failed = 1; return ok ? "ok" : "MISSED" }
BEGIN {
  printf "\n%-44s %10s %10s %7s %8s\n", "case", "tamlet", "reference", "ratio", "target"
  r1 = m / e; r2 = i / c; r3 = r / s; r4 = l / p
  printf "%-44s %8.2fms %8.2fms %7.2f %8s  %s\n", "(i) mixed-case job, 20 000 files (exact job)", m, e, r1, "<= 1.5", verdict(r1 <= 1.5)
  printf "%-44s %8.2fms %8.2fms %7.2f %8s  %s\n", "(ii) installer, 3 000 files (cp -p)", i, c, r2, "<= 3", verdict(r2 <= 3)
  printf "%-44s %8.2fms %8.2fms %7.2f %8s  %s\n", "(iii) trivial job under C=/ (short map)", r, s, r3, "<= 1.5", verdict(r3 <= 1.5)
  printf "%-44s %8.2fms %8.2fms %7.2f %8s  %s\n", "(iv) dialog listing, 10 000 (readdir+stat)", l, p, r4, "< 2", verdict(r4 < 2)
  exit failed
}'
