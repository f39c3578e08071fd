#!/usr/bin/env bash
# The package as Debian checks it and as dpkg installs it: lintian reports no
# error, no warning and no hardening tag; the dependencies are the shared
# libraries the programs link. dpkg installs it into a scratch root (never
# this machine's /usr), the installed programs work there, and removing,
# purging and installing it again leave the user's files as they were.
# Arguments: PACKAGE_BUILD_DIR SOURCE_DIR (`make check-package`).
source "$2/tests/e2e/tmux_lib.sh"

for tool in lintian dpkg dpkg-deb; do
  command -v "$tool" >/dev/null || tmx_fail "$tool is not installed (.ci/run installs it)"
done
debs=("$BUILD"/tamlet_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || tmx_fail "expected one package in $BUILD: ${debs[*]}"
deb=${debs[0]}

# Every tag is shown; errors, warnings, hardening tags and sections that
# stripping should have dropped fail.
report=$(lintian --display-info --pedantic "$deb" 2>&1 | grep -v '^running with root privileges')
[ -z "$report" ] || printf 'lintian:\n%s\n' "$report"
bad=$(grep -E '^[EW]: |hardening-|binary-has-unneeded-section' <<<"$report")
[ -z "$bad" ] || tmx_fail "lintian: $bad"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libncursesw6 libtinfo6 libutf8proc2; do
  [[ " $depends" == *" $lib "* ]] || tmx_fail "the package does not depend on $lib: $depends"
done
[[ $depends == *-dev* || $depends == *gtest* ]] && tmx_fail "a build dependency in: $depends"

ROOT=$TMX_DIR/root
mkdir -p "$ROOT/var/lib/dpkg/info" "$ROOT/var/lib/dpkg/updates" "$ROOT/var/log"
: >"$ROOT/var/lib/dpkg/status"
# The scratch root holds no libraries: dpkg is told the dependencies are met
# (the programs run against this machine's).
dpkg_root() {
  dpkg --root="$ROOT" --log="$ROOT/var/log/dpkg.log" --force-depends "$@" \
    >>"$TMX_DIR/dpkg.out" 2>&1 || { cat "$TMX_DIR/dpkg.out" >&2; tmx_fail "dpkg $*"; }
}
dpkg_root -i "$deb"
TAMLET=$ROOT/usr/bin/tamlet
for program in tamlet kora-install tamlet-helpc; do
  "$ROOT/usr/bin/$program" --version >/dev/null || tmx_fail "the installed $program --version failed"
done

# The user's files: a job merged by the installed tamlet in a work directory
# (its TAMLET.INI, log and output), and a file of the user's own in the
# shared directory.
work=$ROOT/home/ann/work
mkdir -p "$work"
cp "$ROOT"/usr/share/tamlet/SAMPLE.* "$work/"
run_sample() {
  (cd "$work" && DOS_DRIVES=C=$PWD TAMLET='C:\' "$TAMLET" SAMPLE </dev/null 2>/dev/null) ||
    tmx_fail "the installed tamlet failed on the sample"
}
run_sample
[ -s "$work/SAMPLE.OUT" ] && [ -f "$work/TAMLET.INI" ] || tmx_fail "the sample run left no output"
echo "the user's own note" >"$ROOT/usr/share/tamlet/NOTES.TXT"
users_files() { (cd "$ROOT" && find home usr/share/tamlet/NOTES.TXT -type f -exec sha256sum {} + | sort); }
before=$(users_files)

dpkg_root -r tamlet
[ ! -e "$TAMLET" ] && [ ! -e "$ROOT/usr/share/tamlet/TAMLET.HLP" ] || tmx_fail "removing left the package's files"
[ "$(users_files)" = "$before" ] || tmx_fail "removing the package changed the user's files"
dpkg_root -i "$deb"
[ "$(users_files)" = "$before" ] || tmx_fail "installing again changed the user's files"
cmp -s "$ROOT/usr/share/tamlet/TAMLET.HLP" "$BUILD/TAMLET.HLP" || tmx_fail "the help file is not back"
run_sample  # the user's job and settings serve the program installed again
before=$(users_files)  # the activity log has grown
dpkg_root -P tamlet
dpkg_root -i "$deb"
[ "$(users_files)" = "$before" ] || tmx_fail "purging and installing again changed the user's files"

# F1 in the installed program, whose program directory has no help file and
# whose drives map only that directory: the shipped help by its host path.
tmx_installed_help
tmx_exit_tamlet help
echo "PASS"
