#!/usr/bin/env bash
# The installed tree: `cmake --install` into a DESTDIR with the prefix /usr,
# then the installed tamlet tells its version, merges the installed sample
# as the build's tamlet does, and, in a program directory without a help
# file, opens the installed TAMLET.HLP on F1 (the package: make check-package).
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$BUILD/tamlet" "$BUILD/kora-install" "$BUILD/tamlet-helpc"
[ -f "$BUILD/TAMLET.HLP" ] || tmx_fail "not built: $BUILD/TAMLET.HLP"
ROOT=$TMX_DIR/root
DESTDIR=$ROOT cmake --install "$BUILD" --prefix /usr >"$TMX_DIR/install.log" 2>&1 ||
  { cat "$TMX_DIR/install.log" >&2; tmx_fail "cmake --install failed"; }

for path in bin/tamlet bin/kora-install bin/tamlet-helpc share/tamlet/TAMLET.HLP \
            share/tamlet/SAMPLE.TML share/doc/tamlet/README.md share/doc/tamlet/TAMLET.DOC \
            share/doc/tamlet/copyright share/doc/tamlet/changelog.gz \
            share/man/man1/tamlet.1.gz share/man/man1/kora-install.1.gz \
            share/man/man1/tamlet-helpc.1.gz share/man/man5/tamlet.5.gz; do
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
tmx_installed_help
tmx_keys help Escape
tmx_wait help "Are you sure you want to exit Tamlet?" || tmx_fail "no exit question" help
tmx_keys help y
[ "$(tmx_exit_code help)" = 0 ] || tmx_fail "tamlet did not end with 0" help
[ ! -e "$prog/TAMLET.HLP" ] || tmx_fail "a help file appeared in the program directory"
echo "PASS"
