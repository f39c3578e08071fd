#!/usr/bin/env bash
# Merges the shipped sample job in batch mode and prints the result.
# Usage: examples/run-sample.sh BUILD_DIR
# Works in a fresh temporary program directory (drive C:), removed at the end.
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR}
tamlet=$(cd "$build_dir" && pwd)/tamlet
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$tamlet" ] || { echo "run-sample: $tamlet is missing; build first" >&2; exit 1; }

dir=$(mktemp -d /tmp/tamlet-sample-XXXXXX)
trap 'rm -rf "$dir"' EXIT
cp "$here/SAMPLE.BBS" "$here/SAMPLE.TXT" "$here/SAMPLE.TML" "$here/TAMLET.INI" "$dir/"

# Without a terminal on standard input nothing waits for a key.
status=0
(cd "$dir" && DOS_DRIVES="C=$dir" TAMLET='C:\' "$tamlet" SAMPLE < /dev/null) || status=$?
if [ "$status" -ne 0 ]; then
  echo "run-sample: tamlet failed with exit code $status" >&2
  exit "$status"
fi

echo "---- SAMPLE.OUT (merged from SAMPLE.BBS and SAMPLE.TXT) ----"
tr -d '\r' < "$dir/SAMPLE.OUT"
echo "---- TAMLET.LOG ----"
tr -d '\r' < "$dir/TAMLET.LOG"
