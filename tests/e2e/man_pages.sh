#!/usr/bin/env bash
# Every manual page renders without a single groff warning (skipped, code 77,
# where groff is not installed). Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

command -v groff >/dev/null || { echo "groff is not installed: skipped"; exit 77; }
pages=("$SOURCE"/man/*.[15])
[ ${#pages[@]} -eq 4 ] || tmx_fail "expected four manual pages, found: ${pages[*]}"
for page in "${pages[@]}"; do
  warnings=$(groff -man -ww -Tutf8 -z "$page" 2>&1)
  [ -z "$warnings" ] || tmx_fail "$page: $warnings"
  # The page names itself in its NAME section.
  groff -man -Tutf8 "$page" 2>/dev/null | sed 's/.\x08//g' | grep -q "^NAME" ||
    tmx_fail "$page has no NAME section"
done
echo "PASS"
