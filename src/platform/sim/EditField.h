#pragma once
// The text and caret of a Notepad-like edit control. As in the real control, a line break is
// CR LF, and Backspace, Delete and the arrows treat it, like a surrogate pair, as one character.
// The caret's line and column are kept as the text changes, so finding the caret costs no
// rescan of the text, however long a run of typing grows it.
#include <cstddef>
#include <string>
#include <string_view>

namespace quilo::sim {

class EditField {
 public:
  const std::u16string& Text() const { return text_; }
  std::size_t Caret() const { return caret_; }
  // Line breaks before the caret, and UTF-16 units from the start of its line to it.
  std::size_t CaretLine() const { return line_; }
  std::size_t CaretColumn() const { return caret_ - lineStart_; }

  // Replaces the text; the caret goes to its end.
  void SetText(std::u16string text);
  // Puts the caret before unit `caret` (at most the end); a place inside a CR LF or a surrogate
  // pair moves to the pair's start, as a click there does.
  void SetCaret(std::size_t caret);

  // Types units at the caret.
  void Insert(std::u16string_view units);
  void Backspace();
  void Delete();
  void Left();
  void Right();
  void Home();
  void End();

 private:
  // The length of the character that ends, or begins, at `at`: 2 for CR LF and a surrogate pair.
  std::size_t CharacterBefore(std::size_t at) const;
  std::size_t CharacterAfter(std::size_t at) const;
  // Finds the caret's line from the text (after a change that cannot be followed step by step).
  void Locate();
  // The start of the line that holds `at`.
  std::size_t LineStartOf(std::size_t at) const;

  std::u16string text_;
  std::size_t caret_ = 0;
  std::size_t line_ = 0;
  std::size_t lineStart_ = 0;
};

}  // namespace quilo::sim
