#!/usr/bin/env bash
# mandoc's checker finds nothing at warning level in any manual page (skipped,
# code 77, where mandoc is not installed; CI installs it). A hot letter
# written `.B R un` renders as "R un": no page may hold one.
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

command -v mandoc >/dev/null || { echo "mandoc is not installed: skipped"; exit 77; }
pages=("$SOURCE"/man/*.[15])
[ ${#pages[@]} -eq 4 ] || tmx_fail "expected four manual pages, found: ${pages[*]}"
for page in "${pages[@]}"; do
  findings=$(mandoc -T lint -W warning "$page" 2>&1) || tmx_fail "$page: $findings"
  [ -z "$findings" ] || tmx_fail "$page: $findings"
  split=$(grep -nE '^\.B [[:alpha:]] [[:lower:]]' "$page") && tmx_fail "$page: a split hot letter: $split"
done
echo "PASS"
