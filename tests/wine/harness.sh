# Shared by the end-to-end tests and ./run: a private X display, a fresh Wine prefix with the
# data files, Notepad, and ways to type into it and read it back. Source it, then call
# wine_desktop_start; wine_desktop_stop runs on exit.
# Needs: QUILO_ROOT (the source tree), QUILO_BIN (folder of quilo.exe and wine_helper.exe),
# QUILO_WORK (a scratch folder, emptied here), QUILO_DATA (the generated data files, copied into
# the prefix's ProgramData\Quilo; empty when an installer puts them there).

WINE_TIMEOUT=${WINE_TIMEOUT:-20}

wine_packages() {
  "$QUILO_ROOT/scripts/install-deps.sh" --with-recommends wine wine64 xvfb xdotool x11-xkb-utils xauth imagemagick \
    fonts-noto-core
}

# Polls the command every 0.2 s until it succeeds or SECONDS pass; fails on time-out.
wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Starts Xvfb on a free display unless USE_DISPLAY is set (then that display is used).
wine_display_start() {
  if [ -n "${USE_DISPLAY:-}" ]; then
    export DISPLAY=$USE_DISPLAY
    return
  fi
  # Xvfb picks the free display itself and writes its number to fd 3. No key auto-repeat: under
  # load a key typed by xdotool may stay down long enough to repeat.
  Xvfb -displayfd 3 -r -screen 0 1280x800x24 -nolisten tcp 3>"$QUILO_WORK/display" >"$QUILO_WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  wait_for "$WINE_TIMEOUT" test -s "$QUILO_WORK/display" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(cat "$QUILO_WORK/display")"
  wait_for "$WINE_TIMEOUT" xdotool getmouselocation || { echo "Xvfb does not answer" >&2; return 1; }
  setxkbmap -layout us
}

wine_desktop_start() {
  rm -rf "$QUILO_WORK"
  mkdir -p "$QUILO_WORK"
  trap wine_desktop_stop EXIT
  wine_display_start
  export WINEPREFIX=$QUILO_WORK/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot -i >"$QUILO_WORK/wineboot.log" 2>&1
  # One virtual desktop window holds every Wine window, so focus does not depend on a window
  # manager. WINE_VIRTUAL_DESKTOP=0 leaves each window an X window of its own: only then does Wine
  # show the notification area (a "Wine System Tray" window).
  if [ "${WINE_VIRTUAL_DESKTOP:-1}" != 0 ]; then
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x800 /f >/dev/null 2>&1
  fi
  [ -n "${WINE_BANGLA_FONTS:-}" ] && wine_bangla_fonts
  wineserver -w  # the desktop is made when the next program starts
  if [ -n "$QUILO_DATA" ]; then
    mkdir -p "$WINEPREFIX/drive_c/ProgramData/Quilo"
    cp -r "$QUILO_DATA/." "$WINEPREFIX/drive_c/ProgramData/Quilo/"
  fi
  wine notepad >"$QUILO_WORK/notepad.log" 2>&1 &
  wait_for "$WINE_TIMEOUT" helper text || { echo "Notepad did not start" >&2; return 1; }
  # Keys typed with xdotool go to the X window under the pointer: the virtual desktop.
  xdotool mousemove 640 400
}

# A prefix has no font with Bangla letters. With WINE_BANGLA_FONTS set, wine_desktop_start
# registers the free Noto Sans Bengali (Debian's fonts-noto-core) in it, lets it stand in for the
# Windows fonts that have Bangla ("Nirmala UI", "Vrinda") and links it to the fonts of dialogs and
# Notepad for the letters they lack; Notepad writes in 16 points, so screenshots show the letters'
# shapes. Not by default: Wine 8 shapes Bangla itself and never returns from a text with an
# independent vowel before a hasanta (অ্যা, the "a" of English loanwords), so a window that draws
# one hangs, Quilo's candidate window among them (typing "a" offers অ্যাঁ).
BANGLA_FONTS=/usr/share/fonts/truetype/noto
# A REG_MULTI_SZ of one string in a .reg file: UTF-16LE, the string and the list ended by a zero.
reg_multi_sz() { printf '%s\0\0' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -s ' \n' ',' | sed 's/^,//; s/,$//'; }
wine_bangla_fonts() {
  local reg=$QUILO_WORK/fonts.reg font
  cp "$BANGLA_FONTS/NotoSansBengali-Regular.ttf" "$BANGLA_FONTS/NotoSansBengali-Bold.ttf" "$WINEPREFIX/drive_c/windows/Fonts/"
  {
    printf 'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\n'
    printf '"Noto Sans Bengali (TrueType)"="NotoSansBengali-Regular.ttf"\n'
    printf '"Noto Sans Bengali Bold (TrueType)"="NotoSansBengali-Bold.ttf"\n'
    printf '\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\n'
    printf '"Nirmala UI"="Noto Sans Bengali"\n"Vrinda"="Noto Sans Bengali"\n'
    printf '\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\n'
    for font in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI" "Lucida Console" \
                "Courier New" Arial "Times New Roman"; do
      printf '"%s"=hex(7):%s\n' "$font" "$(reg_multi_sz "NotoSansBengali-Regular.ttf,Noto Sans Bengali")"
    done
    # Noto Sans Bengali has no Latin letters, which "Nirmala UI" and "Vrinda" have: Tahoma lends them.
    for font in "Nirmala UI" Vrinda; do printf '"%s"=hex(7):%s\n' "$font" "$(reg_multi_sz "tahoma.ttf,Tahoma")"; done
    printf '\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Notepad]\n"iPointSize"=dword:000000a0\n'
  } >"$reg"
  wine regedit /S "$reg" >/dev/null 2>&1
}

wine_desktop_stop() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
  return 0
}

helper() { wine "$QUILO_BIN/wine_helper.exe" "$@" 2>/dev/null; }

notepad_text_is() { [ "$(helper text)" = "$1" ]; }
notepad_has_text() { [ -n "$(helper text)" ]; }
notepad_text_ends_with() { [[ "$(helper text)" == *"$1" ]]; }
# The message box with caption $1 says $2 (the helper closes the box it read).
dialog_says() { helper dialog "$1" | tr -d '\r' | grep -qxF "$2"; }
process_gone() { ! kill -0 "$1" 2>/dev/null; }

# Presses KEYS, in the notation of quilo-cli type, in the focused window: the native quilo-cli
# translates them into xdotool's key presses and releases.
QUILO_CLI=${QUILO_CLI:-$QUILO_ROOT/build/linux/bin/quilo-cli}
type_keys() {
  local args
  mapfile -t args < <("$QUILO_CLI" xdotool "$1") && [ ${#args[@]} -gt 0 ] && xdotool "${args[@]}"
}

screenshot() { import -window root "$1"; }

# A screenshot of the top-level window of class CLASS with MARGIN pixels around it (for the guide).
screenshot_of() { # CLASS FILE MARGIN
  local left top width height margin=$3
  read -r left top width height < <(helper rect "$1") || return 1
  left=$((left > margin ? left - margin : 0))
  top=$((top > margin ? top - margin : 0))
  import -window root -crop "$((width + 2 * margin))x$((height + 2 * margin))+$left+$top" +repage "$2"
}
