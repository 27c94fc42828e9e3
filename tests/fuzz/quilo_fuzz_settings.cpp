// The settings as the registry holds them, whatever another program stored there (any text,
// integers instead of strings, huge values): once loaded, every checked setting holds one of its
// allowed values, saving and loading again changes nothing, and no layout name loads a file
// outside the layout folder.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzDataFolder.h"
#include "layouts/KBLayParser.h"
#include "storage/ContainerKinds.h"
#include "storage/Encp.h"
#include "text/TextCase.h"
#include "text/Utf16.h"
#include "storage/reg_rw.h"

using namespace quilo;

namespace {

constexpr std::size_t kMaxValueUnits = 1 << 16;

// A layout inside the layout folder and one beside it, which no name may reach.
void MakeLayouts(const fuzz::DataFolder& folder) {
  static bool made = false;
  if (made) return;
  made = true;
  const std::string xml =
      "<Layout><Data><Name>x</Name><Options>false</Options></Data><KeyData><Key Value=\"K\"><Normal>x</Normal>"
      "</Key></KeyData></Layout>";
  const TContainerFormat format = ContainerFormat(TContainerKind::Layout);
  std::vector<uint8_t> file;
  SaveContainer(std::span(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()), file, format.tag, format.key);
  folder.Write("Keyboard Layouts/Inside.kbl", file);
  folder.Write("Outside.kbl", file);
}

bool IsPositiveInteger(const std::u16string& value) {
  const std::string text = ToUtf8(value);
  const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
  int number = 0;
  const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), number);
  return ec == std::errc() && end == text.data() + text.size() && number >= 1;
}

// Records of the input: which value (a setting's name, or one made of the record), whether it is
// a string or an integer, and the string's units, repeated to make huge values.
void StoreValues(sim::SimDesktop& desktop, std::span<const uint8_t> input) {
  const auto& defs = SettingDefs();
  while (input.size() >= 3) {
    const std::size_t which = input[0] % (defs.size() + 1);
    const bool integer = (input[1] & 1) != 0;
    const std::size_t repeat = std::size_t{1} << ((input[1] >> 1) % 13);
    const std::size_t length = std::min<std::size_t>(input[2], input.size() - 3);
    const auto bytes = input.subspan(3, length);
    input = input.subspan(3 + length);

    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) units.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
    const std::u16string name = which < defs.size() ? std::u16string(defs[which].name) : units;
    if (integer) {
      desktop.SetRegInteger(SettingsKey, name, bytes.size() >= 4 ? bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24 : 0);
      continue;
    }
    std::u16string value;
    for (std::size_t i = 0; i < repeat && !units.empty() && value.size() + units.size() <= kMaxValueUnits; ++i)
      value += units;
    desktop.SetRegString(SettingsKey, name, value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  auto& folder = fuzz::DataFolder::Get();
  MakeLayouts(folder);
  folder.desktop.DeleteRegKey(SettingsKey);
  StoreValues(folder.desktop, std::span(data, size));

  Settings() = TSettings{};
  loadsettings();
  for (const SettingDef& def : SettingDefs()) {
    const std::u16string& value = Settings().*def.member;
    switch (def.rule) {
      case SettingRule::OneOf:
        fuzz::Check(std::find(def.allowed.begin(), def.allowed.end(), value) != def.allowed.end());
        break;
      case SettingRule::PositiveInteger:
        fuzz::Check(IsPositiveInteger(value));
        break;
      case SettingRule::ExistingFolder:
        fuzz::Check(folder.desktop.DirectoryExists(value));
        break;
      case SettingRule::AnyValue:
        break;
    }
  }

  savesettings();
  const TSettings saved = Settings();
  loadsettings();
  for (const SettingDef& def : SettingDefs()) fuzz::Check(Settings().*def.member == saved.*def.member);

  const std::u16string& layout = Settings().keyboardlayout;
  if (layout != u"Quilo" && LoadLayout(layout)) fuzz::Check(AsciiLower(layout) == u"inside");
  return 0;
}
