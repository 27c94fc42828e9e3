#!/usr/bin/env bash
# quilo-cli ui: one JSON object on stdout (checked with python3's json module), exit codes, and
# a name that matches nothing.
# Usage: ui_test.sh QUILO_CLI
set -uo pipefail
cli="$1"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# ui KEYS PYTHON-EXPRESSION: the expression over the parsed object `d` must be true.
check() {
  local keys="$1" expression="$2" out
  shift 2
  out="$("$cli" ui "$@" "$keys" 2>/dev/null)" || { fail "$keys: exit code $?"; return; }
  python3 -c "import json, sys; d = json.loads(sys.argv[1]); sys.exit(0 if ($expression) else 1)" "$out" ||
    fail "$keys: not ($expression) in $out"
}

check '{F10}{Click:LayoutListIco}{Click:Quilo Phonetic}ami ' \
  'd["field"] == "আমি " and d["settings"]["keyboardlayout"] == "Quilo Phonetic"' --layout Quilo
check '{Click:CONIco}{Click:Options}{Pick:sComboBox2=F9}{Click:sButton1}' 'd["settings"]["switchingkey"] == "F9"'
check '{Click:LayoutListIco}' \
  '[f["name"] for f in d["forms"]][0] == "PopupUI" and d["forms"][0]["controls"][0] == {"name": "Quilo", "left": 0, "top": 0, "width": 223, "height": 23, "caption": "Quilo", "visible": True, "section": "MENUPEX"}'
check '{Click:EXITIco}{Click:Exit}' 'd["forms"] == [] and d["run"] is not None and d["settings"]["laststate"] == "topbar"'
check '{Click:CONIco}{Click:Options}{Click:startwos}{Click:sButton1}' 'd["run"] is None'
check '' 'd["messages"] == ["Quilo: Could not load Nowhere\n\nLayout switched back to Quilo."]' --layout Nowhere

for keys in '{Click:NoSuchButton}' '{Click:LayoutListIco}{Click:No Such Entry}' '{Pick:sComboBox2=F9}' '{Tray:Click}'; do
  err="$("$cli" ui "$keys" 2>&1 >/dev/null)"; rc=$?
  [ "$rc" -eq 2 ] || fail "$keys exits $rc, not 2"
  case "$err" in *No*Such*|*sComboBox2*|*tray*) ;; *) fail "$keys: the message does not name it: $err" ;; esac
done

exit $((failures > 0))
