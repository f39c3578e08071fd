#!/usr/bin/env bash
# The layer check on the compiler's own dependency files: src/merge/splitter.cpp
# of a scratch copy of the tree, compiled as the build compiles it, passes as
# it is and fails with a clear message when it includes what the merge layer
# may not use, however the include is written, or a header of a folder that
# has no layer.
# Usage: forbidden_include.sh SOURCE_DIR CXX
set -euo pipefail
root=${1:?usage: forbidden_include.sh SOURCE_DIR CXX}
cxx=${2:?usage: forbidden_include.sh SOURCE_DIR CXX}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$root/src" "$root/cmake" "$scratch/"
mkdir -p "$scratch/src/extra"
echo '#pragma once' >"$scratch/src/extra/extra.h"
original=$(cat "$root/src/merge/splitter.cpp")
objects=$scratch/build/CMakeFiles/tamlet_merge.dir
mkdir -p "$objects/src/merge"

# check INCLUDE EXPECTED: splitter.cpp with INCLUDE on its second line, then
# the check; EXPECTED is "holds" or the text its failure must show.
fails=0
check() {
  { echo "${original%%$'\n'*}"; [ -n "$1" ] && echo "$1"; echo "${original#*$'\n'}"; } >"$scratch/src/merge/splitter.cpp"
  (cd "$scratch/build" && "$cxx" -std=c++20 -I"$scratch/src" -DTAMLET_VERSION='"1.00"' -MD -MT x.o \
     -MF "$objects/src/merge/splitter.cpp.o.d" -c "$scratch/src/merge/splitter.cpp" -o "$objects/src/merge/splitter.cpp.o")
  local out rc=0
  out=$(cmake -DSOURCE_DIR="$scratch" -DBINARY_DIR="$scratch/build" -DOBJECT_DIR="$objects" -DLAYER=src/merge \
          -DSTAMP="$scratch/build/layers/merge.ok" -P "$scratch/cmake/check_layers.cmake" 2>&1) || rc=$?
  if [ "$2" = holds ]; then
    [ $rc -eq 0 ] || { echo "FAIL: '$1' was refused: $out"; fails=1; }
  elif [ $rc -eq 0 ] || [[ $out != *"$2"* ]]; then
    echo "FAIL: '$1' gave (exit $rc): $out"; fails=1
  fi
}
check "" holds
check '#include "dos/errors.h"' holds
check '#include "../screens/main_menu.h"' "src/merge/splitter.cpp includes src/screens/main_menu.h, of src/screens"
check '#include <kit/kit.h>' "src/merge/splitter.cpp includes src/kit/kit.h, of src/kit"
check '#include "extra/extra.h"' "includes src/extra/extra.h, which is in no layer"
[ $fails -eq 0 ] && echo "the layer check refuses every forbidden include"
exit $fails
