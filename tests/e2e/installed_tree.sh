#!/usr/bin/env bash
# The installed tree: `cmake --install` into a DESTDIR with the prefix /usr,
# then the installed tamlet tells its version, merges the installed sample
# as the build's tamlet does, and, in a program directory without a help
# file, opens the installed TAMLET.HLP on F1. Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$BUILD/tamlet" "$BUILD/kora-install" "$BUILD/tamlet-helpc"
[ -f "$BUILD/TAMLET.HLP" ] || tmx_fail "not built: $BUILD/TAMLET.HLP"
ROOT=$TMX_DIR/root
DESTDIR=$ROOT cmake --install "$BUILD" --prefix /usr >"$TMX_DIR/install.log" 2>&1 ||
  { cat "$TMX_DIR/install.log" >&2; tmx_fail "cmake --install failed"; }

for path in bin/tamlet bin/kora-install bin/tamlet-helpc share/tamlet/TAMLET.HLP \
            share/tamlet/SAMPLE.TML share/tamlet/README.md share/tamlet/TAMLET.DOC \
            share/man/man1/tamlet.1 share/man/man1/kora-install.1 \
            share/man/man1/tamlet-helpc.1 share/man/man5/tamlet.5; do
  [ -e "$ROOT/usr/$path" ] || tmx_fail "not installed: /usr/$path"
done
TAMLET=$ROOT/usr/bin/tamlet
version=$("$TAMLET" --version) || tmx_fail "the installed tamlet --version failed"
[[ $version == "tamlet "[0-9]* ]] || tmx_fail "installed tamlet --version printed: $version"

# The sample, copied out of the read-only share directory as the manual says,
# merged by the installed program and by the build's.
for who in installed built; do
  mkdir "$TMX_DRIVE/$who"
  cp "$ROOT"/usr/share/tamlet/SAMPLE.* "$TMX_DRIVE/$who/"
done
(cd "$TMX_DRIVE/installed" && DOS_DRIVES=C=$PWD TAMLET='C:\' "$TAMLET" SAMPLE </dev/null 2>/dev/null) ||
  tmx_fail "the installed tamlet failed on the installed sample"
(cd "$TMX_DRIVE/built" && DOS_DRIVES=C=$PWD TAMLET='C:\' "$BUILD/tamlet" SAMPLE </dev/null 2>/dev/null) ||
  tmx_fail "the built tamlet failed on the installed sample"
[ -s "$TMX_DRIVE/installed/SAMPLE.OUT" ] || tmx_fail "no SAMPLE.OUT"
cmp -s "$TMX_DRIVE/installed/SAMPLE.OUT" "$TMX_DRIVE/built/SAMPLE.OUT" ||
  tmx_fail "the installed and the built tamlet merged the sample differently"

# F1 without TAMLET.HLP in the program directory: the shared one, found
# beside the program by its host path, though no drive maps it (the manual's
# own example).
tmx_program_dir "[OPTIONS]"
tmx_start help 80 25 "cd '$prog' && '$TAMLET'" 'TAMLET=C:\' DOS_DRIVES="C=$prog"
tmx_wait help "Create Tamlet File" || tmx_fail "no main menu" help
tmx_keys help F1
tmx_wait help "How Tamlet Works" || tmx_fail "F1 did not open the installed help file" help
tmx_keys help Escape
tmx_wait_gone help "How Tamlet Works" || tmx_fail "the help window stayed" help
tmx_keys help Escape
tmx_wait help "Are you sure you want to exit Tamlet?" || tmx_fail "no exit question" help
tmx_keys help y
[ "$(tmx_exit_code help)" = 0 ] || tmx_fail "tamlet did not end with 0" help
[ ! -e "$prog/TAMLET.HLP" ] || tmx_fail "a help file appeared in the program directory"
# The package: the same tree under /usr, needing no build or test packages.
(cd "$BUILD" && cpack -G DEB -B "$TMX_DIR/package" >"$TMX_DIR/cpack.log" 2>&1) ||
  { cat "$TMX_DIR/cpack.log" >&2; tmx_fail "cpack failed"; }
deb=$(ls "$TMX_DIR"/package/tamlet_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || tmx_fail "no .deb made"
if command -v dpkg-deb >/dev/null; then
  depends=$(dpkg-deb -f "$deb" Depends)
  [[ $depends == *libncursesw6* ]] || tmx_fail "the package does not depend on ncurses: $depends"
  [[ $depends == *-dev* || $depends == *gtest* ]] && tmx_fail "a build dependency in: $depends"
  dpkg-deb -c "$deb" | grep -q '\./usr/bin/tamlet$' || tmx_fail "the package lacks /usr/bin/tamlet"
fi
echo "PASS"
