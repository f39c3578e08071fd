#!/usr/bin/env bash
# Times name resolution against directory size:
# (i)   a job whose names differ in case from the host names, in a directory
#       of 20 000 files, against the same job with exact names;
# (ii)  the installer copying 3 000 small files, against cp -p;
# (iii) a trivial job under the default map C=/ in a directory whose parent
#       holds 10 000 entries, against the same job under a short drive map;
# (iv)  the file dialog's listing of 10 000 files, against one readdir + stat.
# Each case runs as pairs that alternate which goes first; the median ratio
# of the pairs counts, shown with its min and max and the median times.
# Usage: bench/directory-bench.sh BUILD_DIR   (BENCH_PAIRS=N, default 9)
# Targets: (i) <= 1.5 x; (ii) <= 3 x; (iii) <= 1.5 x; (iv) < 2 x.
# Exits 1 when a target is missed.
set -euo pipefail

build_dir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
tamlet=$build_dir/tamlet
driver=$build_dir/directory_bench
pairs=${BENCH_PAIRS:-9}
for program in "$tamlet" "$driver"; do
  [ -x "$program" ] || { echo "directory-bench: $program is missing; build first" >&2; exit 1; }
done

dir=$(mktemp -d /tmp/tamlet-dirbench-XXXXXX)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

# The wall time of one run, in microseconds.
micros() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

# run_pairs A B: runs A and B $pairs times, alternating which goes first; prints
# "A_MS B_MS" for each pair, one line each.
run_pairs() {
  local i a b
  for ((i = 0; i < pairs; i++)); do
    if ((i % 2 == 0)); then a=$(micros "$1"); b=$(micros "$2"); else b=$(micros "$2"); a=$(micros "$1"); fi
    awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f %.3f\n", a / 1000, b / 1000 }'
  done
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
# (iv) each run one fresh process that times both, so each line is a pair;
# every second one times readdir + stat first.
list_pairs() {
  local i order
  for ((i = 0; i < pairs; i++)); do
    if ((i % 2 == 0)); then order=""; else order=plain-first; fi
    DOS_DRIVES="C=$dir" "$driver" list 'C:\LIST' "$dir/LIST" $order
  done
}

echo "Running ($pairs pairs a case, each order alternated) ..."
run_big EXACT; run_big mixed  # first runs: page cache, and the outputs exist from now on
run_mixed() { run_big mixed; }
run_exact() { run_big EXACT; }
run_pairs run_mixed run_exact > big.pairs
[ "$(cat BIG/EXACT.OUT)" = "$(cat BIG/MIXED.OUT)" ] || { echo "directory-bench: the two jobs disagree" >&2; exit 1; }
run_pairs run_install run_cp > install.pairs
[ "$(ls DEST | wc -l)" -eq 3000 ] || { echo "directory-bench: the installer copied $(ls DEST | wc -l) of 3000 files" >&2; exit 1; }
run_root; run_short
run_pairs run_root run_short > root.pairs
[ -s PARENT/JOB/T.OUT ] || { echo "directory-bench: the trivial job wrote nothing" >&2; exit 1; }
list_pairs > list.pairs

# summary LABEL OP TARGET FILE: the medians of FILE's pairs; OP is "<" or "<=".
summary() {
  awk -v label="$1" -v op="$2" -v target="$3" '
    function median(v, n,  i, j, t) {  # sorts v[1..n]
      for (i = 2; i <= n; i++)
        for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    { a[NR] = $1; b[NR] = $2; r[NR] = $1 / $2 }
    END {
      ratio = median(r, NR)
      ok = op == "<" ? ratio < target : ratio <= target
      printf "%-44s %8.2fms %8.2fms %7.2f %6.2f %6.2f %4s %-3s %s\n", label, median(a, NR), median(b, NR),
             ratio, r[1], r[NR], op, target, ok ? "ok" : "MISSED"
      exit !ok
    }' "$4"
}

printf "\n%-44s %10s %10s %7s %6s %6s %8s\n" case tamlet reference ratio min max target
failed=0
summary "(i) mixed-case job, 20 000 files (exact job)" "<=" 1.5 big.pairs || failed=1
summary "(ii) installer, 3 000 files (cp -p)" "<=" 3 install.pairs || failed=1
summary "(iii) trivial job under C=/ (short map)" "<=" 1.5 root.pairs || failed=1
summary "(iv) dialog listing, 10 000 (readdir+stat)" "<" 2 list.pairs || failed=1
exit "$failed"
