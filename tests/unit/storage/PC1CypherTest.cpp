/*
 * Tests the PC1 stream cypher, which enciphers and deciphers one byte at a time under a text key.
 * Encipher and Decipher each build a fresh TPC1Cypher, so every call starts from the key's initial
 * state. The cypher carries state from one byte to the next, so bytes must pass through one object
 * in stream order. The tests cover the round trip, how one changed plaintext byte spreads to the
 * bytes after it, how the key string is reduced to key bytes, and the refusal of an empty key.
 */
#include "storage/PC1Cypher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quilo {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Encipher(std::u16string_view key, const Bytes& plain) {
  TPC1Cypher cypher(key);
  Bytes out;
  for (uint8_t b : plain) out.push_back(cypher.Cypher(b));
  return out;
}

Bytes Decipher(std::u16string_view key, const Bytes& cipher) {
  TPC1Cypher cypher(key);
  Bytes out;
  for (uint8_t b : cipher) out.push_back(cypher.Decypher(b));
  return out;
}

// The bytes are i*7 mod 256 for i = 0..299; since 7 and 256 share no factor, the first 256 are all
// different, so every byte value occurs at least once.
const Bytes kPlain = [] {
  Bytes b;
  for (int i = 0; i < 300; ++i) b.push_back(static_cast<uint8_t>(i * 7 % 256));
  return b;
}();

TEST(PC1Cypher, DecypherUndoesCypherAcrossAStream) {
  const Bytes cipher = Encipher(u"PlumTreeWindy", kPlain);
  EXPECT_NE(cipher, kPlain);
  EXPECT_EQ(Decipher(u"PlumTreeWindy", cipher), kPlain);
  EXPECT_NE(Decipher(u"PlumTreeWindz", cipher), kPlain);
}

TEST(PC1Cypher, PlaintextFeedsBackIntoTheKey) {
  // Changing one byte changes that byte's cipher and every later one, not only that byte.
  Bytes changed = kPlain;
  // Flipping one bit at index 100 leaves indices 0..99 equal, and more than 150 of the 199 later
  // bytes are expected to differ.
  changed[100] ^= 1;
  const Bytes a = Encipher(u"HarborLanternGlow", kPlain);
  const Bytes b = Encipher(u"HarborLanternGlow", changed);
  EXPECT_TRUE(std::equal(a.begin(), a.begin() + 100, b.begin()));
  int differing = 0;
  for (std::size_t i = 101; i < a.size(); ++i) differing += a[i] != b[i];
  EXPECT_GT(differing, 150);
}

TEST(PC1Cypher, KeyIsLowBytesOfTheFirst16UnitsPaddedWithSpaces) {
  struct Case {
    std::u16string a, b;
    bool same;
  };
  // The key is the low byte of each of the first 16 units, padded with spaces to 16. So case
  // matters, a trailing underscore differs from a trailing space, and a 17th unit is ignored.
  const std::vector<Case> cases = {
      {u"PlumTreeWindy", u"PlumTreeWindy   ", true},
      {u"HarborLanternGlow", u"HarborLanternGlo", true},  // only 16 units count
      {u"HarborLanternGlow", u"HarborLanternGloX", true},
      {u"\u0141bc", u"Abc", true},  // low byte of U+0141 is 'A'
      {u"x", u"x               ", true},
      {u"PlumTreeWindy", u"PlumTreeWindy  _", false},
      {u"Abc", u"abc", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a.begin(), c.a.end()));
    EXPECT_EQ(Encipher(c.a, kPlain) == Encipher(c.b, kPlain), c.same);
  }
}

// An empty key throws from the constructor, so no cypher exists with zero key bytes.
TEST(PC1Cypher, EmptyKeyIsRefused) { EXPECT_THROW(TPC1Cypher(u""), std::invalid_argument); }

}  // namespace
}  // namespace quilo
