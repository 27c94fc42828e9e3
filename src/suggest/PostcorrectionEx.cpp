/*
 * Fills the process-wide correction dictionaries from packed data files and writes the user's
 * learned corrections back. ReadDataFile reads and unpacks each file; its content is decoded to
 * text and split into trimmed lines, and each line becomes a key and a value at its first blank.
 * Each LoadCorrectionDictionaries rebuilds the read-only lists from scratch. The user's list is
 * added to on load and saved as UTF-16 little-endian. A failed read of an existing user file sets
 * UserFileUnreadable, which blocks the next save.
 */
#include "suggest/PostcorrectionEx.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>

#include "platform/Os.h"
#include "storage/ContainerKinds.h"
#include "storage/Encp.h"
#include "storage/reg_rw.h"
#include "text/TextCase.h"
#include "text/Trim.h"
#include "text/Utf16.h"

namespace quilo {
namespace {

// Lines end in LF, CR LF or CR; a final line break does not start another line.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  // Example: "a\r\nb\rc\n" gives a, b and c; "a\n\nb" keeps the empty middle line; an empty text
  // gives no lines.
  std::vector<std::u16string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\n' && text[i] != u'\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::u16string_view> TrimmedLines(std::u16string_view text) {
  auto lines = SplitLines(text);
  for (auto& line : lines) line = Trim(line);
  return lines;
}

// Key before the first blank, value after it; a line without a blank is all value.
template <typename Dictionary>
void AddEntry(std::u16string_view line, Dictionary& dictionary) {
  // Example: "kmn kemon" maps kmn to kemon, while "kmn  kemon" keeps a leading blank in the value.
  // A line without a blank, an empty line included, sets the empty key, and the last such line
  // wins.
  const size_t blank = line.find(u' ');
  if (blank == std::u16string_view::npos)
    dictionary.insert_or_assign(std::u16string(), std::u16string(line));
  else
    dictionary.insert_or_assign(std::u16string(line.substr(0, blank)), std::u16string(line.substr(blank + 1)));
}

// The lines in ascending order, each group of lines that compare equal applied once.
template <typename Less, typename Dictionary>
void AddSortedUniqueLines(std::u16string_view text, Less less, Dictionary& dictionary) {
  auto lines = TrimmedLines(text);
  // A stable sort plus unique keeps, from each group that compares equal, the first line in file
  // order. Lines that differ only in value are both applied, and the later one in sort order wins:
  // with the case-insensitive order, "ami a" then "Ami b" leave the key ami with the value b.
  std::stable_sort(lines.begin(), lines.end(), less);
  const auto same = [&](std::u16string_view a, std::u16string_view b) { return !less(a, b) && !less(b, a); };
  lines.erase(std::unique(lines.begin(), lines.end(), same), lines.end());
  for (const auto line : lines) AddEntry(line, dictionary);
}

std::u16string TextOfUtf8(std::span<const uint8_t> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return FromUtf8(text);
}

// A byte-order mark selects the encoding; without one the text is UTF-16 little-endian.
std::u16string TextOfUserFile(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) return TextOfUtf8(bytes);
  bool bigEndian = false;
  if (bytes.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
    bigEndian = bytes[0] == 0xFE;
    bytes = bytes.subspan(2);
  }
  std::u16string text;
  text.reserve(bytes.size() / 2);
  // A trailing odd byte is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const uint8_t first = bytes[i], second = bytes[i + 1];
    text.push_back(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first));
  }
  return text;
}

// The unpacked content of a data file; nothing when it is missing, unreadable, of another kind or
// damaged. Never asks the program to end: the callers decide what a bad file means.
std::optional<std::vector<uint8_t>> ReadDataFile(const std::u16string& file, TContainerKind kind) {
  const auto bytes = platform::Os().ReadFile(file);
  if (!bytes) return std::nullopt;
  const TContainerFormat format = ContainerFormat(kind);
  // The tag and key come from the container format registered for this kind.
  return UnpackContainer(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()),
                         ContainerTag(format.tag), format.key);
}

// Set when the user's file exists but could not be read: it must not be overwritten.
bool UserFileUnreadable = false;

constexpr std::u16string_view Reinstall = u"\n\nReinstalling Quilo may solve this problem.";

struct ReadOnlyList {
  std::u16string_view fileName;
  TContainerKind kind;
  std::u16string (*message)(std::u16string_view folder);
  void (*load)(std::u16string_view text);
};

// One row per shipped list: its file name, its container kind, the failure text built from the
// folder, and the loader applied to its decoded text.
const ReadOnlyList ReadOnlyLists[] = {
    {u"postcorrections.dat", TContainerKind::PostCorrections,
     [](std::u16string_view folder) {
       return u"Could not load post corrections!\n\nMake sure 'postcorrrections.dat' file is present in " +
              std::u16string(folder) + u" folder or 'postcorrections.dat' file is not corrupted." +
              std::u16string(Reinstall);
     },
     [](std::u16string_view text) { AddPostCorrectionLines(text, PostCorrectionList()); }},
    {u"postmeanings.dat", TContainerKind::Meanings,
     [](std::u16string_view folder) {
       return u"Could not load post meanings!\n\nMake sure 'postmeannings.dat' file is present in " +
              std::u16string(folder) + u" folder or postmeannings.dat' file is not corrupted." +
              std::u16string(Reinstall);
     },
     [](std::u16string_view text) { AddMeaningLines(text, MeaningList()); }},
    {u"emoji.dat", TContainerKind::Emoji,
     [](std::u16string_view folder) {
       return u"Could not load post corrections!\n\nMake sure 'emoji.dat' file is present in " + std::u16string(folder) +
              u" folder or 'emoji.dat' file is not corrupted." + std::u16string(Reinstall);
     },
     [](std::u16string_view text) { AddEmojiLines(text, EmojiList()); }},
};

