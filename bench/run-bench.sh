#!/usr/bin/env bash
# Times tamlet like with like: each comparison runs pairs of commands that
# alternate which goes first and reports the median ratio of the pairs with
# its min and max. Every case is timed twice: writing a fresh output (the
# old one removed outside the timed part) and writing over the output of
# the run before (tamlet replaces it, the other command truncates it).
#
#   plain template (no markers)         tamlet / cat               target <= 1.15
#                                       C reference / cat          for scale
#   dense templates, three shapes:      tamlet / C reference merge  target <= 1.10
#     long    three fields, values longer than them (cut)
#     short   two short fields, a few bytes of text between
#     wide    two wide fields, values shorter (padded)
#   the long shape, a quarter of it     gawk / tamlet, generic fill.awk   target >= 12
#                                       gawk / tamlet, shape.awk          target >= 15
#   1 000 000 labels, RepeatTemplate    tamlet / C reference -r     target <= 1.25
#     (three fields a record, a three-line label)
#   the long shape, a quarter of it, DataEncoding=UTF8:
#     ASCII data                        tamlet UTF8 / tamlet CP437  target <= 1.10
#     every value with accented letters tamlet UTF8 / tamlet CP437  target <= 1.5
#   trivial batch job                   tamlet / /bin/true         target <= 2.5
#   peak resident memory of every tamlet run                        target < 8 MB
#
# The C reference (bench/ref-merge.c) and both awk programs (bench/fill.awk,
# any template; bench/shape.awk, written for the long shape; LC_ALL=C) must
# give tamlet's bytes. bench/directory-bench.sh runs too when it is there, and
# bench/short-names-bench.sh (the short names at scale, and the memory of a
# batch job in a directory of 100 000 entries).
# Exits 1 when a median misses its target.
#
# Usage: bench/run-bench.sh BUILD_DIR
#   BENCH_MB=N      plain template size in MB (default 200; each dense one is half)
#   BENCH_PAIRS=N   pairs per comparison (default 9, at least 7)
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR}
tamlet=$(cd "$build_dir" && pwd)/tamlet
here=$(cd "$(dirname "$0")" && pwd)
size_mb=${BENCH_MB:-200}
pairs=${BENCH_PAIRS:-9}
[ "$pairs" -ge 7 ] || pairs=7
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
cc -O2 -o walltime "$here/walltime.c"
cc -O2 -o ref-merge "$here/ref-merge.c"

echo "Building the templates in $dir (load: $(cut -d' ' -f1-3 /proc/loadavg)) ..."
set +o pipefail  # yes ends on SIGPIPE
yes $'The quick brown fox jumps over the lazy dog; nothing here is a field.\r' |
  head -c "$((size_mb * 1024 * 1024))" > PLAIN.BBS
