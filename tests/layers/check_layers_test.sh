#!/usr/bin/env bash
# The layer check passes on the tree as it is and fails, naming file and line, on an include
# planted upwards in a copy of it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
check="$repo/scripts/check-layers.sh"
"$check" "$repo"

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$repo/README.md" "$repo/src" "$copy/"
target="$copy/src/storage/Encp.h"
lines=$(wc -l < "$target")
echo '#include "shell/GUIBar.h"' >> "$target"
if out=$("$check" "$copy" 2>&1); then
  echo "FAIL: an include of shell/ from storage/ passed the check" >&2
  exit 1
fi
expected="src/storage/Encp.h:$((lines + 1)): includes shell/, a layer above storage/"
[ "$out" = "$expected" ] || { echo "FAIL: expected '$expected', got '$out'" >&2; exit 1; }

# A folder the README does not place is refused too.
cp "$repo/src/storage/Encp.h" "$target"
mkdir "$copy/src/extra" && echo '// nothing' > "$copy/src/extra/A.h"
if "$check" "$copy" 2>/dev/null; then
  echo "FAIL: a folder in no layer passed the check" >&2
  exit 1
fi
echo "layer check: 3 passed, 0 failed"
