#pragma once
// The correction dictionaries of the phonetic layout. The post-correction, meaning and emoji
// lists come with the program and are read once at start-up; the user's post-corrections are
// learned while typing, read when the engine is created and written back at exit.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "phonetic/clsEnglishToBangla.h"

namespace quilo {

// Orders keys as if their ASCII letters were lower case: the English spellings that
// post-corrections are keyed by match whatever their case.
struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const;
};

using TCaseInsensitiveDictionary = std::map<std::u16string, std::u16string, CaseInsensitiveLess>;
using TDictionary = std::map<std::u16string, std::u16string, std::less<>>;

// English spelling -> corrected English spelling; keys compare without regard to case.
TCaseInsensitiveDictionary& PostCorrectionList();
// English text -> the same text, output unchanged; keys compare exactly.
TDictionary& EmojiList();
// "/" + English word -> a Bangla meaning offered as an extra candidate; keys compare without regard to case.
TCaseInsensitiveDictionary& MeaningList();
// English word core -> the candidate the user chose for it; keys compare exactly.
TDictionary& UserPostCorrections();

// The transliteration's options from the live settings "dot" and "charwithdot", looking words up
// in the post-correction and emoji lists.
TTransliterationOptions TransliterationOptions();

// The plain text of each read-only list applied to its dictionary as loading does: each line is
// trimmed and split at its first blank into key and value.
void AddPostCorrectionLines(std::u16string_view text, TCaseInsensitiveDictionary& list);
void AddMeaningLines(std::u16string_view text, TCaseInsensitiveDictionary& list);
void AddEmojiLines(std::u16string_view text, TDictionary& list);

// Called once for every list that cannot be loaded, with the text the user must see; the caller
// shows it and asks the program to end.
using DataFileFailureFn = std::function<void(const std::u16string& message)>;

// Fills the three read-only lists from their files in dataFolder (the data folder's path with its
// trailing "\", as GetDataFolder gives it). A list that cannot be read is reported and the
// others are still loaded.
void LoadCorrectionDictionaries(std::u16string_view dataFolder, const DataFileFailureFn& onFailure);

// Adds the entries of the user's file in dataFolder to UserPostCorrections. A missing file adds
// nothing; a damaged one adds what could be read.
void LoadUserPostCorrections(std::u16string_view dataFolder);
// Replaces the user's file with UserPostCorrections, unless the last load found a file it could
// not read (its words would be lost). Failures leave the old file.
void SaveUserPostCorrections(std::u16string_view dataFolder);

// The user's file before packing: UTF-16 little-endian with a byte-order mark, a header line,
// then one "key value" line per entry, each line ending in CR LF.
std::vector<uint8_t> UserPostCorrectionsText(const TDictionary& entries);
// Adds the entries of that text (a byte-order mark selects the encoding; the first line is the header).
void AddUserPostCorrectionLines(std::span<const uint8_t> content, TDictionary& entries);

}  // namespace quilo