# shape NAME LINE: a dense template of size_mb / 2 MB made of LINE.
shape() {
  local lines=$((size_mb * 1024 * 1024 / 2 / ${#2}))
  yes "$2" | head -n "$lines" > "$1.BBS"
  [ "$1" != LONG ] || yes "$2" | head -n "$((lines / 4))" > SMALL.BBS
}
shape LONG $'Name: ****************  Amount: ########  City: ************\r'
shape SHORT $'Name: ****** Amount: ####\r'
shape WIDE $'To: ****************************************  Ref: ####################\r'
# Enough values for the shape with the most fields a byte (short).
yes $'Alexandra Montgomery-Smythe\r\n1234567890123\r\nSan Francisco de Campeche\r\nBo\r\n42\r\nRio\r' |
  head -n "$((size_mb * 1024 * 1024 / 26 + 1))" > DATA.TXT
# Every value with accented letters, as many as the quarter of the long shape takes.
yes $'\xc3\x85lexandra M\xc3\xb8ntgomery-Smyth\xc3\xa9\r\n1234567890\xc3\xa923\r\nSan Francisco de Campech\xc3\xa9\r' |
  head -n "$(($(wc -l < SMALL.BBS) * 3 + 1))" > ACCENTS.TXT
# Labels: a million records of three fields.
printf '%s\r\n' '****************************' '****************************' '************************ ###' '' > LABEL.BBS
yes $'Alexandra Montgomery-Smythe,12 Acacia Avenue,San Francisco de Campeche\r\nBo Li,1 Rue de la Paix,Paris 75002\r\nJ. R. Hartley,Flat 3b 221 Baker Street,London NW1 6XE\r' |
  head -n 1000000 > RECORDS.TXT
set -o pipefail
: > EMPTY.TXT
printf 'x\r\n' > TRIV.BBS

job() {  # name template data
  printf '%s\r\n' "BackgroundName=C:\\$2" "InputName=C:\\$3" "OutputName=C:\\$1.OUT" > "$1.TML"
}
job PLAIN PLAIN.BBS EMPTY.TXT
for name in LONG SHORT WIDE SMALL; do job "$name" "$name.BBS" DATA.TXT; done
job TRIV TRIV.BBS EMPTY.TXT
job LABEL LABEL.BBS RECORDS.TXT
printf '%s\r\n' UseDelimitedFile=TRUE RepeatTemplate=TRUE >> LABEL.TML
job ASCII8 SMALL.BBS DATA.TXT
job ACCENT SMALL.BBS ACCENTS.TXT
job ACCENT8 SMALL.BBS ACCENTS.TXT
printf 'DataEncoding=UTF8\r\n' | tee -a ASCII8.TML >> ACCENT8.TML
export DOS_DRIVES="C=$dir" TAMLET='C:\'
"$tamlet" TRIV < /dev/null 2>/dev/null  # writes the first TAMLET.INI
sed -i 's/^UseActivityLog=TRUE/UseActivityLog=FALSE/' TAMLET.INI
cat ./*.BBS DATA.TXT ACCENTS.TXT RECORDS.TXT > /dev/null  # into the page cache

# Each prints "NS KB" for one run. $fresh (set per comparison) removes the
# output first; otherwise the run writes over the one before.
fresh=1
run() { [ -z "$fresh" ] || rm -f "$1"; shift; ./walltime "$@"; }
tamlet_job() { run "$1.OUT" "$tamlet" "$1"; }
plain_tamlet() { tamlet_job PLAIN; }
plain_cat() { run CAT.OUT -o CAT.OUT cat PLAIN.BBS; }
plain_ref() { run REF.OUT -o REF.OUT ./ref-merge PLAIN.BBS EMPTY.TXT; }
shape_tamlet() { tamlet_job "$shape_name"; }
shape_ref() { run REF.OUT -o REF.OUT ./ref-merge "$shape_name.BBS" DATA.TXT; }
small_tamlet() { tamlet_job SMALL; }
small_fill_awk() { LC_ALL=C run AWK.OUT -o AWK.OUT gawk -v data=DATA.TXT -f "$here/fill.awk" SMALL.BBS; }
small_shape_awk() { LC_ALL=C run AWK.OUT -o AWK.OUT gawk -v data=DATA.TXT -f "$here/shape.awk" SMALL.BBS; }
label_tamlet() { tamlet_job LABEL; }
label_ref() { run REF.OUT -o REF.OUT ./ref-merge -r LABEL.BBS RECORDS.TXT; }
ascii_utf8() { tamlet_job ASCII8; }
accented_utf8() { tamlet_job ACCENT8; }
accented_cp437() { tamlet_job ACCENT; }
trivial_tamlet() { run TRIV.OUT "$tamlet" TRIV; }
trivial_true() { ./walltime /bin/true; }

peak_kb=0
failed=0
note_peak() { if [ "$1" -gt "$peak_kb" ]; then peak_kb=$1; fi; }

# compare LABEL COUNT TAMLET_FN OTHER_FN MODE TARGET: MODE "le" checks
# tamlet/other <= TARGET, "ge" checks other/tamlet >= TARGET; "info" shows
# the first over the second and checks nothing.
compare() {
  local label=$1 count=$2 mine=$3 other=$4 mode=$5 target=$6
  local ratios="" mine_ms="" other_ms="" m o i
  "$mine" > /dev/null; "$other" > /dev/null  # warm up
  for ((i = 0; i < count; i++)); do
    if ((i % 2 == 0)); then m=$("$mine"); o=$("$other"); else o=$("$other"); m=$("$mine"); fi
    [ "$mode" = info ] || note_peak "${m#* }"
    mine_ms+="${m% *} "; other_ms+="${o% *} "
    if [ "$mode" != ge ]; then
      ratios+="$(gawk -v a="${m% *}" -v b="${o% *}" 'BEGIN { printf "%.4f", a / b }') "
    else
      ratios+="$(gawk -v a="${m% *}" -v b="${o% *}" 'BEGIN { printf "%.4f", b / a }') "
    fi
  done
  local line
  line=$(gawk -v r="$ratios" -v tm="$mine_ms" -v to="$other_ms" -v mode="$mode" -v target="$target" \
             -v label="$label" '
    function median(s, a, n) { n = split(s, a, " "); asort(a); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    BEGIN {
      n = split(r, a, " "); asort(a)
      med = median(r)
      ok = mode == "info" || (mode == "le" ? med <= target : med >= target)
      verdict = mode == "info" ? "for scale, no target  " : \
                sprintf("target %s %-5s %s", mode == "le" ? "<=" : ">=", target, ok ? "ok    " : "MISSED")
      printf "%-50s %6.3f  (min %6.3f, max %6.3f)  %s   [%.1f ms / %.1f ms]\n",
             label, med, a[1], a[n], verdict, median(tm) / 1e6, median(to) / 1e6
      exit ok ? 0 : 1
    }') || failed=1
  echo "$line"
}

same() {  # FILE FILE WHAT: the two outputs must be the same bytes
  cmp -s "$1" "$2" || { echo "run-bench: $3" >&2; exit 1; }
}

echo "Running $pairs pairs per comparison, each order alternated ..."
for fresh in 1 ""; do
  if [ -n "$fresh" ]; then outputs="fresh outputs"; else outputs="over the old outputs"; fi
  echo
  echo "-- $outputs"
  compare "plain ${size_mb} MB:  tamlet / cat" "$pairs" plain_tamlet plain_cat le 1.15
  same PLAIN.BBS PLAIN.OUT "tamlet changed the plain template"
  # cat copies inside the kernel (copy_file_range); a merge must read the
  # bytes to find markers. What careful C does with the same template:
  compare "plain ${size_mb} MB:  C reference / cat" "$pairs" plain_ref plain_cat info 0
  for shape_name in LONG SHORT WIDE; do
    compare "dense $((size_mb / 2)) MB, ${shape_name,,}:  tamlet / C reference" "$pairs" shape_tamlet shape_ref le 1.10
    same "$shape_name.OUT" REF.OUT "tamlet and the C reference disagree (${shape_name,,})"
  done
done
fresh=1
echo
echo "-- awk, fresh outputs"
compare "dense $((size_mb / 8)) MB:  gawk fill.awk / tamlet" "$pairs" small_tamlet small_fill_awk ge 12
same SMALL.OUT AWK.OUT "tamlet and fill.awk disagree"
compare "dense $((size_mb / 8)) MB:  gawk shape.awk / tamlet" "$pairs" small_tamlet small_shape_awk ge 15
same SMALL.OUT AWK.OUT "tamlet and shape.awk disagree"
echo
echo "-- RepeatTemplate and DataEncoding=UTF8, fresh outputs"
compare "1 000 000 labels, RepeatTemplate:  tamlet / C ref -r" "$pairs" label_tamlet label_ref le 1.25
same LABEL.OUT REF.OUT "tamlet and the C reference disagree (labels)"
compare "dense $((size_mb / 8)) MB, UTF-8, ASCII:  UTF8 / CP437" "$pairs" ascii_utf8 small_tamlet le 1.10
same ASCII8.OUT SMALL.OUT "UTF-8 on ASCII data changed the output"
compare "dense $((size_mb / 8)) MB, UTF-8, accents:  UTF8 / CP437" "$pairs" accented_utf8 accented_cp437 le 1.5
echo
compare "trivial batch job:  tamlet / /bin/true" "$((pairs * 5))" trivial_tamlet trivial_true le 2.5
peak_ok=$(gawk -v kb="$peak_kb" 'BEGIN { print kb < 8 * 1024 ? "ok" : "MISSED" }')
printf '%-50s %6.1f MB  (every tamlet run, %d to %d MB files)       target <  8 MB %s\n' \
       "peak resident memory" "$(gawk -v kb="$peak_kb" 'BEGIN { print kb / 1024 }')" \
       "$((size_mb / 8))" "$size_mb" "$peak_ok"
[ "$peak_ok" = ok ] || failed=1

if [ -f "$here/directory-bench.sh" ]; then
  echo
  bash "$here/directory-bench.sh" "$(dirname "$tamlet")" || failed=1  # the run is in $dir by now
fi
echo
bash "$here/short-names-bench.sh" "$(dirname "$tamlet")" || failed=1
echo
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$failed"
