#pragma once
// The dictionary behind the phonetic search and the word completion: 47 word lists, one per
// Bangla initial, and the suffix table. Read once from "dictionary.dat" (SQLite) at start-up
// and kept in memory until exit; the file is never written.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quilo {

struct WordTableInfo {
  std::string_view Name;  // SQLite table name, matched as written
  char16_t Initial;       // the Bangla letter every word of the table begins with
};

// The word tables in load order; WordLists uses the same indices.
inline constexpr std::array<WordTableInfo, 47> WordTables{{
    {"A", u'\u0985'},   {"AA", u'\u0986'},  {"I", u'\u0987'},         {"II", u'\u0988'},
    {"U", u'\u0989'},   {"UU", u'\u098A'},  {"RRI", u'\u098B'},       {"E", u'\u098F'},
    {"OI", u'\u0990'},  {"O", u'\u0993'},   {"OU", u'\u0994'},        {"B", u'\u09AC'},
    {"BH", u'\u09AD'},  {"C", u'\u099A'},   {"CH", u'\u099B'},        {"D", u'\u09A6'},
    {"Dd", u'\u09A1'},  {"Dh", u'\u09A7'},  {"Ddh", u'\u09A2'},       {"G", u'\u0997'},
    {"Gh", u'\u0998'},  {"H", u'\u09B9'},   {"J", u'\u099C'},         {"Jh", u'\u099D'},
    {"K", u'\u0995'},   {"Kh", u'\u0996'},  {"L", u'\u09B2'},         {"M", u'\u09AE'},
    {"N", u'\u09A8'},   {"NN", u'\u09A3'},  {"NGA", u'\u0999'},       {"NYA", u'\u099E'},
    {"P", u'\u09AA'},   {"Ph", u'\u09AB'},  {"R", u'\u09B0'},         {"Rr", u'\u09DC'},
    {"Rrh", u'\u09DD'}, {"S", u'\u09B8'},   {"Sh", u'\u09B6'},        {"Ss", u'\u09B7'},
    {"T", u'\u09A4'},   {"TT", u'\u099F'},  {"TH", u'\u09A5'},        {"TTH", u'\u09A0'},
    {"Y", u'\u09DF'},   {"Z", u'\u09AF'},   {"Khandatta", u'\u09CE'},
}};
inline constexpr std::size_t WordTableCount = WordTables.size();

// Index into WordTables of the table with exactly this name, or -1.
constexpr int WordTableIndex(std::string_view name) {
  for (std::size_t i = 0; i < WordTableCount; ++i)
    if (WordTables[i].Name == name) return static_cast<int>(i);
  return -1;
}
// Index into WordTables of the table whose words begin with initial, or -1.
constexpr int WordTableOfInitial(char16_t initial) {
  for (std::size_t i = 0; i < WordTableCount; ++i)
    if (WordTables[i].Initial == initial) return static_cast<int>(i);
  return -1;
}

// The words of each table in the order the database returned them; duplicates kept.
extern std::array<std::vector<std::u16string>, WordTableCount> WordLists;
// English spelling of a suffix (lower case) -> Bangla suffix; exact keys.
extern std::unordered_map<std::u16string, std::u16string> SuffixTable;

// Called once for every load failure with the text the user must see; the caller shows it
// and asks the program to end.
using DictionaryFailureFn = std::function<void(const std::u16string& message)>;

// The message for a dictionary that is missing or cannot be read from dataFolder.
std::u16string DictionaryLoadFailureMessage(std::u16string_view dataFolder);

// Fills WordLists and SuffixTable from "dictionary.dat" in dataFolder (the data folder's path
// with its trailing "\", as GetDataFolder gives it; files are reached through the platform).
// Does nothing when the lists are already loaded. A table that cannot be read is reported and
// the others still load.
void LoadWordDatabase(std::u16string_view dataFolder, const DictionaryFailureFn& onFailure);
// Empties the lists so that a later LoadWordDatabase reads the file again.
void UnloadWordDatabase();
bool WordDatabaseLoaded();

}  // namespace quilo
