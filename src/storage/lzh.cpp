#include "storage/lzh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

namespace quilo {
namespace {

constexpr int N = 4096;         // ring size
constexpr int F = 60;           // longest match
constexpr int THRESHOLD = 2;    // matches of this length or shorter go as literals
constexpr int NIL = N;          // empty tree link
constexpr int N_CHAR = 256 - THRESHOLD + F;  // literals and match lengths: 314 codes
constexpr int T = N_CHAR * 2 - 1;            // Huffman tree nodes
constexpr int R = T - 1;                     // root
constexpr uint32_t MAX_FREQ = 0x8000;
constexpr int kRingStart = N - F;            // first write position; the ring before it is spaces

// Zero bits a decoder may take past the end of the code before the code counts as exhausted.
// A complete code never needs any; the slack only tolerates a writer that drops its last byte.
constexpr int kMaxPaddingBits = 16;

// The fixed code of the upper 6 bits of a match position: lengths 3..8, codes assigned in
// order and left-aligned in a byte; the decoder looks both up by the next 8 bits.
struct PositionCode {
  std::array<uint8_t, 64> len{}, code{};
  std::array<uint8_t, 256> dcode{}, dlen{};
};

constexpr PositionCode MakePositionCode() {
  PositionCode p;
  constexpr int kGroups[][2] = {{3, 1}, {4, 3}, {5, 8}, {6, 12}, {7, 24}, {8, 16}};  // length, count
  int value = 0;
  unsigned next = 0;
  for (const auto& group : kGroups) {
    for (int k = 0; k < group[1]; ++k, ++value) {
      p.len[value] = static_cast<uint8_t>(group[0]);
      p.code[value] = static_cast<uint8_t>(next);
      const unsigned width = 1u << (8 - group[0]);
      for (unsigned b = next; b < next + width; ++b) {
        p.dcode[b] = static_cast<uint8_t>(value);
        p.dlen[b] = static_cast<uint8_t>(group[0]);
      }
      next += width;
    }
  }
  return p;
}

constexpr PositionCode kPosition = MakePositionCode();
static_assert(kPosition.code[1] == 0x20 && kPosition.code[4] == 0x50 && kPosition.code[12] == 0x90 &&
              kPosition.code[24] == 0xC0 && kPosition.code[48] == 0xF0 && kPosition.code[63] == 0xFF);

// The first position, from 1 to F - 1, where the F-byte strings at a and b differ; F when they
// agree. Compares eight bytes at a time: the tree search spends most of its time here.
int FirstDifference(const uint8_t* a, const uint8_t* b) {
  int i = 1;
  for (; i + 8 <= F; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) {
      const uint64_t diff = x ^ y;
      const int byte = std::endian::native == std::endian::little ? std::countr_zero(diff) / 8 : std::countl_zero(diff) / 8;
      return i + byte;
    }
  }
  for (; i < F; ++i)
    if (a[i] != b[i]) return i;
  return F;
}

// Adaptive Huffman tree over the 314 codes. Nodes are kept in ascending order of frequency;
// leaves are marked in son[] by values >= T (son = leaf code + T).
class HuffmanTree {
 public:
  // Every code once. Built at compile time: copying the result is much cheaper than the loops.
  constexpr HuffmanTree() {
    for (int i = 0; i < N_CHAR; ++i) {
      freq_[i] = 1;
      son_[i] = static_cast<int16_t>(i + T);
      prnt_[i + T] = static_cast<int16_t>(i);
    }
    for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
      freq_[j] = freq_[i] + freq_[i + 1];
      son_[j] = static_cast<int16_t>(i);
      prnt_[i] = prnt_[i + 1] = static_cast<int16_t>(j);
    }
    freq_[T] = 0xFFFF;  // sentinel that stops the search for a swap partner
    prnt_[R] = 0;
  }

  int Son(int node) const { return son_[node]; }
  int LeafOf(int c) const { return prnt_[c + T]; }
  int Parent(int node) const { return prnt_[node]; }

