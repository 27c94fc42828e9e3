#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for a bounded time.
# The container target's corpus starts from the shared sample containers (and a small file packed
# by quilo-cli when build/linux has one). Any crash, leak, hang or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${QUILO_FUZZ_SECONDS:-30}"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DQUILO_FUZZ=ON -DQUILO_TESTS=OFF -DQUILO_BENCH=OFF >/dev/null
cmake --build build/fuzz --target quilo_fuzz_container

corpus=build/fuzz/corpus/container
seeds=build/fuzz/seeds/container
mkdir -p "$corpus" "$seeds"
for sample in ../shared/testdata/container/*.kbl ../shared/testdata/container/*.dat; do
  [[ -f "$sample" ]] && cp "$sample" "$seeds/"
done
if [[ -x build/linux/bin/quilo-cli ]]; then
  head -c 600 README.md > build/fuzz/seed.txt
  build/linux/bin/quilo-cli pack --kind layout build/fuzz/seed.txt "$seeds/readme.kbl"
fi

log=build/fuzz/container.log
if ! build/fuzz/bin/quilo_fuzz_container -max_total_time="$seconds" -max_len=2048 -timeout=10 -rss_limit_mb=2048 \
     -artifact_prefix=build/fuzz/ "$corpus" "$seeds" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "fuzzing the container reader found a fault (log: $log)"
  exit 1
fi
grep -E '^Done|#[0-9]+ *DONE' "$log" | tail -n 1
