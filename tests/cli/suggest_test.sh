#!/usr/bin/env bash
# quilo-cli suggest: the candidate list of a typed word, the selected one marked, and a data
# folder that is only read.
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

mkdir "$work/empty"
"$cli" suggest --data "$work/empty" ami >/dev/null 2>"$work/err"; rc=$?
[ "$rc" -eq 3 ] || fail "a start without data files exits $rc, not 3"
grep -q '^MESSAGEBOX Quilo: Could not load dictionary!' "$work/err" || fail "no message box: $(cat "$work/err")"

"$cli" suggest >/dev/null 2>&1; rc=$?
[ "$rc" -eq 2 ] || fail "no word exits $rc"

exit $((failures > 0))
