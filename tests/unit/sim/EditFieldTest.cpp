// The simulated edit control keeps the caret's line and column as it edits; they must always be
// what a scan of the text from its start would find.
#include "platform/sim/EditField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace quilo::sim {
namespace {

// The caret's position as a line index and a column, compared member by member by the defaulted
// operator.
struct Place {
  std::size_t line, column;
  bool operator==(const Place&) const = default;
};

Place Scanned(const EditField& field) {
  const std::u16string before = field.Text().substr(0, field.Caret());
  const std::size_t newline = before.rfind(u'\n');
  return {static_cast<std::size_t>(std::count(before.begin(), before.end(), u'\n')),
          newline == std::u16string::npos ? before.size() : before.size() - newline - 1};
}

// Each case sets the text and caret, presses one key through a member pointer, and then checks the
// text, the caret and the cached line and column.
TEST(EditField, CrLfAndSurrogatePairsAreOneCharacterForEveryKey) {
  struct Case {
    const char* what;
    std::u16string text;
    std::size_t caret;
    void (EditField::*key)();
    std::u16string after;
    std::size_t caretAfter;
  };
  // Carets are UTF-16 offsets. "a\U0001F600" has size 3: the pair fills units 1 and 2, so caret 3
  // is the end and Backspace must go back to 1.
  const Case cases[] = {
      {"Backspace after a line break", u"a\r\n", 3, &EditField::Backspace, u"a", 1},
      {"Backspace after a pair", u"a\U0001F600", 3, &EditField::Backspace, u"a", 1},
      {"Delete before a line break", u"a\r\nb", 1, &EditField::Delete, u"ab", 1},
      {"Delete before a pair", u"\U0001F600b", 0, &EditField::Delete, u"b", 0},
      {"Left over a line break", u"a\r\nb", 3, &EditField::Left, u"a\r\nb", 1},
      {"Right over a line break", u"a\r\nb", 1, &EditField::Right, u"a\r\nb", 3},
      {"Home goes to the line's start", u"ab\r\ncd", 5, &EditField::Home, u"ab\r\ncd", 4},
      {"End stops before the line break", u"ab\r\ncd", 0, &EditField::End, u"ab\r\ncd", 2},
      {"Backspace at the start does nothing", u"ab", 0, &EditField::Backspace, u"ab", 0},
      {"Delete at the end does nothing", u"ab", 2, &EditField::Delete, u"ab", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditField field;
    field.SetText(c.text);
    field.SetCaret(c.caret);
    (field.*c.key)();
    EXPECT_EQ(field.Text(), c.after);
    EXPECT_EQ(field.Caret(), c.caretAfter);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Place{field.CaretLine(), field.CaretColumn()}), Scanned(field));
  }
}

TEST(EditField, ACaretPutInsideAPairGoesToItsStart) {
  EditField field;
  field.SetText(u"a\r\nb\U0001F600");
  // The text is a(0) CR(1) LF(2) b(3) and the pair (4, 5), size 6. An offset of 2 falls between CR
  // and LF and moves to 1. An offset of 5 falls inside the pair and moves to 4. An offset of 3
  // stays, and 99 is clamped to the end, 6.
  for (const auto& [put, got] : {std::pair{2u, 1u}, {5u, 4u}, {3u, 3u}, {99u, 6u}}) {
    field.SetCaret(put);
    EXPECT_EQ(field.Caret(), got) << put;
  }
}

TEST(EditField, CaretLineAndColumnFollowLongRandomEditing) {
  // The fixed seed makes the 20000 steps repeatable, so the step number in a failure points to one
  // exact state.
  std::mt19937 rng(15);
  const std::u16string pieces[] = {u"a", u"ক", u"\r\n", u"\U0001F600", u"\t", u"\n"};
  EditField field;
  for (int step = 0; step < 20000; ++step) {
    // Three of the eight outcomes insert, so the text tends to grow. The rare SetCaret can land
    // between CR and LF or inside a pair, which exercises the snapping. The size + 1 range lets
    // the caret reach the end.
    switch (rng() % 8) {
      case 0: case 1: case 2: field.Insert(pieces[rng() % std::size(pieces)]); break;
      case 3: field.Backspace(); break;
      case 4: field.Delete(); break;
      case 5: rng() % 2 ? field.Left() : field.Right(); break;
      case 6: rng() % 2 ? field.Home() : field.End(); break;
      default: if (rng() % 50 == 0) field.SetCaret(rng() % (field.Text().size() + 1)); break;
    }
    // ASSERT stops at the first divergence, because every later step would only inherit it.
    ASSERT_EQ((Place{field.CaretLine(), field.CaretColumn()}), Scanned(field)) << "step " << step;
  }
}

}  // namespace
}  // namespace quilo::sim
