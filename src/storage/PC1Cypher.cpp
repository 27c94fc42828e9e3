#include "storage/PC1Cypher.h"

#include <stdexcept>

namespace quilo {

TPC1Cypher::TPC1Cypher(std::u16string_view key) {
  if (key.empty()) throw std::invalid_argument("PC1 : empty key");
  for (std::size_t i = 0; i < key_.size(); ++i) key_[i] = i < key.size() ? static_cast<uint8_t>(key[i] & 0xFF) : 0x20;
}

uint8_t TPC1Cypher::Cypher(uint8_t plain) {
  const uint8_t mask = NextMask();
  Mix(plain);
  return plain ^ mask;
}

uint8_t TPC1Cypher::Decypher(uint8_t cipher) {
  const uint8_t plain = cipher ^ NextMask();
  Mix(plain);
  return plain;
}

// Eight rounds, one per 16-bit word of the key, each chained to the previous round's word;
// the XOR of their results, folded to a byte, masks the next byte. Arithmetic is modulo 2^16.
uint8_t TPC1Cypher::NextMask() {
  constexpr uint16_t kA = 0x015A;
  constexpr uint16_t kB = 0x4E35;
  uint16_t inter = 0;
  for (uint16_t i = 0; i < 8; ++i) {
    const uint16_t word = static_cast<uint16_t>((key_[2 * i] << 8) | key_[2 * i + 1]);
    const uint16_t w = i == 0 ? word : static_cast<uint16_t>(x1a0_[i - 1] ^ word);
    const uint16_t cx = static_cast<uint16_t>((x1a2_ + i) * kB + kA * w);
    const uint16_t dx = static_cast<uint16_t>(cx + si_);
    const uint16_t ax = static_cast<uint16_t>(w * kB + 1);
    si_ = static_cast<uint16_t>(kA * w);
    x1a2_ = dx;
    x1a0_[i] = ax;
    inter ^= ax ^ dx;
  }
  return static_cast<uint8_t>((inter >> 8) ^ (inter & 0xFF));
}

void TPC1Cypher::Mix(uint8_t plain) {
  for (auto& k : key_) k ^= plain;
}

}  // namespace quilo
