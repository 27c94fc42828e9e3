#!/usr/bin/env bash
# Fails when a file under src/ includes from a layer above its own. The layers are the numbered
# list of the README's "Code layout" section, bottom first; a folder may include from its own
# layer and the ones listed before it.
# Usage: scripts/check-layers.sh [ROOT]   (ROOT holds README.md and src/; default: this repository)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

mapfile -t layers < <(awk '/^## Code layout/ {on = 1; next} /^## / {on = 0}
  on && match($0, /^[0-9]+\. `[a-z]+\/`/) { s = substr($0, RSTART, RLENGTH); sub(/^[0-9]+\. `/, "", s); sub(/\/`$/, "", s); print s }' README.md)
if [ ${#layers[@]} -eq 0 ]; then
  echo "check-layers: README.md lists no layers under \"## Code layout\"" >&2
  exit 2
fi

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

status=0
while IFS= read -r file; do
  folder=${file#src/}
  folder=${folder%%/*}
  if [ -z "${rank[$folder]+set}" ]; then
    echo "$file: folder src/$folder/ is in no layer of README.md" >&2
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    [ -n "${rank[$target]+set}" ] || continue  # system and library headers
    if [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
      echo "$file:$line: includes $target/, a layer above $folder/" >&2
      status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' "$file" |
           sed -E 's|^([0-9]+):[^"]*"([a-z]+)/.*|\1:\2|')
done < <(find src -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
exit $status
