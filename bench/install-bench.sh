#!/usr/bin/env bash
# Times the installer copying a generic collection of small files in a real
# terminal (tmux), against `cp -p` of the same files, for upper-case and
# lower-case host names, at two sizes so that the growth shows.
# Usage: bench/install-bench.sh BUILD_DIR [SOURCE_DIR]
#   BENCH_FILES="1000 3000" sets the sizes, BENCH_PAIRS=5 the pairs of runs
#   (alternating which goes first; the median ratio counts). Target: the
#   larger size within 3 x cp -p. Exits 1 when missed.
set -uo pipefail
build_dir=${1:?usage: $0 BUILD_DIR [SOURCE_DIR]}
source_dir=${2:-$(cd "$(dirname "$0")/.." && pwd)}
TMX_LIFETIME=${TMX_LIFETIME:-1800}  # the tmux server outlives every pair
source "$source_dir/tests/e2e/tmux_lib.sh" "$build_dir" "$source_dir"
tmx_require "$BUILD/kora-install"
sizes=${BENCH_FILES:-"1000 3000"}
pairs=${BENCH_PAIRS:-5}

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }
median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# until TEXT shows, polling finely; answers 1 after 300 s
wait_fine() {
  local deadline=$(( $(date +%s) + 300 ))
  until tmx_capture "$1" | grep -qF -- "$2"; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.01
  done
}

# make_set DIR COUNT CASE: COUNT files of 200 bytes, named in CASE (upper/lower)
make_set() {
  mkdir -p "$1"
  local i name
  for ((i = 1; i <= $2; i++)); do
    name=$(printf 'FILE%04d.TXT' "$i")
    [ "$3" = lower ] && name=${name,,}
    head -c 200 /dev/zero | tr '\0' x >"$1/$name"
  done
}

# Each copies SOURCE once and sets cp_time or install_time to its seconds
# (no subshell, so that a failure ends the bench).
copy_once() {
  local start
  rm -rf "$TMX_DIR/cp" && mkdir "$TMX_DIR/cp"
  start=$(now); cp -p "$1"/* "$TMX_DIR/cp"; cp_time=$(since "$start")
}
install_once() {
  local start
  rm -rf "$TMX_DRIVE/SHARE"
  tmx_start bench 80 25 "cd '$1' && '$BUILD/kora-install'" DOS_DRIVES="C=$TMX_DRIVE;A=$1"
  tmx_wait bench "Enter the source drive and path" || tmx_fail "no install dialog" bench
  tmx_keys bench Enter
  tmx_wait bench "C:\\SHARE" || tmx_fail "no destination" bench
  tmx_keys bench Enter; tmx_keys bench Enter
  tmx_wait bench "Create it?" || tmx_fail "no question" bench
  start=$(now); tmx_keys bench Enter
  wait_fine bench "Installation is complete." || tmx_fail "no completion" bench
  install_time=$(since "$start")
  tmx_keys bench Enter
  tmx_exit_code bench 10 >/dev/null
  tmx_kill bench
}

status=0
for size in $sizes; do
  for names in upper lower; do
    src=$TMX_DIR/src-$names-$size
    make_set "$src" "$size" "$names"
    cp_times="" install_times="" ratios=""
    for ((pair = 0; pair < pairs; pair++)); do
      if ((pair % 2 == 0)); then copy_once "$src"; install_once "$src"; else install_once "$src"; copy_once "$src"; fi
      cp_times+="$cp_time "; install_times+="$install_time "
      ratios+="$(awk -v i="$install_time" -v c="$cp_time" 'BEGIN { print i / c }') "
    done
    copied=$(ls "$TMX_DRIVE/SHARE" | wc -l)
    [ "$copied" = "$size" ] || tmx_fail "copied $copied of $size files"
    ratio=$(median <<< "$ratios")
    printf '%5d files, %s-case names: installer %6.2f s, cp -p %5.2f s, median ratio %.1f (of %d pairs)\n' \
      "$size" "$names" "$(median <<< "$install_times")" "$(median <<< "$cp_times")" "$ratio" "$pairs"
    if [ "$size" = "${sizes##* }" ] && awk -v r="$ratio" 'BEGIN { exit !(r > 3) }'; then
      status=1
    fi
    rm -rf "$src"
  done
done
exit $status