  // Counts one more occurrence of code c, keeping the nodes ordered by frequency.
  void Update(int c) {
    if (freq_[R] == MAX_FREQ) Reconstruct();
    c = prnt_[c + T];
    do {
      const uint32_t k = ++freq_[c];
      if (k > freq_[c + 1]) {
        // The nodes after c are in ascending order of frequency (the sentinel ends them): the
        // partner is the last one below k. Searched by halves, since at the start hundreds of
        // nodes share a frequency.
        const int l = static_cast<int>(std::lower_bound(freq_.begin() + c + 2, freq_.end(), k) - freq_.begin()) - 1;
        freq_[c] = freq_[l];
        freq_[l] = k;

        const int i = son_[c];
        prnt_[i] = static_cast<int16_t>(l);
        if (i < T) prnt_[i + 1] = static_cast<int16_t>(l);

        const int j = son_[l];
        son_[l] = static_cast<int16_t>(i);
        prnt_[j] = static_cast<int16_t>(c);
        if (j < T) prnt_[j + 1] = static_cast<int16_t>(c);
        son_[c] = static_cast<int16_t>(j);

        c = l;
      }
    } while ((c = prnt_[c]) != 0);
  }

 private:
  // Halves all frequencies (rounding up) and builds the tree again from the leaves.
  void Reconstruct() {
    int j = 0;
    for (int i = 0; i < T; ++i) {
      if (son_[i] >= T) {
        freq_[j] = (freq_[i] + 1) / 2;
        son_[j] = son_[i];
        ++j;
      }
    }
    for (int i = 0, j2 = N_CHAR; j2 < T; i += 2, ++j2) {
      const uint32_t f = freq_[i] + freq_[i + 1];
      freq_[j2] = f;
      int k = j2 - 1;
      while (f < freq_[k]) --k;
      ++k;
      // Shift whole entries k..j2-1 up by one to make room at k.
      std::copy_backward(freq_.begin() + k, freq_.begin() + j2, freq_.begin() + j2 + 1);
      freq_[k] = f;
      std::copy_backward(son_.begin() + k, son_.begin() + j2, son_.begin() + j2 + 1);
      son_[k] = static_cast<int16_t>(i);
    }
    for (int i = 0; i < T; ++i) {
      const int k = son_[i];
      prnt_[k] = static_cast<int16_t>(i);
      if (k < T) prnt_[k + 1] = static_cast<int16_t>(i);
    }
  }

  std::array<uint32_t, T + 1> freq_{};
  std::array<int16_t, T + N_CHAR> prnt_{};
  std::array<int16_t, T> son_{};
};

constexpr HuffmanTree kInitialTree;

class BitWriter {
 public:
  explicit BitWriter(const TPutBytesProc& put) : put_(put) {}

  // Sends the low `bits` bits of value, most significant first.
  void Put(int bits, uint32_t value) {
    buf_ = (buf_ << bits) | (value & ((uint64_t{1} << bits) - 1));
    len_ += bits;
    while (len_ >= 8) {
      len_ -= 8;
      Emit(static_cast<uint8_t>(buf_ >> len_));
    }
  }

  void Flush() {
    if (len_ > 0) Emit(static_cast<uint8_t>(buf_ << (8 - len_)));
    len_ = 0;
  }

 private:
  void Emit(uint8_t byte) {
    uint16_t written = 0;
    put_(&byte, 1, written);
  }

  const TPutBytesProc& put_;
  uint64_t buf_ = 0;
  int len_ = 0;
};

class BitReader {
 public:
  explicit BitReader(const TGetBytesProc& get) : get_(get) {}

  int Bit() {
    if (len_ == 0) Fill();
    --len_;
    return (buf_ >> len_) & 1;
  }

  int Byte() {
    int value = 0;
    for (int i = 0; i < 8; ++i) value = (value << 1) | Bit();
    return value;
  }

 private:
  // Past the end of the code the scheme reads zero bits; only a little of that is plausible.
  void Fill() {
    uint8_t byte = 0;
    uint16_t got = 0;
    get_(&byte, 1, got);
    if (got == 0) {
      byte = 0;
      padding_ += 8;
      if (padding_ > kMaxPaddingBits) throw ElzhException(ElzhException::kCodeExhausted);
    }
    buf_ = byte;
    len_ = 8;
  }

