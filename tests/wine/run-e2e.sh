#!/usr/bin/env bash
# End-to-end tests of Quilo under Wine, as a user gets it: a private X display, a fresh Wine
# prefix, Notepad; the installer run silently, the installed quilo.exe typing into Notepad (keys
# typed with xdotool, Notepad's text read back with wine_helper.exe), installing again over it,
# and the uninstaller.
# Usage: run-e2e.sh BIN_DIR SETUP VERSION   (BIN_DIR holds wine_helper.exe; SETUP the installer)
# Screenshots go to BIN_DIR/../wine-artifacts/.
set -uo pipefail
QUILO_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
QUILO_BIN=$(cd "$1" && pwd)
SETUP=$2
VERSION=$3
QUILO_WORK=$QUILO_BIN/../wine-e2e
QUILO_DATA=""  # the installer brings the data files
BUILT_DATA=$QUILO_ROOT/build/data
ARTIFACTS=$(cd "$QUILO_BIN/.." && pwd)/wine-artifacts
CASES=$QUILO_ROOT/tests/wine/typing-cases.txt
source "$QUILO_ROOT/tests/wine/harness.sh"
source "$QUILO_ROOT/tests/wine/checks.sh"

trim() { local text=${1#"${1%%[![:space:]]*}"}; echo "${text%"${text##*[![:space:]]}"}"; }

# Types KEYS into an emptied Notepad and waits for EXPECTED there.
typing_case() {
  local keys=$1 expected=$2
  helper clear
  type_keys "$keys"
  if wait_for 30 notepad_text_is "$expected"; then
    pass "typing: $keys"
  else
    local got
    got=$(helper text)
    fail "typing: $keys" "expected [$expected], Notepad has [$got]: $(printf '%s' "$got" | od -An -tx1 | tr -d '\n')"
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

WIN_PROGRAM='C:\Program Files\Quilo'
WIN_EXE="$WIN_PROGRAM\\quilo.exe"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quilo'
SETTINGS_KEY='HKCU\software\Quilo'
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

wine_packages
mkdir -p "$ARTIFACTS"
wine_desktop_start || exit 1
PROGRAM=$WINEPREFIX/drive_c/Program\ Files/Quilo
DATA=$WINEPREFIX/drive_c/ProgramData/Quilo
START_MENU_LINK=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Quilo.lnk
DESKTOP_LINK=$WINEPREFIX/drive_c/users/Public/Desktop/Quilo.lnk
LEARNED=$DATA/harborLanternGlow.dat

# The data files in the prefix are the build's, byte for byte.
data_installed() {
  local file
  while IFS= read -r file; do
    cmp -s "$BUILT_DATA/$file" "$DATA/$file" || return 1
  done < <(cd "$BUILT_DATA" && find . -type f \( -name '*.dat' -o -name '*.kbl' \))
}
install_silently() { wine "$SETUP" /S >>"$QUILO_WORK/setup.log" 2>&1; }
start_quilo() { # starts the installed program; its Wine process id goes to $quilo
  wine "$WIN_EXE" >>"$QUILO_WORK/quilo.log" 2>&1 &
  quilo=$!
  wait_for 30 helper window TTopBar
}

# --- What the user sees, in a second prefix with a Bangla font (WINE_BANGLA_FONTS; see
# harness.sh for why only here): the splash, Bangla in Notepad and in the candidate window, the
# about box. The words typed here offer no candidate that would hang Wine's shaping.

# The first start: the splash shows while Notepad keeps the focus, then gives way to the bar.
splash_then_bar() {
  wine "$WIN_EXE" >>"$QUILO_WORK/quilo.log" 2>&1 &
  quilo=$!
  if wait_for 30 helper window TSplash; then pass "the splash shows at start"; else fail "the splash shows at start"; fi
  screenshot "$ARTIFACTS/splash.png"
  if helper front Notepad; then pass "the splash leaves the focus to Notepad"; else fail "the splash leaves the focus to Notepad"; fi
  if wait_for 30 helper window TTopBar; then pass "the bar shows"; else fail "the bar shows"; fi
  if wait_for 10 eval '! helper window TSplash'; then pass "the splash closes"; else fail "the splash closes"; fi
}

# Shaped Bangla typed by Quilo in Notepad (conjuncts, pre-base vowel signs, reph), and the
# candidate window under the caret with Bangla candidates. Needs F10 as the switching key.
bangla_on_screen() {
  local keys="{Ctrl+Alt+P}{F10}banglay gan gai. dhormo shotti prithibi kShetre shikkha bidyaloy {F10}" expected
  expected=$("$QUILO_CLI" type "$keys")  # what the simulated desktop types
  helper clear
  type_keys "$keys"
  if wait_for 30 notepad_text_is "$expected"; then
    pass "Bangla with conjuncts in Notepad"
  else
    fail "Bangla with conjuncts in Notepad" "expected [$expected], Notepad has [$(helper text)]"
  fi
  type_keys "{F10}bishwo"
  if wait_for 30 helper window TAutoCompEx; then pass "the candidate window shows"; else fail "the candidate window shows"; fi
  sleep 1
  screenshot "$ARTIFACTS/bangla-notepad.png"
  screenshot_of Notepad "$ARTIFACTS/guide-notepad-bangla.png" 0
  local caret_x caret_y left top width height
  read -r caret_x caret_y < <(helper charat $(($(helper text | wc -m) - 1)))
  read -r left top width height < <(helper rect TAutoCompEx)
  if [ "$top" -gt "$caret_y" ] && [ "$top" -lt $((caret_y + 80)) ] && [ "$left" -le $((caret_x + 40)) ] &&
     [ $((left + width)) -gt "$caret_x" ]; then
    pass "the candidate window is under the caret"
  else
    fail "the candidate window is under the caret" "caret $caret_x,$caret_y; window $left,$top ${width}x$height"
  fi
  type_keys " {F10}"
}

# The about box from the information menu: its texts, its two panes, OK closes it.
about_box() {
  bar_button 212
  wait_for 20 helper window TPopupUI
  menu_row 1  # "About"
  if wait_for 20 helper window TAboutUI; then pass "the about box opens"; else fail "the about box opens"; return; fi
  sleep 0.5
  screenshot "$ARTIFACTS/about.png"
  screenshot_of TAboutUI "$ARTIFACTS/guide-about.png" 0
  local cx cy
  read -r cx cy < <(helper client TAboutUI)
  click_at $((cx + 85)) $((cy + 297))  # "License agreement"
  screenshot "$ARTIFACTS/about-licence.png"
  click_at $((cx + 210)) $((cy + 297))  # "3rd party"
  screenshot "$ARTIFACTS/about-3rd-party.png"
  click_at $((cx + 390)) $((cy + 297))  # "OK"
  if wait_for 20 eval '! helper window TAboutUI'; then pass "OK closes the about box"; else fail "OK closes the about box"; fi
  click_notepad
}

# Without Quilo, F10 opens Notepad's menu and the next letter goes there: the F10 case below
# then tells whether Quilo kept F10 away from Notepad.
helper clear
type_keys "{F10}x{ESC}{ESC}"
if wait_for 3 notepad_text_is "x"; then fail "plain Notepad takes F10 into its menu"; else pass "plain Notepad takes F10 into its menu"; fi

# --- A silent installation into the fresh prefix.
check "the installer runs silently" install_silently
for file in quilo.exe Doc.pdf LICENSE.txt "Third-party notices.txt" uninstall.exe; do
  check "installed: Program Files\\Quilo\\$file" test -s "$PROGRAM/$file"
done
check "installed: the data files in ProgramData\\Quilo" data_installed
check "installed: the Start menu entry" test -f "$START_MENU_LINK"
check "installed: the desktop shortcut" test -f "$DESKTOP_LINK"
for entry in "DisplayName=Quilo" "DisplayVersion=$VERSION" "Publisher=The Quilo developers" \
             "DisplayIcon=$WIN_EXE,0" "UninstallString=\"$WIN_PROGRAM\\uninstall.exe\"" \
             "QuietUninstallString=\"$WIN_PROGRAM\\uninstall.exe\" /S"; do
  name=${entry%%=*}
  actual=$(registry_value "$UNINSTALL_KEY" "$name")
  [ "$actual" = "${entry#*=}" ] && pass "uninstall entry: $name" || fail "uninstall entry: $name" "[$actual]"
done
size=$(registry_value "$UNINSTALL_KEY" EstimatedSize)
[[ $size =~ ^0x[0-9a-f]+$ ]] && [ $((size)) -gt 1000 ] && pass "uninstall entry: EstimatedSize in KB" ||
  fail "uninstall entry: EstimatedSize in KB" "[$size]"
actual=$(helper version "$WIN_EXE")
[ "$actual" = "$VERSION" ] && pass "quilo.exe's version resource" || fail "quilo.exe's version resource" "[$actual]"
check "installed: the guide of this build beside quilo.exe" cmp -s "$QUILO_ROOT/build/doc/Doc.pdf" "$PROGRAM/Doc.pdf"

# --- The look: the bar of a dark skin with its shadow, and the bar on a 144-DPI screen (Wine's
# LogPixels), half as large again as at 96 DPI. Each start ends with a close request, as the
# installer's; the default skin and DPI are back afterwards.
bar_size_is() { # WIDTH HEIGHT
  local left top width height
  read -r left top width height < <(helper rect TTopBar) && [ "$width $height" = "$1 $2" ]
}
shadow_around_bar() { # the shadow window extends beyond the bar on every side
  local bl bt bw bh sl st sw sh
  read -r bl bt bw bh < <(helper rect TTopBar) && read -r sl st sw sh < <(helper rect TGUIShadowEx) &&
    [ "$sl" -lt "$bl" ] && [ "$st" -lt "$bt" ] && [ $((sl + sw)) -gt $((bl + bw)) ] && [ $((st + sh)) -gt $((bt + bh)) ]
}
close_quilo() {
  wine taskkill /im quilo.exe >/dev/null 2>&1
  wait_for 30 process_gone "$quilo" || kill "$quilo"
}
look_checks() {
  local desktop='HKCU\Control Panel\Desktop'
  wine reg add "$SETTINGS_KEY" /v theme /d "Quilo Glossy Dark" /f >/dev/null 2>&1
  if start_quilo; then pass "the bar shows in Quilo Glossy Dark"; else fail "the bar shows in Quilo Glossy Dark"; fi
  check "Quilo Glossy Dark: the bar is 268 x 28" wait_for 10 bar_size_is 268 28
  check "the shadow window shows around the bar" wait_for 10 shadow_around_bar
  screenshot "$ARTIFACTS/bar-glossy-dark.png"
  screenshot_of TTopBar "$ARTIFACTS/guide-bar-glossy-dark.png" 30
  close_quilo
  wine reg add "$SETTINGS_KEY" /v theme /d "Darar Aduva" /f >/dev/null 2>&1
  wine reg add "$desktop" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
  if start_quilo; then pass "the bar shows at 144 DPI"; else fail "the bar shows at 144 DPI"; fi
  check "144 DPI: the bar is 399 x 38, half as large again" wait_for 10 bar_size_is 399 38
  screenshot "$ARTIFACTS/bar-144dpi.png"
  close_quilo
  wine reg add "$desktop" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
}

# --- The installed program types into Notepad.
if start_quilo; then pass "the bar shows"; else fail "the bar shows"; fi
screenshot "$ARTIFACTS/bar.png" && echo "screenshot: $ARTIFACTS/bar.png"
screenshot_of TTopBar "$ARTIFACTS/guide-bar.png" 12

[ "$(registry_value "$SETTINGS_KEY" switchingkey)" = "F10" ] && pass "registry: switchingkey F10" ||
  fail "registry: switchingkey F10" "[$(registry_value "$SETTINGS_KEY" switchingkey)]"
run=$(registry_value "$RUN_KEY" Quilo)
[ "$run" = "\"$WIN_EXE\"" ] && pass "registry: Run value names the installed program" ||
  fail "registry: Run value names the installed program" "[$run]"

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

# The bar's menus, clicked with the mouse. Points on the buttons from the bar's left edge: layout
# 109, options 193, information 222, close 251; menu rows are 23 pixels high.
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

menu_opens options 193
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
[ "$(registry_value "$SETTINGS_KEY" switchingkey)" = "F9" ] && pass "registry: switchingkey F9" ||
  fail "registry: switchingkey F9" "[$(registry_value "$SETTINGS_KEY" switchingkey)]"
click_notepad
helper clear
# F9 stays the switching key until the program ends below; nothing after this uses F10.
type_keys "{F9}ami {F9}ami"
if wait_for 30 notepad_text_is "আমি ami"; then pass "F9 switches Bangla typing in Notepad"; else
  fail "F9 switches Bangla typing in Notepad" "Notepad has [$(helper text)]"; fi

menu_opens information 222
click_notepad
if wait_for 10 eval '! helper window TPopupUI'; then pass "a click elsewhere closes the menu"; else
  fail "a click elsewhere closes the menu"; fi


wine "$WIN_EXE" >"$QUILO_WORK/quilo-second.log" 2>&1 &
second=$!
if wait_for 20 dialog_says Quilo "Quilo is already executed"; then pass "second instance refused"; else fail "second instance refused"; fi
if wait_for 20 process_gone "$second"; then pass "second instance ends"; else fail "second instance ends"; fi
typing_case "still english" "still english"

menu_opens close 251
menu_row 1  # "Exit"
if wait_for 30 process_gone "$quilo"; then pass "Exit ends quilo.exe"; else fail "Exit ends quilo.exe"; fi
for name in laststate xposition keyboardlayout; do
  value=$(registry_value "$SETTINGS_KEY" "$name")
  [ -n "$value" ] && pass "registry after Exit: $name [$value]" || fail "registry after Exit: $name"
done
[ "$(registry_value "$SETTINGS_KEY" keyboardlayout)" = "Quilo Phonetic" ] && pass "registry: the layout chosen in the menu" ||
  fail "registry: the layout chosen in the menu" "[$(registry_value "$SETTINGS_KEY" keyboardlayout)]"
[ -f "$LEARNED" ] && pass "the learned words are saved" ||
  fail "the learned words are saved"

# The layout viewer, opened from the layout menu with real clicks while "Quilo" is current (after
# the editor's checks, so the menu holds their layout too): it
# shows the built-in layout; the Shift key turns the keys to the Shift page, the Close button
# (client 870, 304) closes it. LShift is at (56, 224) of the client area.
layout_viewer_checks() {
  local cx cy
  click_notepad
  type_keys "{Ctrl+Alt+B}"
  bar_button 109
  if ! wait_for 20 helper window TPopupUI; then fail "the layout menu opens"; return; fi
  menu_row 4  # after "Quilo", "Quilo Phonetic", "Quilo Dhoni" and the editor's "Wine Test"
  if wait_for 20 helper window TKeyboardLayoutViewer; then pass "the layout viewer opens from the layout menu"; else
    fail "the layout viewer opens from the layout menu"; return
  fi
  sleep 0.5
  screenshot "$ARTIFACTS/viewer.png"
  screenshot_of TKeyboardLayoutViewer "$ARTIFACTS/guide-viewer.png" 12
  read -r cx cy < <(helper client TKeyboardLayoutViewer)
  click_at $((cx + 56)) $((cy + 224))
  screenshot "$ARTIFACTS/viewer-shift.png"
  click_at $((cx + 870)) $((cy + 304))
  if wait_for 20 eval '! helper window TKeyboardLayoutViewer'; then pass "the viewer closes"; else fail "the viewer closes"; fi
  click_notepad
  type_keys "{Ctrl+Alt+P}"
}

# The layout editor, opened from the layout menu with real clicks: the J key gets a Bangla value
# typed with Quilo itself into the value dialog, the layout a name and the shortcut Ctrl+Alt+J; it
# is saved through the system's save dialog into the data folder's "Keyboard Layouts", and once
# the editor is closed the new shortcut selects it in Notepad. Places in the editor's client area:
# the J key (356, 150), the name (190, 280), Ctrl (110, 420), Alt (158, 420), the shortcut letter
# (262, 420), the menu button (55, 22); the menu's rows: New, Open, Save, Save As, Export, Exit.
layout_editor_checks() {
  local cx cy saved="$DATA/Keyboard Layouts/Wine Test.kbl"
  click_notepad
  bar_button 109
  if ! wait_for 20 helper window TPopupUI; then
    screenshot "$ARTIFACTS/editor-no-menu.png"
    fail "the layout menu opens for the editor"; return
  fi
  menu_row 4  # after "Quilo", "Quilo Phonetic", "Quilo Dhoni" and "Current Keyboard Layout"
  if wait_for 20 helper window TKeyboardLayoutEditor; then pass "the layout editor opens from the layout menu"; else
    fail "the layout editor opens from the layout menu"; return
  fi
  read -r cx cy < <(helper client TKeyboardLayoutEditor)
  click_at $((cx + 356)) $((cy + 150))
  if wait_for 20 helper window TEVal; then pass "a key opens the value dialog"; else fail "a key opens the value dialog"; return; fi
  # The value box has the focus with its text selected: Quilo's own typing replaces it; Enter is OK.
  type_keys "{Ctrl+Alt+B}{F10}k{F10}{ENTER}"
  if wait_for 20 eval '! helper window TEVal'; then pass "Enter stores the value"; else fail "Enter stores the value"; fi
  click_at $((cx + 190)) $((cy + 280))
  type_keys "Wine Test"
  click_at $((cx + 110)) $((cy + 420))
  click_at $((cx + 158)) $((cy + 420))
  click_at $((cx + 262)) $((cy + 420))
  xdotool key J Return
  sleep 0.5
  screenshot "$ARTIFACTS/editor.png"
  screenshot_of TKeyboardLayoutEditor "$ARTIFACTS/guide-editor.png" 12
  click_at $((cx + 55)) $((cy + 22))
  menu_row 2  # "Save": a new layout goes through the save dialog
  if wait_for 20 helper window '#32770'; then pass "the system's save dialog opens"; else fail "the system's save dialog opens"; return; fi
  screenshot "$ARTIFACTS/editor-save.png"
  xdotool key Return  # the proposed name in the proposed folder
  check "the layout is saved into Keyboard Layouts" wait_for 20 test -s "$saved"
  click_at $((cx + 55)) $((cy + 22))
  menu_row 5  # "Exit"
  if wait_for 20 eval '! helper window TKeyboardLayoutEditor'; then pass "the editor closes"; else fail "the editor closes"; fi
  click_notepad
  typing_case "{Ctrl+Alt+J}{F10}jk{F10}" "কk"
  type_keys "{Ctrl+Alt+P}"
}

look_checks

# The next checks switch with F10 again.
wine reg add "$SETTINGS_KEY" /v switchingkey /d F10 /f >/dev/null 2>&1
if start_quilo; then pass "the program starts again after Exit"; else fail "the program starts again after Exit"; fi
layout_editor_checks
layout_viewer_checks

# A click into the text mid-word moves the caret: the word ends, and the next letter starts a new
# one where the caret now stands instead of erasing there.
helper clear
type_keys "{F10}tumi"
wait_for 30 notepad_text_is "তুমি"
read -r x y < <(helper charat 2)
xdotool mousemove "$x" "$y" click 1 mousemove 640 400
type_keys "h{F10}"
if wait_for 30 notepad_text_is "তুহমি"; then pass "a click mid-word ends the word"; else
  fail "a click mid-word ends the word" "Notepad has [$(helper text)]"; fi

# The hook's thread held still while keys are typed: the hook calls time out, and a system that
# drops the hook then has it installed again by the watchdog. Bangla typing goes on after it.
helper clear
type_keys "{F10}ami "
helper stall TTopBar 7000 &
stall=$!
sleep 1
type_keys "x"
wait "$stall"
type_keys "{SPACE}ami {F10}"
if wait_for 30 notepad_text_ends_with "আমি "; then pass "typing goes on after the hook timed out"; else
  fail "typing goes on after the hook timed out" "Notepad has [$(helper text)]"; fi

# --- Installing over the running program: it is asked to close and saves (the layout chosen by
# shortcut, the word chosen with Down), the data files are replaced.
typing_case "{F10}ami{Down} {F10}" "ami "  # Down chose the English letters
echo "damaged" >"$DATA/emoji.dat"
check "installing again over the running program" install_silently
check "the running program was closed" wait_for 10 process_gone "$quilo"
check "it saved the learned words as it closed" test -s "$LEARNED"
[ "$(registry_value "$SETTINGS_KEY" keyboardlayout)" = "Quilo Phonetic" ] && pass "it saved its settings as it closed" ||
  fail "it saved its settings as it closed" "[$(registry_value "$SETTINGS_KEY" keyboardlayout)]"
check "the damaged data file was replaced" data_installed

# The same version once more, with the learned words present: they stay as they were.
learned_before=$(sha256sum <"$LEARNED")
check "installing the same version again" install_silently
[ "$(sha256sum <"$LEARNED")" = "$learned_before" ] && pass "the learned-word file is unchanged" ||
  fail "the learned-word file is unchanged"
check "the settings are kept" registry_key_exists "$SETTINGS_KEY"

# --- Uninstalling while the program runs. The uninstaller copies itself away and returns at
# once: wait until it has removed the program folder and its entry.
if start_quilo; then pass "the program starts again after the update"; else fail "the program starts again after the update"; fi
typing_case "{F10}tumi {F10}" "তুমি "
typing_case "{F10}ami {F10}" "ami "  # the choice learned before the update
mkdir -p "$DATA/Keyboard Layouts"
cp "$BUILT_DATA/Keyboard Layouts/Quilo Dhoni.kbl" "$DATA/Keyboard Layouts/Mine.kbl"
wine "$WIN_PROGRAM\\uninstall.exe" /S >>"$QUILO_WORK/setup.log" 2>&1
uninstalled() { [ ! -e "$PROGRAM" ] && ! registry_key_exists "$UNINSTALL_KEY"; }
check "the uninstaller removes the program folder and its entry" wait_for 60 uninstalled
check "the running program was closed by the uninstaller" wait_for 10 process_gone "$quilo"
check "uninstalled: the data files" test ! -e "$DATA/dictionary.dat" -a ! -e "$DATA/emoji.dat" -a ! -e "$DATA/Keyboard Layouts/Quilo Dhoni.kbl"
check "uninstalled: the Start menu entry" test ! -e "$START_MENU_LINK"
check "uninstalled: the desktop shortcut" test ! -e "$DESKTOP_LINK"
if registry_has "$RUN_KEY" Quilo; then fail "uninstalled: the Run value"; else pass "uninstalled: the Run value"; fi
check "kept: the learned-word file" test -s "$LEARNED"
check "kept: a layout the user made" test -s "$DATA/Keyboard Layouts/Mine.kbl"
check "kept: the settings" registry_key_exists "$SETTINGS_KEY"

appearance() {
  wine_desktop_stop
  QUILO_WORK=$QUILO_WORK-appearance
  WINE_BANGLA_FONTS=1 wine_desktop_start || { fail "a prefix with a Bangla font"; return; }
  check "the installer runs silently in the prefix with a Bangla font" install_silently
  splash_then_bar
  bangla_on_screen
  about_box
}
appearance

summary
