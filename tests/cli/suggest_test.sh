#!/usr/bin/env bash
# quilo-cli suggest: the candidate list of a typed word, the selected one marked, and a data
# folder that is only read, even when it holds a learned-word file.
# Usage: suggest_test.sh QUILO_CLI DATA_DIR
set -uo pipefail
cli="$1"
data="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cp -r "$data" "$work/data"
rm -f "$work/data/harborLanternGlow.dat"
before="$(cd "$work/data" && find . -type f -exec md5sum {} + | sort)"

out="$("$cli" suggest --data "$work/data" ami)"; rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
[ "$(echo "$out" | head -1)" = "* আমি" ] || fail "first line of: $out"
echo "$out" | grep -qx '  ami' || fail "the typed letters are not offered: $out"
[ "$(echo "$out" | grep -c '^\* ')" -eq 1 ] || fail "not exactly one selected: $out"

out="$("$cli" suggest --data "$work/data" --set postcorrection=false --set pmode=dictionary shundor)"
echo "$out" | grep -qx '\* সুন্দর' || fail "pmode=dictionary does not select the dictionary word: $out"
out="$("$cli" suggest --data "$work/data" --set postcorrection=false --set pmode=character shundor)"
echo "$out" | grep -qx '\* শুন্দর' || fail "pmode=character does not select the conversion: $out"

after="$(cd "$work/data" && find . -type f -exec md5sum {} + | sort)"
[ "$before" = "$after" ] || fail "the data folder changed"

# A learned-word file in the data folder is read, and neither command writes it.
printf '\xff\xfe' >"$work/user.txt"
printf '//PostCorrections after typing\r\nami আমই\r\n' | iconv -f UTF-8 -t UTF-16LE >>"$work/user.txt"
"$cli" pack --kind user "$work/user.txt" "$work/data/harborLanternGlow.dat" || fail "pack of the user file"
stamps() { (cd "$work/data" && find . -type f -printf '%P %s %T@\n' | sort); }
before="$(stamps)"
"$cli" type --layout 'Quilo Phonetic' --data "$work/data" '{F10}ami{DOWN}{SPACE}tumi{DOWN}{SPACE}' >/dev/null || fail "type with a user file"
out="$("$cli" suggest --data "$work/data" ami)" || fail "suggest with a user file"
echo "$out" | grep -qx '\* আমই' || fail "the learned word is not selected: $out"
[ "$before" = "$(stamps)" ] || fail "a command wrote to the data folder"

mkdir "$work/empty"
"$cli" suggest --data "$work/empty" ami >/dev/null 2>"$work/err"; rc=$?
[ "$rc" -eq 3 ] || fail "a start without data files exits $rc, not 3"
grep -q '^MESSAGEBOX Quilo: Could not load dictionary!' "$work/err" || fail "no message box: $(cat "$work/err")"

"$cli" suggest >/dev/null 2>&1; rc=$?
[ "$rc" -eq 2 ] || fail "no word exits $rc"

exit $((failures > 0))