  const TGetBytesProc& get_;
  uint32_t buf_ = 0;
  int len_ = 0;
  int padding_ = 0;
};

// The packer's state: the ring with its mirror of the first F - 1 bytes, and the binary
// search trees (one root per first byte, rson[N + 1 + c]) of the strings in the ring.
class Packer {
 public:
  Packer(const TGetBytesProc& get, const TPutBytesProc& put) : get_(get), out_(put) {}

  int32_t Run() {
    std::fill(rson_.begin() + N + 1, rson_.end(), static_cast<int16_t>(NIL));
    std::fill(dad_.begin(), dad_.begin() + N, static_cast<int16_t>(NIL));
    std::fill(text_buf_.begin(), text_buf_.begin() + kRingStart, ' ');

    int s = 0;
    int r = kRingStart;
    int len = 0;
    uint8_t c = 0;
    while (len < F && Next(c)) text_buf_[r + len++] = c;
    int32_t textsize = len;
    InsertLeadingStrings(r);
    InsertNode(r);

    while (len > 0) {
      if (match_length_ > len) match_length_ = len;
      if (match_length_ <= THRESHOLD) {
        match_length_ = 1;
        EncodeChar(text_buf_[r]);
      } else {
        EncodeChar(255 - THRESHOLD + match_length_);
        EncodePosition(match_position_);
      }
      const int last_match_length = match_length_;
      int i = 0;
      for (; i < last_match_length && Next(c); ++i) {
        DeleteNode(s);
        text_buf_[s] = c;
        if (s < F - 1) text_buf_[s + N] = c;
        s = (s + 1) & (N - 1);
        r = (r + 1) & (N - 1);
        InsertNode(r);
      }
      textsize += i;
      for (; i < last_match_length; ++i) {
        DeleteNode(s);
        s = (s + 1) & (N - 1);
        r = (r + 1) & (N - 1);
        if (--len) InsertNode(r);
      }
    }
    out_.Flush();
    return textsize;
  }

 private:
  bool Next(uint8_t& c) {
    uint16_t got = 0;
    get_(&c, 1, got);
    return got != 0;
  }

  void EncodeChar(int c) {
    uint32_t code = 0;
    int bits = 0;
    // Walk from the leaf to the root; an odd node is the right (1) child.
    int k = huffman_.LeafOf(c);
    do {
      code |= static_cast<uint32_t>(k & 1) << bits;
      ++bits;
    } while ((k = huffman_.Parent(k)) != R);
    out_.Put(bits, code);
    huffman_.Update(c);
  }

  void EncodePosition(int position) {
    const int upper = position >> 6;
    out_.Put(kPosition.len[upper], kPosition.code[upper] >> (8 - kPosition.len[upper]));
    out_.Put(6, static_cast<uint32_t>(position & 0x3F));
  }

  // Inserts the F strings that begin in the spaces before r, the nearest first. When the byte at r
  // is no space, the string at r - k is k spaces and then the input: it differs from each earlier
  // one at the first byte of the input, always on the same side, so they form one chain, which
  // is built directly (the general insertion would walk the whole chain each time).
  void InsertLeadingStrings(int r) {
    if (text_buf_[r] == ' ') {
      for (int i = 1; i <= F; ++i) InsertNode(r - i);
      return;
    }
    const bool right = ' ' > text_buf_[r];
    int parent = N + 1 + ' ';
    for (int i = 1; i <= F; ++i) {
      const int node = r - i;
      lson_[node] = rson_[node] = NIL;
      dad_[node] = static_cast<int16_t>(parent);
      if (i == 1 || right)
        rson_[parent] = static_cast<int16_t>(node);
      else
        lson_[parent] = static_cast<int16_t>(node);
      parent = node;
    }
  }

