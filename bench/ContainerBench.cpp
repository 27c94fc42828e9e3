// Packing and reading a protected data file of the size the correction lists have (tens of
// kilobytes of UTF-8 lines): the codec, the cipher and the container reader.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "storage/ContainerKinds.h"
#include "storage/Encp.h"
#include "storage/lzh.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Lines of "spelling correction" pairs with Bangla-sized UTF-8 words.
Bytes ListLike(std::size_t size) {
  // A fixed seed makes every run build the same text, so timings compare across runs.
  std::mt19937 rng(3);
  std::string text;
  while (text.size() < size) {
    for (int w = 0; w < 2; ++w) {
      // Each word has 3 to 8 letters (3 plus 0..5). A line is two words joined by a space and
      // ended by CRLF, so "abc defgh\r\n" takes 11 bytes.
      const int letters = 3 + static_cast<int>(rng() % 6);
      for (int i = 0; i < letters; ++i) text += static_cast<char>('a' + rng() % 26);
      text += w == 0 ? " " : "\r\n";
    }
  }
  // The loop overshoots by up to one line; resize cuts the text to exactly `size` bytes, possibly
  // mid-word.
  text.resize(size);
  return Bytes(text.begin(), text.end());
}

void BM_LzhPack(benchmark::State& state) {
  const Bytes data = ListLike(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(quilo::LZHPackBuffer(data));
  // Throughput counts plain bytes in every benchmark here, so pack, unpack and load rates are
  // comparable.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
// 64 << 10 is 65,536 bytes, the tens of kilobytes of a correction list.
BENCHMARK(BM_LzhPack)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

void BM_LzhUnpack(benchmark::State& state) {
  const Bytes data = ListLike(static_cast<std::size_t>(state.range(0)));
  // Packed once before the loop, so only unpacking is timed; the plain size goes along with the
  // code.
  const Bytes code = quilo::LZHPackBuffer(data);
  for (auto _ : state) benchmark::DoNotOptimize(quilo::LZHUnpackBuffer(code, static_cast<int32_t>(data.size())));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_LzhUnpack)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

void BM_LoadContainer(benchmark::State& state) {
  const Bytes data = ListLike(static_cast<std::size_t>(state.range(0)));
  Bytes file;
  // The file is built once outside the loop. The tag and key passed to the load must match the
  // ones saved here.
  quilo::SaveContainer(data, file, "PCR0", quilo::kDefaultPostCorrectionKey);
  Bytes plain;
  for (auto _ : state) quilo::LoadContainerBytes(plain, file, quilo::ContainerTag("PCR0"), quilo::kDefaultPostCorrectionKey);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_LoadContainer)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
