// Hostile container files and LZH code must never crash, hang or exhaust memory, and whatever
// the codec packs it must unpack unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "storage/Encp.h"
#include "storage/lzh.h"

namespace {

// Files of the samples' kinds; any other tag is read under the layout key.
std::u16string_view KeyForTag(std::span<const uint8_t> file) {
  if (file.size() >= 4 && file[0] == 'P' && file[1] == 'C') return u"HarborLanternGlow";
  return u"PlumTreeWindy";
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);

  // The whole input as a container file whose tag is the expected one.
  if (size >= 4) {
    std::vector<uint8_t> dest;
    const uint32_t tag = quilo::ContainerTag(std::string_view(reinterpret_cast<const char*>(data), 4));
    quilo::LoadContainerBytes(dest, input, tag, KeyForTag(input));
    Check(dest.size() <= quilo::kMaxContainerDataSize);
  }

  // Raw LZH code with a declared length from the first two bytes.
  if (size >= 2) {
    const int32_t declared = data[0] | data[1] << 8;
    try {
      Check(quilo::LZHUnpackBuffer(input.subspan(2), declared).size() == static_cast<std::size_t>(declared));
    } catch (const quilo::ElzhException&) {
    }
  }

  // Packing anything and unpacking it gives it back.
  const std::vector<uint8_t> code = quilo::LZHPackBuffer(input);
  Check(quilo::LZHUnpackBuffer(code, static_cast<int32_t>(size)) == std::vector<uint8_t>(input.begin(), input.end()));
  return 0;
}