  // Inserts the string at r and finds the longest match for it; among equally long matches
  // the nearest wins. A full-length match replaces the old node.
  void InsertNode(int r) {
    int cmp = 1;
    const uint8_t* key = &text_buf_[r];
    int p = N + 1 + key[0];
    rson_[r] = lson_[r] = NIL;
    match_length_ = 0;
    for (;;) {
      if (cmp >= 0) {
        if (rson_[p] != NIL) {
          p = rson_[p];
        } else {
          rson_[p] = static_cast<int16_t>(r);
          dad_[r] = static_cast<int16_t>(p);
          return;
        }
      } else {
        if (lson_[p] != NIL) {
          p = lson_[p];
        } else {
          lson_[p] = static_cast<int16_t>(r);
          dad_[r] = static_cast<int16_t>(p);
          return;
        }
      }
      const int i = FirstDifference(key, &text_buf_[p]);
      if (i < F) cmp = key[i] - text_buf_[p + i];
      if (i > THRESHOLD) {
        const int distance = ((r - p) & (N - 1)) - 1;
        if (i > match_length_) {
          match_position_ = distance;
          match_length_ = i;
          if (match_length_ >= F) break;
        }
        if (i == match_length_ && distance < match_position_) match_position_ = distance;
      }
    }
    dad_[r] = dad_[p];
    lson_[r] = lson_[p];
    rson_[r] = rson_[p];
    dad_[lson_[p]] = static_cast<int16_t>(r);
    dad_[rson_[p]] = static_cast<int16_t>(r);
    if (rson_[dad_[p]] == p)
      rson_[dad_[p]] = static_cast<int16_t>(r);
    else
      lson_[dad_[p]] = static_cast<int16_t>(r);
    dad_[p] = NIL;
  }

  void DeleteNode(int p) {
    if (dad_[p] == NIL) return;
    int q;
    if (rson_[p] == NIL) {
      q = lson_[p];
    } else if (lson_[p] == NIL) {
      q = rson_[p];
    } else {
      q = lson_[p];
      if (rson_[q] != NIL) {
        do {
          q = rson_[q];
        } while (rson_[q] != NIL);
        rson_[dad_[q]] = lson_[q];
        dad_[lson_[q]] = dad_[q];
        lson_[q] = lson_[p];
        dad_[lson_[p]] = static_cast<int16_t>(q);
      }
      rson_[q] = rson_[p];
      dad_[rson_[p]] = static_cast<int16_t>(q);
    }
    dad_[q] = dad_[p];
    if (rson_[dad_[p]] == p)
      rson_[dad_[p]] = static_cast<int16_t>(q);
    else
      lson_[dad_[p]] = static_cast<int16_t>(q);
    dad_[p] = NIL;
  }

  const TGetBytesProc& get_;
  BitWriter out_;
  HuffmanTree huffman_ = kInitialTree;
  int match_position_ = 0;
  int match_length_ = 0;
  std::array<uint8_t, N + F - 1> text_buf_{};
  std::array<int16_t, N + 1> lson_{};
  std::array<int16_t, N + 1> dad_{};
  std::array<int16_t, N + 257> rson_{};
};

class Unpacker {
 public:
  Unpacker(const TGetBytesProc& get, const TPutBytesProc& put) : in_(get), put_(put) {}

  void Run(int32_t textSize) {
    std::fill(text_buf_.begin(), text_buf_.begin() + kRingStart, ' ');
    int r = kRingStart;
    for (int32_t count = 0; count < textSize;) {
      const int c = DecodeChar();
      if (c < 256) {
        Output(static_cast<uint8_t>(c), r);
        ++count;
      } else {
        const int start = (r - DecodePosition() - 1) & (N - 1);
        const int length = c - 255 + THRESHOLD;
        // A damaged code may ask for more than is left; the length is what was declared.
        for (int k = 0; k < length && count < textSize; ++k, ++count)
          Output(text_buf_[(start + k) & (N - 1)], r);
      }
    }
  }

 private:
  int DecodeChar() {
    int c = huffman_.Son(R);
    while (c < T) c = huffman_.Son(c + in_.Bit());
    c -= T;
    huffman_.Update(c);
    return c;
  }

