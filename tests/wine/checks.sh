# Shared by the Wine test scripts: counting checks and reading the prefix's registry. Source it;
# `summary` prints the counts and fails when a check failed.
passed=0
failed=0
pass() { passed=$((passed + 1)); echo "PASS $1"; }
fail() { failed=$((failed + 1)); echo "FAIL $1${2:+: $2}"; }
# check NAME COMMAND...: passes when the command succeeds.
check() {
  local name=$1; shift
  if "$@"; then pass "$name"; else fail "$name"; fi
}
summary() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

registry_value() { # KEY NAME: the data of a value (REG_DWORD as 0x...)
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n -E "s/^ *$2 +REG_[A-Z_]+ +//Ip"
}
registry_has() { wine reg query "$1" /v "$2" >/dev/null 2>&1; }
registry_key_exists() { wine reg query "$1" >/dev/null 2>&1; }
