#!/usr/bin/env bash
# The tray icon under Wine, clicked as a user clicks it: Quilo started in the tray, a click on the
# icon turns Bangla typing on and off, the right button opens the tray menu, a double click brings
# the bar back and "Switch to tray" sends it there again. Wine shows the notification area only
# without its virtual desktop, so each window here is an X window of its own and the keyboard
# focus follows the pointer: the pointer rests on Notepad while keys are typed.
# Usage: run-tray.sh BIN_DIR   (BIN_DIR holds quilo.exe and wine_helper.exe)
# Screenshots go to BIN_DIR/../wine-artifacts/.
set -uo pipefail
QUILO_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
QUILO_BIN=$(cd "$1" && pwd)
QUILO_WORK=$QUILO_BIN/../wine-tray
QUILO_DATA=$QUILO_ROOT/build/data
ARTIFACTS=$(cd "$QUILO_BIN/.." && pwd)/wine-artifacts
WINE_VIRTUAL_DESKTOP=0
source "$QUILO_ROOT/tests/wine/harness.sh"
source "$QUILO_ROOT/tests/wine/checks.sh"

wine_packages
mkdir -p "$ARTIFACTS"
wine_desktop_start || exit 1
on_notepad() {
  local left top width height
  read -r left top width height < <(helper rect Notepad)
  xdotool mousemove $((left + width / 2)) $((top + height / 2))
  sleep 0.3
}
# Our icon is the first of the area; its centre is 10 pixels in.
click_tray() { # BUTTON [REPEAT]
  xdotool mousemove 1110 770 click --repeat "${2:-1}" --delay 120 "$1"
  sleep 0.7
}
typed_in_notepad() { # KEYS EXPECTED NAME
  helper clear
  on_notepad
  type_keys "$1"
  if wait_for 30 notepad_text_is "$2"; then pass "$3"; else fail "$3" "Notepad has [$(helper text)]"; fi
}

# Wine's notification area is a window of its own, not the taskbar that the per-window modes pass
# over, so the mode here is one for all windows.
wine reg add 'HKCU\software\Quilo' /v inputmode /d default /f >/dev/null 2>&1
wine reg add 'HKCU\software\Quilo' /v laststate /d tray /f >/dev/null 2>&1
wine reg add 'HKCU\software\Quilo' /v keyboardlayout /d "Quilo Phonetic" /f >/dev/null 2>&1
wine "$QUILO_BIN/quilo.exe" >"$QUILO_WORK/quilo.log" 2>&1 &
quilo=$!
# Started in the tray: the icon shows, the bar does not (the splash closes first). The
# notification area appears over Notepad's corner; it goes to the bottom right, out of the way.
if wait_for 30 xdotool search --name "Wine System Tray"; then pass "the tray icon shows"; else fail "the tray icon shows"; fi
xdotool windowmove "$(xdotool search --name "Wine System Tray" | head -1)" 1100 760
wait_for 30 eval '! helper window TSplash'
sleep 1
if helper window TTopBar; then fail "started in the tray, the bar stays hidden"; else pass "started in the tray, the bar stays hidden"; fi
screenshot "$ARTIFACTS/tray.png"

click_tray 1
typed_in_notepad "ami " "আমি " "a click on the tray icon turns Bangla typing on"
click_tray 1
typed_in_notepad "ami " "ami " "a second click turns it off"

click_tray 3
if wait_for 20 helper window TPopupUI; then pass "the right button opens the tray menu"; else fail "the right button opens the tray menu"; fi
screenshot "$ARTIFACTS/tray-menu.png"
on_notepad
xdotool click 1
if wait_for 10 eval '! helper window TPopupUI'; then pass "a click elsewhere closes the tray menu"; else
  fail "a click elsewhere closes the tray menu"; fi
# Wine takes the closed menu's X window off the screen a moment later; until then it would take
# the clicks meant for the icon.
sleep 3

click_tray 1 2
if wait_for 20 helper window TTopBar; then pass "a double click brings the bar back"; else fail "a double click brings the bar back"; fi
# The bar's close menu (its button 251 pixels from the bar's left edge), second row: "Switch to tray".
read -r left top width height < <(helper rect TTopBar)
xdotool mousemove $((left + 251)) $((top + height / 2)) click 1
wait_for 20 helper window TPopupUI
read -r left top width height < <(helper rect TPopupUI)
xdotool mousemove $((left + 40)) $((top + 11)) click 1
if wait_for 20 eval '! helper window TTopBar'; then pass "\"Switch to tray\" hides the bar"; else fail "\"Switch to tray\" hides the bar"; fi

kill "$quilo" 2>/dev/null
summary
