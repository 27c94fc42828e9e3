#pragma once
// One compiled PCRE2 expression over UTF-16 text (UTF mode), owned for its lifetime.
#include <string>
#include <string_view>

#include <pcre2.h>

namespace quilo {

class RegexMatcher {
 public:
  // Compiles `pattern` exactly as given. With `jit`, also JIT-compiles when the library can;
  // matching falls back to the interpreter otherwise. `prefixes` prepares CouldMatchAfter.
  explicit RegexMatcher(std::u16string_view pattern, bool jit = true, bool prefixes = false);
  ~RegexMatcher();
  RegexMatcher(RegexMatcher&& other) noexcept;
  RegexMatcher& operator=(RegexMatcher&& other) noexcept;
  RegexMatcher(const RegexMatcher&) = delete;
  RegexMatcher& operator=(const RegexMatcher&) = delete;

  bool IsValid() const { return code_ != nullptr; }
  // Why compilation failed (UTF-8, with the offending offset); empty when valid.
  const std::string& Error() const { return error_; }

  // True when the expression matches somewhere in `subject`. An empty match counts only with
  // `allowEmpty`. An invalid expression, invalid UTF-16 in the subject or a hit match limit
  // gives false. Not re-entrant: the match data is shared by the calls.
  bool Matches(std::u16string_view subject, bool allowEmpty = false) const;
  // The same for a subject known to be valid UTF-16 (text the system decoded itself): skips the
  // validity check and, when compiled, calls the JIT code directly. For scans over many words.
  bool MatchesValidText(std::u16string_view subject, bool allowEmpty = false) const;
  // False only when no text that begins with `prefix` can match (hard partial matching); for an
  // expression anchored at the start and valid UTF-16 that does not end inside a surrogate pair.
  bool CouldMatchAfter(std::u16string_view prefix) const;

 private:
  void Release();

  pcre2_code* code_ = nullptr;
  pcre2_match_data* matchData_ = nullptr;
  bool jitCompiled_ = false;
  bool jitPrefixes_ = false;
  std::string error_;
};

}  // namespace quilo
