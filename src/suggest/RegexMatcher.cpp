/*
 * Wraps one PCRE2 expression compiled for UTF-16 subjects, with match data sized from that
 * expression, and answers three questions: does a subject match, does a subject known to be valid
 * match (fast path), and could any text starting with a prefix match. The constructor compiles the
 * pattern and optionally JIT-compiles it. The flags jitCompiled_ and jitPrefixes_ record which JIT
 * modes succeeded, and each match method picks pcre2_jit_match or the interpreter from them. All
 * match methods reuse the single matchData_. Release frees everything and clears the flags for
 * both the destructor and move assignment.
 */
#include "suggest/RegexMatcher.h"

#include <utility>

namespace quilo {

RegexMatcher::RegexMatcher(std::u16string_view pattern, bool jit, bool prefixes) {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  // The length is passed explicitly, so the view need not be terminated; errorOffset is counted in
  // code units of the pattern.
  code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF,
                        &errorCode, &errorOffset, nullptr);
  if (code_ == nullptr) {
    // The message buffer holds 16-bit code units; the messages themselves are ASCII.
    PCRE2_UCHAR message[256];
    // A negative length (unknown error code) leaves the copy loop unrun, so only the offset text
    // remains.
    const int length = pcre2_get_error_message(errorCode, message, std::size(message));
    for (int i = 0; i < length; ++i) error_.push_back(static_cast<char>(message[i]));
    error_ += " at offset " + std::to_string(errorOffset);
    return;
  }
  // A failed JIT compile is not an error: pcre2_match then interprets.
  if (jit) {
    // pcre2_jit_compile returns 0 on success. Partial-hard JIT is attempted only on top of a
    // complete one, because jitPrefixes_ alone decides whether CouldMatchAfter calls
    // pcre2_jit_match.
    jitCompiled_ = pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) == 0;
    jitPrefixes_ = jitCompiled_ && prefixes && pcre2_jit_compile(code_, PCRE2_JIT_PARTIAL_HARD) == 0;
  }
  // If this allocation fails, matchData_ stays null and every match method returns false.
  matchData_ = pcre2_match_data_create_from_pattern(code_, nullptr);
}

RegexMatcher::~RegexMatcher() { Release(); }

// other is left with null pointers and cleared flags, so its destructor frees nothing.
RegexMatcher::RegexMatcher(RegexMatcher&& other) noexcept
    : code_(std::exchange(other.code_, nullptr)),
      matchData_(std::exchange(other.matchData_, nullptr)),
      jitCompiled_(std::exchange(other.jitCompiled_, false)),
      jitPrefixes_(std::exchange(other.jitPrefixes_, false)),
      error_(std::move(other.error_)) {}

RegexMatcher& RegexMatcher::operator=(RegexMatcher&& other) noexcept {
  // Without this check a self-move would free the expression before taking it from itself.
  if (this != &other) {
    Release();
    code_ = std::exchange(other.code_, nullptr);
    matchData_ = std::exchange(other.matchData_, nullptr);
    jitCompiled_ = std::exchange(other.jitCompiled_, false);
    jitPrefixes_ = std::exchange(other.jitPrefixes_, false);
    error_ = std::move(other.error_);
  }
  return *this;
}

void RegexMatcher::Release() {
  // Both PCRE2 free functions accept null, so Release also works after a failed compile or a move.
  pcre2_match_data_free(matchData_);
  pcre2_code_free(code_);
  matchData_ = nullptr;
  code_ = nullptr;
  jitCompiled_ = false;
  jitPrefixes_ = false;
}

bool RegexMatcher::Matches(std::u16string_view subject, bool allowEmpty) const {
  // Also covers a failed compile, where matchData_ was never created.
  if (code_ == nullptr || matchData_ == nullptr) return false;
  const uint32_t options = allowEmpty ? 0 : PCRE2_NOTEMPTY;
  // An empty view may hold a null pointer, which older PCRE2 releases reject.
  static const char16_t kEmpty[] = u"";
  const char16_t* text = subject.empty() ? kEmpty : subject.data();
  // Any negative result (no match, invalid UTF-16, a hit limit) becomes false; 0 or more means a
  // match.
  return pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text), subject.size(), 0, options,
                     matchData_, nullptr) >= 0;
}

bool RegexMatcher::MatchesValidText(std::u16string_view subject, bool allowEmpty) const {
  if (code_ == nullptr || matchData_ == nullptr) return false;
  const uint32_t options = allowEmpty ? 0 : PCRE2_NOTEMPTY;
  static const char16_t kEmpty[] = u"";
  const auto text = reinterpret_cast<PCRE2_SPTR>(subject.empty() ? kEmpty : subject.data());
  // pcre2_jit_match does no UTF check of its own, so both branches rely on the caller's guarantee
  // of valid UTF-16.
  if (jitCompiled_) return pcre2_jit_match(code_, text, subject.size(), 0, options, matchData_, nullptr) >= 0;
  return pcre2_match(code_, text, subject.size(), 0, options | PCRE2_NO_UTF_CHECK, matchData_, nullptr) >= 0;
}

bool RegexMatcher::CouldMatchAfter(std::u16string_view prefix) const {
  if (code_ == nullptr || matchData_ == nullptr) return false;
  static const char16_t kEmpty[] = u"";
  const auto text = reinterpret_cast<PCRE2_SPTR>(prefix.empty() ? kEmpty : prefix.data());
  const int result =
      jitPrefixes_ ? pcre2_jit_match(code_, text, prefix.size(), 0, PCRE2_PARTIAL_HARD, matchData_, nullptr)
                   : pcre2_match(code_, text, prefix.size(), 0, PCRE2_PARTIAL_HARD | PCRE2_NO_UTF_CHECK, matchData_,
                                 nullptr);
  // A full match or PCRE2_ERROR_PARTIAL gives true, and so does any other error, so false comes
  // only from a definite no-match. Example: for ^ab$ the prefix "a" is a partial match (true),
  // while "b" is no match (false).
  return result != PCRE2_ERROR_NOMATCH;
}

}  // namespace quilo
