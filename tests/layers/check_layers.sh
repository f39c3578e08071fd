#!/usr/bin/env bash
# Fails when a source file includes a header of a library above it in the
# layer order: dos <- helpfile <- kit/backend <- kit <- dialogs <- screens <-
# app, dos <- merge <- screens, and dialogs <- installer. The help compiler uses only the
# DOS layer and the help file format.
# Usage: check_layers.sh SOURCE_DIR
set -euo pipefail
root=${1:?usage: check_layers.sh SOURCE_DIR}

declare -A allowed=(
  [src/dos]="dos"
  [src/helpfile]="dos helpfile"
  [src/kit/backend]="dos helpfile kit/backend"
  [src/kit]="dos helpfile kit/backend kit"
  [src/dialogs]="dos helpfile kit/backend kit dialogs"
  [src/merge]="dos merge"
  [src/screens]="dos helpfile kit/backend kit dialogs merge screens"
  [src/app]="dos helpfile kit/backend kit dialogs merge screens app"
  [src/installer]="dos helpfile kit/backend kit dialogs installer"
  [tools/helpc]="dos helpfile helpc"
)

bad=0
for folder in "${!allowed[@]}"; do
  [ -d "$root/$folder" ] || continue
  # A subfolder with its own entry (src/kit/backend in src/kit) is checked by that entry.
  prune=()
  for other in "${!allowed[@]}"; do
    [[ $other == "$folder"/* ]] && prune+=(-path "$root/$other" -prune -o)
  done
  while IFS= read -r line; do
    file=${line%%:*}
    lib=$(sed -E 's/.*#include "(kit\/backend|[a-z_]+)\/.*/\1/' <<<"${line#*:}")
    if [[ " ${allowed[$folder]} " != *" $lib "* ]]; then
      echo "layer order broken: ${file#"$root"/} includes $lib/ (${folder#*/} may use: ${allowed[$folder]})"
      bad=1
    fi
  done < <(find "$root/$folder" "${prune[@]}" -type f -print0 |
             xargs -0 -r grep -HE '^[[:space:]]*#[[:space:]]*include "[a-z_]+/' || true)
done
[ $bad -eq 0 ] && echo "layer order holds"
exit $bad
