#!/usr/bin/env bash
# The hashed short names at scale. Three directories of COUNT entries each
# (camera names, invoice names, random names):
#   every entry listed once and reachable by the name listed;
#   the names shown still name their entries once 1 000 further random
#   neighbours (no case twins of names there) have arrived;
#   the installer's copy of each directory arrives whole;
#   the peak memory of a batch job in the camera directory, under a short
#   drive map and under C=/.
# Usage: bench/short-names-bench.sh BUILD_DIR   (BENCH_NAMES=N, default 100000)
# Targets: none unreachable; >= 9 999 of every 10 000 kept; every copy whole;
# peak resident memory < 16 MB. Exits 1 when one is missed.
set -euo pipefail

build_dir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
count=${BENCH_NAMES:-100000}
for program in tamlet directory_bench short_names_bench; do
  [ -x "$build_dir/$program" ] || { echo "short-names-bench: $build_dir/$program is missing; build first" >&2; exit 1; }
done
awk=$(command -v gawk || command -v awk)

dir=$(mktemp -d /tmp/tamlet-names-XXXXXX)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
cc -O2 -o walltime "$here/walltime.c"

# random_names COUNT SEED [EXCLUDE_FILE]: host names of 1 to 30 characters,
# none a case twin of another or of a name in EXCLUDE_FILE.
random_names() {
  "$awk" -v n="$1" -v seed="$2" -v exclude="${3:-}" 'BEGIN {
    chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ._-~"
    if (exclude != "") while ((getline line < exclude) > 0) seen[toupper(line)] = 1
    srand(seed)
    while (made < n) {
      len = 1 + int(rand() * 30); name = ""
      for (i = 0; i < len; i++) name = name substr(chars, 1 + int(rand() * length(chars)), 1)
      if (substr(name, 1, 1) == "." || toupper(name) in seen) continue
      seen[toupper(name)] = 1; print name; made++
    }
  }'
}

fill() {  # DIRECTORY < names
  mkdir -p "$1"
  (cd "$1" && xargs -d '\n' touch --)
}

echo "Building three directories of $count entries in $dir ..."
seq -f 'IMG_20240101_%06g.jpeg' 0 $((count - 1)) | fill CAMERA
"$awk" -v n="$count" 'BEGIN { split("Acme Globex Initech Umbrella-Corp Hooli", c, " ")
  for (i = 0; i < n; i++) printf "Invoice %s %05d.pdf\n", c[i % 5 + 1], int(i / 5) }' | fill INVOICE
random_names "$count" 7 | fill RANDOM

failed=0
printf '\n%-10s %8s %8s %11s %8s %13s %8s\n' "directory" "entries" "listed" "unreachable" "kept" "of neighbours" "copied"
for name in CAMERA INVOICE RANDOM; do
  ls "$name" > "$name.names"
  random_names 1000 11 "$name.names" > "$name.more"
  read -r entries listed reachable kept made < <(DOS_DRIVES="C=$dir" "$build_dir/short_names_bench" "C:\\$name" "$dir/$name" "$dir/$name.more")
  DOS_DRIVES="C=$dir" "$build_dir/directory_bench" copy "C:\\$name" "C:\\$name.CPY"
  copied=$(ls "$name.CPY" | wc -l)
  all=$(ls "$name" | wc -l)
  unreachable=$((entries - reachable))
  printf '%-10s %8d %8d %11d %8d %13d %8d\n' "$name" "$entries" "$listed" "$unreachable" "$kept" "$made" "$copied"
  if [ "$listed" -ne "$entries" ] || [ "$unreachable" -ne 0 ] || [ $((kept * 10000)) -lt $((reachable * 9999)) ] ||
     [ "$copied" -ne "$all" ]; then
    failed=1
  fi
  rm -rf "$name.CPY"
done

# A batch job in the camera directory whose names differ in case from the host's.
printf 'Dear *****\r\n' > CAMERA/job.bbs; printf 'Smith\r\n' > CAMERA/job.txt
printf '%s\r\n' 'BackgroundName=JOB.BBS' 'InputName=JOB.TXT' 'OutputName=JOB.OUT' > CAMERA/job.tml
printf '%s\r\n' '[OPTIONS]' 'UseActivityLog=FALSE' > CAMERA/TAMLET.INI
short_kb=$(cd CAMERA && env -u TAMLET DOS_DRIVES="C=$dir/CAMERA" "$dir/walltime" "$build_dir/tamlet" JOB | cut -d' ' -f2)
root_kb=$(cd CAMERA && env -u TAMLET -u DOS_DRIVES "$dir/walltime" "$build_dir/tamlet" JOB | cut -d' ' -f2)
[ -s CAMERA/JOB.OUT ] || { echo "short-names-bench: the batch job wrote nothing" >&2; exit 1; }
"$awk" -v s="$short_kb" -v r="$root_kb" -v n="$count" 'BEGIN {
  ok = s < 16 * 1024 && r < 16 * 1024
  printf "\nbatch job in a directory of %d entries: peak %.1f MB (short map), %.1f MB (C=/)   target < 16 MB  %s\n",
         n, s / 1024, r / 1024, ok ? "ok" : "MISSED"
  exit ok ? 0 : 1 }' || failed=1
exit "$failed"
