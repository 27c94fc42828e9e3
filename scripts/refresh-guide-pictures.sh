#!/usr/bin/env bash
# Copies the pictures of the user guide from the screenshots of the last end-to-end run
# (build/windows/wine-artifacts/guide-NAME.png) to docs/pictures/NAME.png. Run it after the
# interface changed and ./test passed, then look at the pictures and commit them. The README's
# opening picture is the top of bangla-notepad.png: the bar, Bangla in Notepad, the candidates.
set -euo pipefail
cd "$(dirname "$0")/.."
shots=(build/windows/wine-artifacts/guide-*.png)
[ -e "${shots[0]}" ] || { echo "no guide-*.png in build/windows/wine-artifacts: run ./test first" >&2; exit 1; }
for shot in "${shots[@]}"; do
  name=$(basename "$shot")
  cp "$shot" "docs/pictures/${name#guide-}"
  echo "docs/pictures/${name#guide-}"
done
at_work=build/windows/wine-artifacts/bangla-notepad.png
if [ -e "$at_work" ]; then
  convert "$at_work" -crop 815x215+0+0 +repage docs/pictures/quilo-at-work.png
  echo docs/pictures/quilo-at-work.png
fi
