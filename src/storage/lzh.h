#pragma once
// LZHUF compression: LZSS over a 4096-byte ring (pre-filled with spaces) with binary-tree
// match search, literals and match lengths in an adaptive Huffman code, match positions in
// the scheme's fixed code. The code stream is bit-for-bit that of the published scheme, so
// files made by other tools of the format unpack here and ours unpack there.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace quilo {

class ElzhException : public std::runtime_error {
 public:
  static constexpr const char* kNoMemory = "LZH : Cannot get memory for dictionary tables";
  // Part of the codec's message set; tables owned by the codec are released without fail.
  static constexpr const char* kFreeFailed = "LZH : Error freeing memory for dictionary tables";
  // The code ran out long before the declared length was produced.
  static constexpr const char* kCodeExhausted = "LZH : Compressed data ends too early";
  using std::runtime_error::runtime_error;
};

// Block callbacks: move up to nBytes bytes and report how many moved (0 at the end of input).
using TGetBytesProc = std::function<void(void* dta, uint16_t nBytes, uint16_t& bytesGot)>;
using TPutBytesProc = std::function<void(const void* dta, uint16_t nBytes, uint16_t& bytesGot)>;

class TLZH {
 public:
  // Codes everything getBytes delivers; bytesWritten receives the number of input bytes.
  // Writes no header: the caller stores the input length.
  void LZHPack(int32_t& bytesWritten, const TGetBytesProc& getBytes, const TPutBytesProc& putBytes);
  // Produces exactly textSize bytes (nothing when textSize <= 0). Throws ElzhException when
  // the code cannot yield that many.
  void LZHUnpack(int32_t textSize, const TGetBytesProc& getBytes, const TPutBytesProc& putBytes);

  // Stream-backed callbacks: read from StreamIn (from StreamInPos on), append to StreamOut.
  void GetBlockStream(void* dta, uint16_t nBytes, uint16_t& bytesGot);
  void PutBlockStream(const void* dta, uint16_t nBytes, uint16_t& bytesGot);
  TGetBytesProc GetBlockProc();
  TPutBytesProc PutBlockProc();

  std::span<const uint8_t> StreamIn;
  std::size_t StreamInPos = 0;
  std::vector<uint8_t>* StreamOut = nullptr;
};

// Whole-buffer forms over the stream callbacks. The unpacker refuses at once (ElzhException) a
// declared length that the code is too short to hold.
std::vector<uint8_t> LZHPackBuffer(std::span<const uint8_t> data);
std::vector<uint8_t> LZHUnpackBuffer(std::span<const uint8_t> code, int32_t textSize);

}  // namespace quilo
