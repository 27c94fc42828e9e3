#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for a bounded time
# (QUILO_FUZZ_SECONDS, 20 by default), starting from seeds made here: the shared sample
# containers, the layout sources, a learned-word file and small dictionaries. Any crash, leak,
# hang, huge allocation or sanitizer report fails; the last line of each run shows its speed.
# Usage: scripts/fuzz.sh [TARGET...]   (container layout settings userwords dictionary)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${QUILO_FUZZ_SECONDS:-20}"
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(container layout settings userwords dictionary)

export CCACHE_BASEDIR="$PWD"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache \
      -DQUILO_FUZZ=ON -DQUILO_TESTS=OFF -DQUILO_BENCH=OFF >/dev/null
cmake --build build/fuzz --target "${targets[@]/#/quilo_fuzz_}"

seeds=build/fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{container,layout,settings,userwords,dictionary}
for sample in ../shared/testdata/container/*; do
  [[ -f "$sample" ]] || continue
  case "$sample" in
    *.kbl|*.dat) cp "$sample" "$seeds/container/" ;;
    *.xml) cp "$sample" "$seeds/layout/" ;;
  esac
done
cp data/layouts/*.xml "$seeds/layout/"
cp build/data/"Keyboard Layouts"/*.kbl "$seeds/container/" 2>/dev/null || true
# A learned-word file's content: UTF-16 little-endian with its mark, a header, then entries.
printf '\xff\xfe' > "$seeds/userwords/entries"
printf '//PostCorrections after typing\r\nami \xe0\xa6\x86\xe0\xa6\xae\xe0\xa6\xbf\r\nkemon kemon?\r\n' |
  iconv -f UTF-8 -t UTF-16LE >> "$seeds/userwords/entries"
if [[ -x build/linux/bin/quilo-cli ]]; then
  build/linux/bin/quilo-cli pack --kind user "$seeds/userwords/entries" "$seeds/userwords/file.dat"
fi
# Settings records: a setting's index, string or integer and repeat, the length, the units.
printf '\x08\x00\x06F\x005\x00\x0a\x02\x04\x2d\x002\x00' > "$seeds/settings/values"
# Small dictionaries (512-byte pages), one of them in WAL mode.
for mode in delete wal; do
  sqlite3 "$seeds/dictionary/$mode.dat" "PRAGMA page_size=512; CREATE TABLE A (Words TEXT);
    CREATE TABLE K (Words TEXT); CREATE TABLE Suffix (English TEXT, Bangla TEXT);
    INSERT INTO A VALUES ('অথবা'); INSERT INTO K VALUES ('কলম'), ('কাজ'); INSERT INTO Suffix VALUES ('er', 'ের');
    PRAGMA journal_mode=$mode;" >/dev/null
done

failed=0
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  log=build/fuzz/$target.log
  mkdir -p "$corpus"
  # A whole layout document is a few kilobytes: shorter inputs would cut every seed short.
  options=(-max_len=4096)
  [[ $target == layout ]] && options=(-max_len=16384 -dict=tests/fuzz/layout.dict)
  if build/fuzz/bin/quilo_fuzz_"$target" -max_total_time="$seconds" "${options[@]}" -timeout=10 -rss_limit_mb=1024 \
       -malloc_limit_mb=512 -artifact_prefix=build/fuzz/"$target"- "$corpus" "$seeds/$target" >"$log" 2>&1; then
    echo "$target: $(grep -E '#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)"
  else
    tail -n 60 "$log"
    echo "fuzzing $target found a fault (log: $log)"
    failed=1
  fi
done
exit "$failed"