constexpr std::u16string_view UserFileHeader = u"//PostCorrections after typing";
constexpr std::u16string_view UserFileName = u"harborLanternGlow.dat";

}  // namespace

bool CaseInsensitiveLess::operator()(std::u16string_view a, std::u16string_view b) const {
  // Only ASCII letters fold, so "Kmn" and "kmn" are equivalent keys, while other characters
  // compare by code unit.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return AsciiLower(x) < AsciiLower(y); });
}

TCaseInsensitiveDictionary& PostCorrectionList() {
  static TCaseInsensitiveDictionary list;
  return list;
}

TCaseInsensitiveDictionary& MeaningList() {
  static TCaseInsensitiveDictionary list;
  return list;
}

TDictionary& EmojiList() {
  static TDictionary list;
  return list;
}

TTransliterationOptions TransliterationOptions() {
  TTransliterationOptions options;
  // Only the exact text "true" turns either option on.
  options.Dot = Settings().dot == u"true";
  options.CharWithDot = Settings().charwithdot == u"true";
  options.PostCorrection = [](const std::u16string& word) -> const std::u16string* {
    const auto found = PostCorrectionList().find(word);
    // The returned pointer points into the map's node and stays valid while that entry exists.
    return found == PostCorrectionList().end() ? nullptr : &found->second;
  };
  options.Emoji = [](const std::u16string& text) -> const std::u16string* {
    const auto found = EmojiList().find(text);
    return found == EmojiList().end() ? nullptr : &found->second;
  };
  return options;
}

TDictionary& UserPostCorrections() {
  static TDictionary list;
  return list;
}

void AddPostCorrectionLines(std::u16string_view text, TCaseInsensitiveDictionary& list) {
  AddSortedUniqueLines(text, CaseInsensitiveLess{}, list);
}

void AddMeaningLines(std::u16string_view text, TCaseInsensitiveDictionary& list) {
  // Only lines that start with "/" become meaning entries.
  for (const auto line : TrimmedLines(text))
    if (line.starts_with(u'/')) AddEntry(line, list);
}

void AddEmojiLines(std::u16string_view text, TDictionary& list) { AddSortedUniqueLines(text, std::less<>{}, list); }

void LoadCorrectionDictionaries(std::u16string_view dataFolder, const DataFileFailureFn& onFailure) {
  // Clearing first makes a reload replace the lists rather than merge into them.
  PostCorrectionList().clear();
  MeaningList().clear();
  EmojiList().clear();
  for (const auto& list : ReadOnlyLists) {
    const auto content = ReadDataFile(std::u16string(dataFolder) + std::u16string(list.fileName), list.kind);
    // A list that fails stays empty, and the loop goes on to the others.
    if (content)
      list.load(TextOfUtf8(*content));
    else
      onFailure(list.message(dataFolder));
  }
}

void LoadUserPostCorrections(std::u16string_view dataFolder) {
  const std::u16string file = std::u16string(dataFolder) + std::u16string(UserFileName);
  // Reset on each load, so a later successful read allows saving again.
  UserFileUnreadable = false;
  // A missing file is not unreadable, so the next save creates it.
  if (!platform::Os().FileExists(file)) return;
  const auto content = ReadDataFile(file, TContainerKind::PostCorrections);
  if (!content) {
    UserFileUnreadable = true;
    return;
  }
  AddUserPostCorrectionLines(*content, UserPostCorrections());
}

void AddUserPostCorrectionLines(std::span<const uint8_t> content, TDictionary& entries) {
  const std::u16string text = TextOfUserFile(content);
  const auto lines = TrimmedLines(text);
  // Starts at the second line, since the first is the header whatever it holds; blank lines are
  // skipped.
  for (size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty()) AddEntry(lines[i], entries);
}

std::vector<uint8_t> UserPostCorrectionsText(const TDictionary& entries) {
  std::u16string text(UserFileHeader);
  text += u"\r\n";
  for (const auto& [key, value] : entries) text += key + u' ' + value + u"\r\n";
  // Example: the entry kmn, kemon becomes "kmn kemon" followed by CR LF. After the FF FE mark each
  // unit is written low byte first, so k is 6B 00.
  std::vector<uint8_t> bytes{0xFF, 0xFE};
  bytes.reserve(2 + text.size() * 2);
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return bytes;
}

void SaveUserPostCorrections(std::u16string_view dataFolder) {
  // A save after a failed read would replace words that were never loaded.
  if (UserFileUnreadable) return;
  const TContainerFormat format = ContainerFormat(TContainerKind::PostCorrections);
  // The bytes of this narrow native path are taken as UTF-8 to build the filesystem path.
  const std::string file = platform::Os().NativePath(std::u16string(dataFolder) + std::u16string(UserFileName),
                                                    platform::FileAccess::Write);
  try {
    // A temporary file and a rename: an interrupted save never leaves half a file.
    SaveContainerFile(std::filesystem::path(std::u8string(file.begin(), file.end())),
                      UserPostCorrectionsText(UserPostCorrections()), format.tag, format.key);
  } catch (const std::exception&) {
    // The old file stays as it was.
  }
}

}  // namespace quilo
