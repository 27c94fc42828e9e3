// The family a text is drawn in, for the fonts a machine may have: Bangla never goes to a font
// without Bangla letters, Latin text keeps the font asked for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/Utf16.h"
#include "ui/FontChoice.h"

namespace quilo::ui {
namespace {

struct Choice {
  const char* requested;
  const char* text;
  std::set<std::u16string> installed;
  const char* expected;  // "": the system's choice
};

class FontChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(FontChoice, PicksAnInstalledFamilyThatHasTheLetters) {
  const Choice& c = GetParam();
  const auto installed = [&](std::u16string_view family) { return c.installed.contains(std::u16string(family)); };
  EXPECT_EQ(ToUtf8(ChooseFontFamily(FromUtf8(c.requested), FromUtf8(c.text), installed)), c.expected)
      << c.requested << " / " << c.text;
}

const std::set<std::u16string> Windows10{u"Tahoma", u"Segoe UI", u"Nirmala UI", u"Vrinda"};
const std::set<std::u16string> Windows7{u"Tahoma", u"Vrinda"};
const std::set<std::u16string> NoBangla{u"Tahoma"};
const std::set<std::u16string> WithQuilopata{u"Tahoma", u"Nirmala UI", u"Quilopata"};

INSTANTIATE_TEST_SUITE_P(
    Machines, FontChoice,
    ::testing::Values(Choice{"Tahoma", "Quilo Phonetic", Windows10, "Tahoma"},
                      Choice{"Tahoma", "Quilo Phonetic", NoBangla, "Tahoma"},
                      // Bangla in a UI font: the Bangla fonts in order, else the system's.
                      Choice{"Tahoma", "আমি", Windows10, "Nirmala UI"},
                      Choice{"Tahoma", "ami আমি", Windows7, "Vrinda"},
                      Choice{"Tahoma", "আমি", NoBangla, ""},
                      // A layout named in Bangla on the bar's button.
                      Choice{"Tahoma", "বাংলা ফোনেটিক", Windows7, "Vrinda"},
                      // A Bangla font asked for by name: itself when installed, for any text.
                      Choice{"Vrinda", "আমি", Windows10, "Vrinda"},
                      Choice{"Nirmala UI", "abc", Windows7, "Vrinda"},
                      // Fixed-layout text: Quilopata when installed, else as any Bangla text.
                      Choice{"Quilopata", "ক্রো", WithQuilopata, "Quilopata"},
                      Choice{"Quilopata", "ক্রো", Windows10, "Nirmala UI"},
                      Choice{"Quilopata", "", Windows7, "Vrinda"},
                      Choice{"Quilopata", "ক", NoBangla, ""},
                      // The last Bangla letter and the first letter after the block.
                      Choice{"Tahoma", "\u09FB", Windows10, "Nirmala UI"},
                      Choice{"Tahoma", "\u0A05", Windows10, "Tahoma"}));

}  // namespace
}  // namespace quilo::ui
