/*
 * Holds a UTF-16 text and a caret offset, and alongside them the caret's line number and the
 * offset where that line starts. Edits and arrow moves adjust line_ and lineStart_ step by step
 * whenever the caret crosses an LF. SetText and SetCaret can put the caret anywhere, so they
 * recount both through Locate.
 */
#include "platform/sim/EditField.h"

#include <algorithm>

namespace quilo::sim {
namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

void EditField::SetText(std::u16string text) {
  text_ = std::move(text);
  caret_ = text_.size();
  Locate();
}

void EditField::SetCaret(std::size_t caret) {
  caret_ = std::min(caret, text_.size());
  // A caret between CR and LF, or between the halves of a surrogate pair, steps back one unit. For
  // "a\r\nb", a request for 2 becomes 1.
  if (caret_ > 0 && caret_ < text_.size() &&
      ((text_[caret_ - 1] == u'\r' && text_[caret_] == u'\n') || (IsHigh(text_[caret_ - 1]) && IsLow(text_[caret_]))))
    --caret_;
  Locate();
}

void EditField::Insert(std::u16string_view units) {
  text_.insert(caret_, units);
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i] == u'\n') ++line_, lineStart_ = caret_ + i + 1;
  caret_ += units.size();
}

void EditField::Backspace() {
  if (caret_ == 0) return;
  const std::size_t n = CharacterBefore(caret_);
  caret_ -= n;
  // Only a removed LF joins two lines, so the line start is searched for again only in that case.
  const bool joinsLines = text_[caret_ + n - 1] == u'\n';
  text_.erase(caret_, n);
  if (joinsLines) --line_, lineStart_ = LineStartOf(caret_);
}

void EditField::Delete() {
  // Deleting after the caret leaves the caret's line and column as they were.
  if (caret_ < text_.size()) text_.erase(caret_, CharacterAfter(caret_));
}

void EditField::Left() {
  if (caret_ == 0) return;
  const std::size_t n = CharacterBefore(caret_);
  caret_ -= n;
  if (text_[caret_ + n - 1] == u'\n') --line_, lineStart_ = LineStartOf(caret_);
}

void EditField::Right() {
  if (caret_ == text_.size()) return;
  const std::size_t n = CharacterAfter(caret_);
  caret_ += n;
  if (text_[caret_ - 1] == u'\n') ++line_, lineStart_ = caret_;
}

void EditField::Home() { caret_ = lineStart_; }

void EditField::End() {
  // Stops before the CR of a CR LF pair, or at a lone CR or LF.
  const std::size_t end = text_.find_first_of(u"\r\n", caret_);
  caret_ = end == std::u16string::npos ? text_.size() : end;
}

std::size_t EditField::CharacterBefore(std::size_t at) const {
  if (at >= 2 && ((text_[at - 2] == u'\r' && text_[at - 1] == u'\n') || (IsHigh(text_[at - 2]) && IsLow(text_[at - 1]))))
    return 2;
  return 1;
}

std::size_t EditField::CharacterAfter(std::size_t at) const {
  if (at + 1 < text_.size() && ((text_[at] == u'\r' && text_[at + 1] == u'\n') || (IsHigh(text_[at]) && IsLow(text_[at + 1]))))
    return 2;
  return 1;
}

void EditField::Locate() {
  line_ = static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(caret_), u'\n'));
  lineStart_ = LineStartOf(caret_);
}

std::size_t EditField::LineStartOf(std::size_t at) const {
  // An LF at `at - 1` makes `at` itself a line start. An LF at `at` lies after it and is not
  // found.
  const std::size_t newline = at == 0 ? std::u16string::npos : text_.rfind(u'\n', at - 1);
  return newline == std::u16string::npos ? 0 : newline + 1;
}

}  // namespace quilo::sim
