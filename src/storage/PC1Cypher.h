#pragma once
// PC1, the 128-bit stream cipher of the protected data files. One object runs one cipher
// state from the first byte of a file to the last.
#include <array>
#include <cstdint>
#include <string_view>

namespace quilo {

class TPC1Cypher {
 public:
  // The key bytes are the low bytes of the first 16 code units of key, padded with spaces.
  // Throws std::invalid_argument for an empty key.
  explicit TPC1Cypher(std::u16string_view key);

  uint8_t Cypher(uint8_t plain);
  uint8_t Decypher(uint8_t cipher);

 private:
  uint8_t NextMask();
  void Mix(uint8_t plain);

  std::array<uint8_t, 16> key_{};
  std::array<uint16_t, 8> x1a0_{};
  uint16_t x1a2_ = 0;
  uint16_t si_ = 0;
};

}  // namespace quilo
