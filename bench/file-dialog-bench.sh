#!/usr/bin/env bash
# Times the file dialog over a directory of 100 000 files: from the call to
# End in the file list and Enter on the last file, each run a fresh process
# (the directory not yet indexed). Reports the median of the runs.
# Usage: bench/file-dialog-bench.sh BUILD_DIR   (BENCH_RUNS=N, default 7)
# Target: < 500 ms, and the name chosen is the last file. Exits 1 when missed.
set -euo pipefail

build_dir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
driver=$build_dir/directory_bench
runs=${BENCH_RUNS:-7}
files=100000
[ -x "$driver" ] || { echo "file-dialog-bench: $driver is missing; build first" >&2; exit 1; }

dir=$(mktemp -d /tmp/tamlet-dialogbench-XXXXXX)
trap 'rm -rf "$dir"' EXIT
echo "Making $files files in $dir ..."
mkdir -p "$dir/LIST"
(cd "$dir/LIST" && seq -f "f%06g.dat" 1 "$files" | xargs touch)
last=$(printf 'C:\\LIST\\F%06d.DAT' "$files")

times=()
for _ in $(seq "$runs"); do
  read -r ms chosen < <(DOS_DRIVES="C=$dir" "$driver" dialog 'C:\LIST')
  [ "$chosen" = "$last" ] || { echo "file-dialog-bench: End and Enter chose '$chosen', not $last" >&2; exit 1; }
  times+=("$ms")
done
printf '%s\n' "${times[@]}" | sort -n | awk -v n="$runs" -v files="$files" '
  { t[NR] = $1 }
  END {
    median = t[int((n + 1) / 2)]
    ok = median < 500
    printf "\n%-44s %8.2fms (min %.2f, max %.2f) %8s  %s\n", "file dialog over " files " files, End",
           median, t[1], t[n], "< 500", ok ? "ok" : "MISSED"
    exit !ok
  }'
