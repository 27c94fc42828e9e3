#!/usr/bin/env bash
# End-to-end tests of quilo.exe under Wine: a private X display, a fresh Wine prefix with the data
# files, Notepad; keys typed with xdotool, Notepad's text read back with wine_helper.exe.
# Usage: run-e2e.sh BIN_DIR    (the folder of quilo.exe and wine_helper.exe)
# The screenshot of the screen with the bar goes to BIN_DIR/../wine-artifacts/.
set -uo pipefail
QUILO_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
QUILO_BIN=$(cd "$1" && pwd)
QUILO_WORK=$QUILO_BIN/../wine-e2e
QUILO_DATA=${QUILO_DATA:-$QUILO_ROOT/build/data}
ARTIFACTS=$(cd "$QUILO_BIN/.." && pwd)/wine-artifacts
CASES=$QUILO_ROOT/tests/wine/typing-cases.txt
source "$QUILO_ROOT/tests/wine/harness.sh"

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "PASS $1"; }
trim() { local text=${1#"${1%%[![:space:]]*}"}; echo "${text%"${text##*[![:space:]]}"}"; }
fail() { failed=$((failed + 1)); echo "FAIL $1${2:+: $2}"; }

# Types KEYS into an emptied Notepad and waits for EXPECTED there.
typing_case() {
  local keys=$1 expected=$2
  helper clear
  type_keys "$keys"
  if wait_for 30 notepad_text_is "$expected"; then
    pass "typing: $keys"
  else
    fail "typing: $keys" "expected [$expected], Notepad has [$(helper text)]"
  fi
}

run_cases_file() {
  local line keys expected
  while IFS= read -r line || [ -n "$line" ]; do
    [[ -z $line || $line == \#* ]] && continue
    keys=${line%% -> *}
    expected=${line#* -> }
    printf -v expected '%b' "${expected//\\s/ }"
    # Notepad's text comes back with each line break as one "\n".
    typing_case "$(trim "$keys")" "${expected//$'\r\n'/$'\n'}"
  done <"$CASES"
}

registry_value() { # KEY NAME: the data of a REG_SZ value
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n -E "s/^ *$2 +REG_SZ +//Ip"
}

wine_packages
mkdir -p "$ARTIFACTS"
wine_desktop_start || exit 1

# Without Quilo, F10 opens Notepad's menu and the next letter goes there: the F10 case below
# then tells whether Quilo kept F10 away from Notepad.
helper clear
type_keys "{F10}x{ESC}{ESC}"
if wait_for 3 notepad_text_is "x"; then fail "plain Notepad takes F10 into its menu"; else pass "plain Notepad takes F10 into its menu"; fi

wine "$QUILO_BIN/quilo.exe" >"$QUILO_WORK/quilo.log" 2>&1 &
quilo=$!
if wait_for 30 helper window TTopBar; then pass "the bar shows"; else fail "the bar shows"; fi
screenshot "$ARTIFACTS/bar.png" && echo "screenshot: $ARTIFACTS/bar.png"

key='HKCU\software\Quilo'
[ "$(registry_value "$key" switchingkey)" = "F10" ] && pass "registry: switchingkey F10" ||
  fail "registry: switchingkey F10" "[$(registry_value "$key" switchingkey)]"
run=$(registry_value 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' Quilo)
[[ $run == \"*quilo.exe\" ]] && pass "registry: Run value quoted" || fail "registry: Run value quoted" "[$run]"

# F10 switches to Bangla and neither its press nor its release reaches Notepad: the next key
# is typed (in whatever the current layout makes of it), not taken by the menu.
helper clear
type_keys "{F10}x"
if wait_for 30 notepad_has_text; then pass "F10 does not reach Notepad"; else fail "F10 does not reach Notepad"; fi
type_keys "{F10}"

run_cases_file

# While a phonetic word is typed the candidate window shows beside it, and Notepad keeps the focus.
helper clear
type_keys "{Ctrl+Alt+P}{F10}bangla"
if wait_for 30 helper window TAutoCompEx; then pass "candidate window shows"; else fail "candidate window shows"; fi
screenshot "$ARTIFACTS/candidates.png"
type_keys " {F10}"
if wait_for 30 notepad_text_is "বাংলা "; then pass "typing goes on beside the candidate window"; else
  fail "typing goes on beside the candidate window" "Notepad has [$(helper text)]"; fi

# A click on the bar's mode switch (the second button, after the drag grip) turns Bangla typing
# on and off like F10, and Notepad keeps the focus. The phonetic layout is current here.
click_switch() {
  local left top width height
  read -r left top width height < <(helper rect TTopBar)
  xdotool mousemove $((left + 30)) $((top + height / 2)) click 1 mousemove 640 400
}
helper clear
click_switch
type_keys "ami "
click_switch
type_keys "ami"
if wait_for 30 notepad_text_is "আমি ami"; then pass "the bar's switch button toggles the mode"; else
  fail "the bar's switch button toggles the mode" "Notepad has [$(helper text)]"; fi

# The bar's menus, clicked with the mouse. The buttons' centres from the bar's left edge: layout
# 109, options 180, information 212, close 244; menu rows are 23 pixels high.
click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
bar_button() {
  local left top width height
  read -r left top width height < <(helper rect TTopBar)
  click_at $((left + $1)) $((top + height / 2))
}
menu_row() {
  local left top width height
  read -r left top width height < <(helper rect TPopupUI)
  click_at $((left + 40)) $((top + $1 * 23 + 11))
}
click_notepad() {
  local left top width height
  read -r left top width height < <(helper rect Notepad)
  click_at $((left + width / 2)) $((top + height / 2))
  xdotool mousemove 640 400
}
menu_opens() { # NAME BUTTON: the popup shows; its screenshot is kept
  bar_button "$2"
  if wait_for 20 helper window TPopupUI; then pass "the $1 menu opens"; else fail "the $1 menu opens"; fi
  screenshot "$ARTIFACTS/menu-$1.png"
}

helper clear
type_keys "{Ctrl+Alt+B}"
menu_opens layout 109
menu_row 1  # "Quilo Phonetic"
xdotool mousemove 640 400
type_keys "{F10}ami {F10}"
if wait_for 30 notepad_text_is "আমি "; then pass "the layout menu selects Quilo Phonetic"; else
  fail "the layout menu selects Quilo Phonetic" "Notepad has [$(helper text)]"; fi

menu_opens options 180
menu_row 0  # "Options"
if wait_for 20 helper window TOptions; then pass "the settings dialog opens"; else fail "the settings dialog opens"; fi
screenshot "$ARTIFACTS/settings.png"
# The switching key's list on the General page: one item up from F10 is F9; Enter closes the
# list, the next Enter is the dialog's OK.
read -r cx cy < <(helper client TOptions)
click_at $((cx + 200)) $((cy + 78))
xdotool key Up Return
sleep 0.5
xdotool key Return
if wait_for 20 eval '! helper window TOptions'; then pass "Enter applies and closes the dialog"; else
  fail "Enter applies and closes the dialog"; fi
[ "$(registry_value "$key" switchingkey)" = "F9" ] && pass "registry: switchingkey F9" ||
  fail "registry: switchingkey F9" "[$(registry_value "$key" switchingkey)]"
click_notepad
helper clear
type_keys "{F9}ami{DOWN} {F9}ami"
if wait_for 30 eval '[[ "$(helper text)" == *" ami" && "$(helper text)" != "ami ami" ]]'; then
  pass "F9 switches Bangla typing in Notepad"; else fail "F9 switches Bangla typing in Notepad" "Notepad has [$(helper text)]"; fi

menu_opens information 212
click_notepad
if wait_for 10 eval '! helper window TPopupUI'; then pass "a click elsewhere closes the menu"; else
  fail "a click elsewhere closes the menu"; fi

wine "$QUILO_BIN/quilo.exe" >"$QUILO_WORK/quilo-second.log" 2>&1 &
second=$!
if wait_for 20 dialog_says Quilo "Quilo is already executed"; then pass "second instance refused"; else fail "second instance refused"; fi
if wait_for 20 process_gone "$second"; then pass "second instance ends"; else fail "second instance ends"; fi
typing_case "still english" "still english"

menu_opens close 244
menu_row 1  # "Exit"
if wait_for 30 process_gone "$quilo"; then pass "Exit ends quilo.exe"; else fail "Exit ends quilo.exe"; fi
for name in laststate xposition keyboardlayout; do
  value=$(registry_value "$key" "$name")
  [ -n "$value" ] && pass "registry after Exit: $name [$value]" || fail "registry after Exit: $name"
done
[ "$(registry_value "$key" keyboardlayout)" = "Quilo Phonetic" ] && pass "registry: the layout chosen in the menu" ||
  fail "registry: the layout chosen in the menu" "[$(registry_value "$key" keyboardlayout)]"
[ -f "$WINEPREFIX/drive_c/ProgramData/Quilo/harborLanternGlow.dat" ] && pass "the learned words are saved" ||
  fail "the learned words are saved"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