  int DecodePosition() {
    int i = in_.Byte();
    const int upper = kPosition.dcode[i];
    for (int j = kPosition.dlen[i] - 2; j > 0; --j) i = (i << 1) | in_.Bit();
    return (upper << 6) | (i & 0x3F);
  }

  void Output(uint8_t c, int& r) {
    uint16_t written = 0;
    put_(&c, 1, written);
    text_buf_[r] = c;
    r = (r + 1) & (N - 1);
  }

  BitReader in_;
  const TPutBytesProc& put_;
  HuffmanTree huffman_ = kInitialTree;
  std::array<uint8_t, N> text_buf_{};
};

// The tables live for one pack or unpack.
template <typename Coder>
std::unique_ptr<Coder> AllocateTables(const TGetBytesProc& get, const TPutBytesProc& put) {
  try {
    return std::make_unique<Coder>(get, put);
  } catch (const std::bad_alloc&) {
    throw ElzhException(ElzhException::kNoMemory);
  }
}

}  // namespace

void TLZH::LZHPack(int32_t& bytesWritten, const TGetBytesProc& getBytes, const TPutBytesProc& putBytes) {
  bytesWritten = AllocateTables<Packer>(getBytes, putBytes)->Run();
}

void TLZH::LZHUnpack(int32_t textSize, const TGetBytesProc& getBytes, const TPutBytesProc& putBytes) {
  if (textSize <= 0) return;
  AllocateTables<Unpacker>(getBytes, putBytes)->Run(textSize);
}

void TLZH::GetBlockStream(void* dta, uint16_t nBytes, uint16_t& bytesGot) {
  bytesGot = 0;
  if (StreamInPos >= StreamIn.size()) return;
  bytesGot = static_cast<uint16_t>(std::min<std::size_t>(nBytes, StreamIn.size() - StreamInPos));
  std::copy_n(StreamIn.data() + StreamInPos, bytesGot, static_cast<uint8_t*>(dta));
  StreamInPos += bytesGot;
}

void TLZH::PutBlockStream(const void* dta, uint16_t nBytes, uint16_t& bytesGot) {
  const auto* bytes = static_cast<const uint8_t*>(dta);
  // Called once a byte: appending one by one is much cheaper than a range insert of one.
  for (uint16_t i = 0; i < nBytes; ++i) StreamOut->push_back(bytes[i]);
  bytesGot = nBytes;
}

TGetBytesProc TLZH::GetBlockProc() {
  return [this](void* dta, uint16_t nBytes, uint16_t& bytesGot) { GetBlockStream(dta, nBytes, bytesGot); };
}

TPutBytesProc TLZH::PutBlockProc() {
  return [this](const void* dta, uint16_t nBytes, uint16_t& bytesGot) { PutBlockStream(dta, nBytes, bytesGot); };
}

std::vector<uint8_t> LZHPackBuffer(std::span<const uint8_t> data) {
  std::vector<uint8_t> code;
  TLZH lzh;
  lzh.StreamIn = data;
  lzh.StreamOut = &code;
  int32_t packed = 0;
  lzh.LZHPack(packed, lzh.GetBlockProc(), lzh.PutBlockProc());
  return code;
}

std::vector<uint8_t> LZHUnpackBuffer(std::span<const uint8_t> code, int32_t textSize) {
  // Each code bit yields at most 6 bytes (a match of 60 bytes takes at least 1 + 9 bits): a longer
  // declared text cannot come out, and is refused before any work.
  const uint64_t bits = uint64_t{8} * code.size() + kMaxPaddingBits;
  if (textSize > 0 && static_cast<uint64_t>(textSize) > 6 * bits) throw ElzhException(ElzhException::kCodeExhausted);
  std::vector<uint8_t> data;
  TLZH lzh;
  lzh.StreamIn = code;
  lzh.StreamOut = &data;
  lzh.LZHUnpack(textSize, lzh.GetBlockProc(), lzh.PutBlockProc());
  return data;
}

}  // namespace quilo
