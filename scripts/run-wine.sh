#!/usr/bin/env bash
# Starts quilo.exe under Wine with Notepad beside it, in a fresh Wine prefix holding the data
# files. On $DISPLAY when there is one: type into Notepad yourself; Ctrl+C ends it all.
# Without a display: on a private Xvfb, types a short demo into Notepad and saves screenshots.
# Usage: scripts/run-wine.sh BIN_DIR    (the folder of quilo.exe and wine_helper.exe)
set -euo pipefail
QUILO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
QUILO_BIN=$(cd "$1" && pwd)
QUILO_WORK=$QUILO_BIN/../wine-run
QUILO_DATA=${QUILO_DATA:-$QUILO_ROOT/build/data}
SHOTS=$(cd "$QUILO_BIN/.." && pwd)/run-screenshots
USE_DISPLAY=${DISPLAY:-}
source "$QUILO_ROOT/tests/wine/harness.sh"

wine_packages
wine_desktop_start
trap 'exit 130' INT TERM  # Ctrl+C still runs the clean-up on exit
wine "$QUILO_BIN/quilo.exe" >"$QUILO_WORK/quilo.log" 2>&1 &
quilo=$!
wait_for 30 helper window TTopBar || { echo "quilo.exe did not show its bar" >&2; exit 1; }

if [ -n "$USE_DISPLAY" ]; then
  echo "Quilo runs on $DISPLAY with Notepad. F10 switches Bangla typing on and off,"
  echo "Ctrl+Alt+P selects the phonetic layout. Ctrl+C here ends Wine."
  wait "$quilo"
  exit 0
fi

rm -rf "$SHOTS"
mkdir -p "$SHOTS"
echo "No display: Quilo runs on a private Xvfb ($DISPLAY); screenshots go to $SHOTS"
screenshot "$SHOTS/1-bar.png"
helper clear
type_keys "Typed in English: hello world{ENTER}"
wait_for 10 notepad_text_is 'Typed in English: hello world' || true
screenshot "$SHOTS/2-english.png"
type_keys "{Ctrl+Alt+P}{F10}ami banglay gan gai {F10}"
wait_for 30 notepad_text_is "Typed in English: hello world"$'\n'"আমি বাংলায় গান গাই " || true
screenshot "$SHOTS/3-bangla.png"
echo "Notepad holds:"
helper text
echo
ls "$SHOTS"
