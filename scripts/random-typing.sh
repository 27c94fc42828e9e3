#!/usr/bin/env bash
# Random typing for longer than ./test runs it: the invariants of tests/sim/RandomTypingTest.cpp
# on fresh seeds for MINUTES minutes (default 60). A failure prints its seed and the KEYS that
# reproduce it; QUILO_RANDOM_FIRST_SEED=N repeats a run.
# Usage: scripts/random-typing.sh [MINUTES]   (after scripts/build-linux.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-60}
first=${QUILO_RANDOM_FIRST_SEED:-$(( $(date +%s) % 1000000000 ))}
echo "random typing for $minutes minutes from seed $first"
QUILO_RANDOM_FIRST_SEED=$first QUILO_RANDOM_SEEDS=2000000000 QUILO_RANDOM_SECONDS=$((minutes * 60)) \
  build/linux/bin/quilo_sim_tests --gtest_filter='RandomTyping.*'
