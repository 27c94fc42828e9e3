#!/usr/bin/env bash
# quilo-cli pack/unpack: round trips per kind, exit codes for a wrong kind or a damaged file,
# and the shared sample containers when they are present.
set -uo pipefail
cli="$1"
samples="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf 'amr amar\r\ntmr tomar\r\n%.0s' {1..500} > "$work/plain"
for kind in layout postcorrections meanings emoji user; do
  "$cli" pack --kind "$kind" "$work/plain" "$work/$kind.bin" || fail "pack $kind"
  "$cli" unpack --kind "$kind" "$work/$kind.bin" "$work/$kind.out" || fail "unpack $kind"
  cmp -s "$work/plain" "$work/$kind.out" || fail "round trip $kind"
done
cmp -s "$work/postcorrections.bin" "$work/user.bin" || fail "user files are post-correction containers"

expect_exit() {  # code, message pattern, command...
  local want="$1" pattern="$2"
  shift 2
  local err
  err=$("$@" 2>&1 >/dev/null)
  local got=$?
  [[ $got == "$want" ]] || fail "exit $got (wanted $want): $*"
  [[ $err == *$pattern* ]] || fail "message '$err' lacks '$pattern': $*"
}
expect_exit 1 'wrong tag' "$cli" unpack --kind emoji "$work/layout.bin" "$work/x"
head -c 12 "$work/layout.bin" > "$work/cut.bin"
expect_exit 1 'damaged' "$cli" unpack --kind layout "$work/cut.bin" "$work/x"
expect_exit 1 'cannot open' "$cli" unpack --kind layout "$work/absent" "$work/x"
expect_exit 2 'unknown kind' "$cli" pack --kind fonts "$work/plain" "$work/x"
expect_exit 2 'usage' "$cli" pack --kind layout "$work/plain"
[[ ! -e "$work/x" ]] || fail "a failed command wrote its output"

# Input without end, or more than any reader accepts, is refused before it fills the memory.
expect_exit 1 'holds more than the 64 MiB' "$cli" pack --kind layout /dev/zero "$work/x"
expect_exit 1 'holds more than any container' "$cli" unpack --kind layout /dev/zero "$work/x"
[[ ! -e "$work/x" ]] || fail "refused input wrote its output"
# Only regular files are replaced: a link or a pipe given as OUT stays what it is.
echo keep > "$work/target"
ln -s "$work/target" "$work/link"
mkfifo "$work/pipe"
for command in pack unpack; do
  input="$work/plain"
  [[ $command == unpack ]] && input="$work/layout.bin"
  for out in link pipe; do
    expect_exit 1 'Not a regular file' "$cli" "$command" --kind layout "$input" "$work/$out"
  done
done
[[ -L "$work/link" && "$(cat "$work/target")" == keep ]] || fail "the link or its target was replaced"
[[ -p "$work/pipe" ]] || fail "the pipe was replaced"

if [[ -d "$samples" ]]; then
  "$cli" unpack --kind layout "$samples/sample-layout.kbl" "$work/s.xml" && cmp -s "$work/s.xml" "$samples/sample-layout.xml" ||
    fail "sample layout unpacks to its XML"
  "$cli" pack --kind layout "$samples/sample-layout.xml" "$work/s.kbl" && cmp -s "$work/s.kbl" "$samples/sample-layout.kbl" ||
    fail "sample XML packs to the sample layout"
else
  echo "sample containers not found in $samples: skipping the sample checks"
fi
exit $((failures > 0))
