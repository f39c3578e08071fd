#!/bin/bash
# Runs every fuzz target of a clang fuzz build (the list is the build's
# fuzz-targets.txt), FUZZ_PARALLEL at a time, over its seeds in
# tests/fuzz/corpus/<target>/.
#   run-fuzz.sh BUILD SECONDS   each target for SECONDS; new inputs go to
#                               BUILD/fuzz-corpus/<target>, crashes to BUILD/fuzz-crash-*
#   run-fuzz.sh BUILD smoke     each target for a few seconds, nothing kept
# Target names after the mode run only those.
set -u
build=$(cd "$1" && pwd)
mode=$2
shift 2
src=$(cd "$(dirname "$0")/../.." && pwd)
parallel=${FUZZ_PARALLEL:-4}
logs=$build/fuzz-logs/$mode
mkdir -p "$logs"

# The help file reader starts from a help file compiled from seed.src.
mkdir -p "$build/fuzz-seeds/help_file_fuzz"
"$build/tamlet-helpc" "$src/tests/fuzz/seed.src" -o "$build/fuzz-seeds/help_file_fuzz/SEED.HLP" >/dev/null

run_one() {
  local target=$1 seconds work
  if [ "$mode" = smoke ]; then
    seconds=3
    work=$(mktemp -d)
  else
    seconds=$mode
    work=$build/fuzz-corpus/$target
    mkdir -p "$work"
  fi
  local dirs=("$work")
  for d in "$src/tests/fuzz/corpus/$target" "$build/fuzz-seeds/$target"; do
    [ -d "$d" ] && dirs+=("$d")
  done
  local dict=()
  [ -f "$src/tests/fuzz/$target.dict" ] && dict=("-dict=$src/tests/fuzz/$target.dict")
  "$build/tests/$target" -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-crash-$target-" "${dict[@]}" "${dirs[@]}" \
    >"$logs/$target.log" 2>&1
  local rc=$?
  [ "$mode" = smoke ] && rm -rf "$work"
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log" | tail -1)
  if [ $rc -ne 0 ]; then
    echo "FAILED $target (exit $rc, log $logs/$target.log):"
    grep -m1 -A12 -E '==ERROR|deadly signal|Test unit written' "$logs/$target.log" | sed 's/^/  /'
    return 1
  fi
  echo "ok     $target: ${runs:-?} runs in ${seconds}s"
}
export -f run_one
export build mode src logs

if [ $# -gt 0 ]; then printf '%s\n' "$@"; else tr -s ' \n' '\n' <"$build/fuzz-targets.txt"; fi | grep . |
  xargs -P "$parallel" -I{} bash -c 'run_one {}'
