#!/usr/bin/env bash
# Times tamlet against cat (the floor) and gawk on two 200 MB templates:
# (i) plain text without markers, (ii) dense with fields, and reports
# tamlet's peak resident memory.
# Usage: bench/run-bench.sh BUILD_DIR   (BENCH_MB=N changes the size)
# Targets: (i) at most 1.5 x cat; (ii) at least 3 x faster than gawk;
# peak memory under 16 MB. Exits 1 when a target is missed.
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR}
tamlet=$(cd "$build_dir" && pwd)/tamlet
here=$(cd "$(dirname "$0")" && pwd)
size_mb=${BENCH_MB:-200}
runs=${BENCH_RUNS:-3}
[ -x "$tamlet" ] || { echo "run-bench: $tamlet is missing; build first" >&2; exit 1; }

if ! command -v gawk >/dev/null; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq gawk >/dev/null
  else
    echo "run-bench: gawk is missing; install it (sudo apt-get install gawk) and run again" >&2
    exit 1
  fi
fi

dir=$(mktemp -d /tmp/tamlet-bench-XXXXXX)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

# Peak resident memory: /usr/bin/time when present, else a tiny getrusage wrapper.
if [ -x /usr/bin/time ]; then
  peak_kb() { /usr/bin/time -f %M -o "$dir/rss" "$@" && cat "$dir/rss"; }
else
  cat > maxrss.c <<'C'
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
int main(int argc, char** argv) {
  (void)argc;
  pid_t pid = fork();
  if (pid == 0) { execvp(argv[1], argv + 1); _exit(127); }
  int status; struct rusage usage;
  wait4(pid, &status, 0, &usage);
  printf("%ld\n", usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
C
  cc -O2 -o maxrss maxrss.c
  peak_kb() { "$dir/maxrss" "$@"; }
fi

# Best wall time of $runs runs, in seconds.
best_time() {
  local best="" start end t
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    t=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  awk -v ms="$best" 'BEGIN { printf "%.3f", ms / 1000 }'
}

echo "Building the ${size_mb} MB templates in $dir ..."
set +o pipefail  # yes ends on SIGPIPE
line=$'The quick brown fox jumps over the lazy dog; nothing here is a field.\r'
yes "$line" | head -c "$((size_mb * 1024 * 1024))" > PLAIN.BBS
dense_lines=$((size_mb * 1024 * 1024 / 26))
yes $'Name: ****** Amount: ####\r' | head -n "$dense_lines" > DENSE.BBS
yes $'Ann\r\n7\r\nJonathan Smith\r\n123456\r\nBo Li\r\n42\r' | head -n "$((2 * dense_lines))" > DATA.TXT
: > EMPTY.TXT
set -o pipefail

job() {  # name template data
  printf '%s\r\n' "BackgroundName=C:\\$2" "InputName=C:\\$3" "OutputName=C:\\$1.OUT" > "$1.TML"
}
job PLAIN PLAIN.BBS EMPTY.TXT
job DENSE DENSE.BBS DATA.TXT
printf '%s\r\n' '[OPTIONS]' 'UseActivityLog=FALSE' > TAMLET.INI

run_tamlet() { DOS_DRIVES="C=$dir" TAMLET='C:\' "$tamlet" "$1" < /dev/null; }
run_cat() { cat "$1" > CAT.OUT; }
run_gawk() { LC_ALL=C gawk -v data=DATA.TXT -f "$here/fill.awk" DENSE.BBS > AWK.OUT; }

cat PLAIN.BBS DENSE.BBS DATA.TXT > /dev/null  # into the page cache

echo "Running (best of $runs) ..."
plain_cat=$(best_time run_cat PLAIN.BBS)
plain_tamlet=$(best_time run_tamlet PLAIN)
cmp -s PLAIN.BBS PLAIN.OUT || { echo "run-bench: tamlet changed the plain template" >&2; exit 1; }
dense_cat=$(best_time run_cat DENSE.BBS)
dense_tamlet=$(best_time run_tamlet DENSE)
dense_gawk=$(best_time run_gawk)
cmp -s DENSE.OUT AWK.OUT || { echo "run-bench: tamlet and gawk disagree on the dense merge" >&2; exit 1; }
rm -f CAT.OUT AWK.OUT
rss_plain=$(DOS_DRIVES="C=$dir" TAMLET='C:\' peak_kb "$tamlet" PLAIN < /dev/null)
rss_dense=$(DOS_DRIVES="C=$dir" TAMLET='C:\' peak_kb "$tamlet" DENSE < /dev/null)

awk -v pc="$plain_cat" -v pt="$plain_tamlet" -v dc="$dense_cat" -v dt="$dense_tamlet" \
    -v dg="$dense_gawk" -v rp="$rss_plain" -v rd="$rss_dense" -v mb="$size_mb" '
function verdict(ok) { if (!ok) failed = 1; return ok ? "ok" : "MISSED" }
BEGIN {
  printf "\n%-34s %9s %9s %9s\n", "template (" mb " MB)", "cat", "tamlet", "gawk"
  printf "%-34s %8.3fs %8.3fs %9s\n", "(i) plain text, no markers", pc, pt, "-"
  printf "%-34s %8.3fs %8.3fs %8.3fs\n", "(ii) dense with fields", dc, dt, dg
  r1 = pt / pc; r2 = dg / dt; peak = (rp > rd ? rp : rd) / 1024
  printf "\n(i)  tamlet / cat   = %5.2f  (target <= 1.5)  %s\n", r1, verdict(r1 <= 1.5)
  printf "(ii) gawk / tamlet  = %5.2f  (target >= 3)    %s\n", r2, verdict(r2 >= 3)
  printf "     tamlet / cat   = %5.2f\n", dt / dc
  printf "peak resident memory: plain %.1f MB, dense %.1f MB  (target < 16 MB)  %s\n",
         rp / 1024, rd / 1024, verdict(peak < 16)
  exit failed
}'
