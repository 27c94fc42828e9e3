#include "storage/lzh.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/Utf16.h"

namespace quilo {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromString(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes RandomBytes(std::size_t size, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<uint8_t>(rng());
  return bytes;
}

// Made-up Bangla prose (UTF-8): words of consonant + vowel-sign syllables, repeated often
// enough to give long matches and varied enough to keep thousands of literals coming.
Bytes BanglaText(std::size_t size) {
  std::mt19937 rng(7);
  std::vector<std::u16string> words;
  for (int w = 0; w < 400; ++w) {
    std::u16string word;
    const int syllables = 1 + static_cast<int>(rng() % 4);
    for (int s = 0; s < syllables; ++s) {
      word += static_cast<char16_t>(0x0995 + rng() % 35);  // KA .. HA
      if (rng() % 3) word += static_cast<char16_t>(0x09BE + rng() % 7);  // AA .. RRI signs
    }
    words.push_back(word);
  }
  std::u16string text;
  std::string utf8;
  while (utf8.size() < size) {
    text = words[rng() % words.size()];
    text += (rng() % 12 == 0) ? u"\u0964\n" : u" ";  // danda and line break now and then
    utf8 += ToUtf8(text);
  }
  utf8.resize(size);
  return FromString(utf8);
}

Bytes Pack(const Bytes& data) { return LZHPackBuffer(data); }
Bytes Unpack(const Bytes& code, std::size_t size) { return LZHUnpackBuffer(code, static_cast<int32_t>(size)); }

TEST(Lzh, RoundTripsEdgeSizesRunsAndLargeInputs) {
  struct Case {
    const char* name;
    Bytes data;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"one byte", {'x'}},
      {"60 bytes", RandomBytes(60, 1)},
      {"4096 bytes", RandomBytes(4096, 2)},
      {"4097 bytes", RandomBytes(4097, 3)},
      {"long run", Bytes(10000, 'a')},
      {"spaces like the ring's fill", Bytes(5000, ' ')},
      {"zeros", Bytes(70000, 0)},
      {"random", RandomBytes(200000, 4)},
      {"Bangla text", BanglaText(300000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes code = Pack(c.data);
    EXPECT_EQ(Unpack(code, c.data.size()), c.data);
  }
}

uint64_t Fnv1a(const Bytes& bytes) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (uint8_t b : bytes) hash = (hash ^ b) * 0x100000001B3ull;
  return hash;
}

// Round trips cannot tell whether the code is the scheme's: a changed tie rule or tree rebuild
// still decodes with itself. These inputs go through many tree rebuilds; their code must stay.
TEST(Lzh, CodeOfLargeInputsIsPinned) {
  struct Case {
    const char* name;
    Bytes data;
    std::size_t size;
    uint64_t digest;
  };
  const std::vector<Case> cases = {
      {"Bangla text", BanglaText(300000), 81522, 0x0D8CE146FC0D777Full},
      {"random", RandomBytes(200000, 4), 200239, 0x550D43BB3D0B29F8ull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes code = Pack(c.data);
    EXPECT_EQ(code.size(), c.size);
    EXPECT_EQ(Fnv1a(code), c.digest);
  }
}

TEST(Lzh, PackReportsInputLengthAndEmptyInputGivesNoCode) {
  const Bytes data = BanglaText(5000);
  TLZH lzh;
  Bytes code;
  lzh.StreamIn = data;
  lzh.StreamOut = &code;
  int32_t written = -1;
  lzh.LZHPack(written, lzh.GetBlockProc(), lzh.PutBlockProc());
  EXPECT_EQ(written, 5000);
  EXPECT_LT(code.size(), data.size());

  EXPECT_TRUE(Pack({}).empty());
}

TEST(Lzh, RunsAreCodedAsFullLengthMatches) {
  // One literal, then matches of 60 at distance 1: each costs a short Huffman code and the
  // 9 or more bits of its position, well under two bytes once the tree has adapted.
  for (uint8_t fill : {uint8_t{'a'}, uint8_t{' '}, uint8_t{0}}) {
    SCOPED_TRACE(fill);
    EXPECT_LE(Pack(Bytes(60000, fill)).size(), 2 * 60000 / 60);
  }
}

TEST(Lzh, UnpackOfNothingReadsNothing) {
  for (int32_t size : {0, -1}) {
    int reads = 0;
    Bytes out;
    TLZH lzh;
    lzh.LZHUnpack(
        size, [&](void*, uint16_t, uint16_t& got) { ++reads, got = 0; },
        [&](const void*, uint16_t n, uint16_t& got) { out.push_back(0), got = n; });
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(out.empty());
  }
}

TEST(Lzh, CodeThatRunsOutLongBeforeTheDeclaredLengthIsRefused) {
  const Bytes data = RandomBytes(3000, 5);
  const Bytes code = Pack(data);
  struct Case {
    const char* name;
    Bytes code;
    std::size_t declared;
  };
  const std::vector<Case> cases = {
      {"no code at all", {}, 1000},
      {"half the code", Bytes(code.begin(), code.begin() + code.size() / 2), data.size()},
      {"gigabyte declared for a short code", code, 1u << 30},
      {"damaged code, huge length", RandomBytes(200, 6), 0x7FFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Unpack(c.code, c.declared);
      FAIL() << "no exception";
    } catch (const ElzhException& e) {
      EXPECT_STREQ(e.what(), ElzhException::kCodeExhausted);
    }
  }
}

TEST(Lzh, DamagedCodeStillYieldsExactlyTheDeclaredLength) {
  Bytes code = Pack(BanglaText(4000));
  for (std::size_t i = 10; i < code.size(); i += 37) code[i] ^= 0x5A;
  try {
    EXPECT_EQ(Unpack(code, 4000).size(), 4000u);
  } catch (const ElzhException&) {
    // also acceptable: the damage made the code end early
  }
}

TEST(Lzh, StreamCallbacksMoveAtMostWhatIsLeft) {
  const Bytes source = {1, 2, 3};
  Bytes sink;
  TLZH lzh;
  lzh.StreamIn = source;
  lzh.StreamOut = &sink;
  uint8_t buf[4] = {};
  uint16_t got = 99;
  lzh.GetBlockStream(buf, 2, got);
  EXPECT_EQ(got, 2);
  lzh.GetBlockStream(buf + 2, 2, got);
  EXPECT_EQ(got, 1);
  lzh.GetBlockStream(buf, 2, got);
  EXPECT_EQ(got, 0);
  lzh.PutBlockStream(buf, 3, got);
  EXPECT_EQ(got, 3);
  EXPECT_EQ(sink, source);
}

}  // namespace
}  // namespace quilo
