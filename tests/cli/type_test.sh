#!/usr/bin/env bash
# quilo-cli type: the field's text on stdout, the trace and message boxes on stderr, exit codes.
# Usage: type_test.sh QUILO_CLI
set -uo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

out="$("$cli" type --trace 'abc{F10}{F10}abc' 2>"$work/err")"; rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
[ "$out" = "abcabc" ] || fail "printed '$out'"
for message in WM_KEYDOWN WM_KEYUP; do
  n=$(grep -c "^HOOK vk=0x79 F10 $message physical swallowed$" "$work/err")
  [ "$n" -eq 2 ] || fail "F10 $message swallowed $n times"
done
grep -q "^HOOK vk=0x41 A WM_KEYDOWN physical passed$" "$work/err" || fail "no trace of A passing"

out="$("$cli" type --layout 'No Such' 'x' 2>"$work/err")"; rc=$?
[ "$rc" -eq 0 ] && [ "$out" = "x" ] || fail "missing layout: rc $rc, printed '$out'"
grep -qx 'MESSAGEBOX Quilo: Could not load No Such\\n\\nLayout switched back to Quilo.' "$work/err" ||
  fail "no layout message: $(cat "$work/err")"

out="$("$cli" type --set switchingkey=CTRL+SPACE --set 'theme=Quilo Snow' '{F10}a' 2>/dev/null)"; rc=$?
[ "$rc" -eq 0 ] && [ "$out" = "a" ] || fail "--set: rc $rc, printed '$out'"

mkdir "$work/empty"
out="$("$cli" type --data "$work/empty" 'abc' 2>"$work/err")"; rc=$?
[ "$rc" -eq 3 ] || fail "a start without data files exits $rc, not 3"
[ -z "$out" ] || fail "printed '$out' without data files"
grep -q '^MESSAGEBOX Quilo: ' "$work/err" || fail "no message box on stderr"

# Several windows: one line each, in window order, line breaks written as \r and \n.
out="$("$cli" type 'a{ENTER}b{Window:3}c{Window:2}d' 2>/dev/null)"; rc=$?
[ "$rc" -eq 0 ] && [ "$out" = $'a\\r\\nb\nd\nc' ] || fail "several windows: rc $rc, printed '$out'"

for keys in '{NOPE}' '{Window:0}' '{ClickAt:x}' '{Drop:Nope}' '{HookLost:1}'; do
  "$cli" type "$keys" >/dev/null 2>&1; rc=$?
  [ "$rc" -eq 2 ] || fail "malformed keys $keys exit $rc"
done
"$cli" xdotool 'a{Window:2}' >/dev/null 2>&1; rc=$?
[ "$rc" -eq 2 ] || fail "xdotool takes {Window:2}: exit $rc"

# An option without its value is an argument error, not text to type.
for args in "x --set" "x --layout" "x --data" "--set"; do
  # shellcheck disable=SC2086
  out="$("$cli" type $args 2>/dev/null)"; rc=$?
  [ "$rc" -eq 2 ] && [ -z "$out" ] || fail "type $args: exit $rc, printed '$out'"
done

exit $((failures > 0))
