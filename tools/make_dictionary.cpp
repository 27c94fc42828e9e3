// Builds "dictionary.dat" (SQLite) from a hunspell word list and our suffix list.
// Usage: quilo-make-dictionary WORDS.dic SUFFIXES.tsv OUT.dat
// Words go, in file order, into the table of their initial; words with any other initial are
// reported on stderr and skipped. The suffix list has one "english<TAB>bangla" row a line;
// empty lines and lines starting with "#" are ignored.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "text/Utf16.h"
#include "suggest/WordDatabase.h"

namespace {

using quilo::FromUtf8;
using quilo::WordTables;

// Db owns the connection. In main each Statement is declared after db inside the block, so it is
// finalized before the connection closes on every return path.
struct Db {
  sqlite3* handle = nullptr;
  ~Db() { sqlite3_close(handle); }
  // Runs one or more semicolon-separated statements and prints SQLite's message, or "error" when
  // none was given.
  bool Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
    std::fprintf(stderr, "sqlite: %s\n", error ? error : "error");
    sqlite3_free(error);
    return false;
  }
};

struct Statement {
  sqlite3_stmt* handle = nullptr;
  ~Statement() { sqlite3_finalize(handle); }
  // Reset lets one prepared statement serve every row. The values bind to ?1..?n in order, and
  // SQLITE_TRANSIENT makes SQLite copy each text.
  bool Insert(const std::vector<std::string>& values) {
    sqlite3_reset(handle);
    for (size_t i = 0; i < values.size(); ++i)
      sqlite3_bind_text(handle, static_cast<int>(i + 1), values[i].data(), static_cast<int>(values[i].size()),
                        SQLITE_TRANSIENT);
    return sqlite3_step(handle) == SQLITE_DONE;
  }
};

// Lines are read in binary mode, so a file with CRLF endings leaves one '\r' to drop here.
std::string StripCr(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool ReadWords(const char* path, std::vector<std::vector<std::string>>& tables) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path);
    return false;
  }
  std::string line;
  // The first line of the word list is its count, and it is discarded unchecked.
  std::getline(in, line);  // the word count
  size_t skipped = 0;
  while (std::getline(in, line)) {
    // The flags after '/' are cut first; for example, "কলম/AB\r" gives "কলম". A line with no '/'
    // is kept whole.
    const std::string word = StripCr(line.substr(0, line.find('/')));
    if (word.empty()) continue;
    // The table is chosen by the word's first UTF-16 unit; a negative result means no table takes
    // it.
    const int table = quilo::WordTableOfInitial(FromUtf8(word).front());
    if (table < 0) {
      std::fprintf(stderr, "skipped (no table for its initial): %s\n", word.c_str());
      ++skipped;
      continue;
    }
    tables[static_cast<size_t>(table)].push_back(word);
  }
  if (skipped > 0) std::fprintf(stderr, "%zu words skipped\n", skipped);
  return true;
}

bool ReadSuffixes(const char* path, std::vector<std::vector<std::string>>& rows) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path);
    return false;
  }
  std::string line;
  // number counts every line, including skipped ones, so messages point at the real line of the
  // file.
  for (int number = 1; std::getline(in, line); ++number) {
    line = StripCr(line);
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    // One tab is required, with text on both sides. "er\tের" passes, while "er\t", "\tের" and
    // "a\tb\tc" stop the whole build.
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size() || line.find('\t', tab + 1) != std::string::npos) {
      std::fprintf(stderr, "%s:%d: expected english<TAB>bangla\n", path, number);
      return false;
    }
    rows.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s WORDS.dic SUFFIXES.tsv OUT.dat\n", argv[0]);
    return 2;
  }
  // These are indexed like WordTables, so index t below lands in the table named WordTables[t].
  std::vector<std::vector<std::string>> tables(WordTables.size());
  std::vector<std::vector<std::string>> suffixes;
  if (!ReadWords(argv[1], tables) || !ReadSuffixes(argv[2], suffixes)) return 1;

  // Build beside the target and rename, so an interrupted build never leaves half a dictionary.
  const std::filesystem::path out = argv[3];
  const std::filesystem::path temp = out.string() + ".tmp";
  // A leftover file from an interrupted run is removed; otherwise sqlite3_open would reopen it and
  // CREATE TABLE would fail.
  std::filesystem::remove(temp);
  {
    Db db;
    if (sqlite3_open(temp.string().c_str(), &db.handle) != SQLITE_OK) {
      std::fprintf(stderr, "cannot create %s\n", temp.string().c_str());
      return 1;
    }
    // All inserts go into one transaction. Journal and sync are off because the file only replaces
    // the target after COMMIT.
    if (!db.Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN")) return 1;
    for (size_t t = 0; t < WordTables.size(); ++t) {
      const std::string name(WordTables[t].Name);
      // Table names cannot be bound as parameters, so the name from WordTables is put into the SQL
      // text.
      if (!db.Exec("CREATE TABLE " + name + " (Words TEXT)")) return 1;
      Statement insert;
      sqlite3_prepare_v2(db.handle, ("INSERT INTO " + name + " (Words) VALUES (?)").c_str(), -1, &insert.handle, nullptr);
      for (const auto& word : tables[t])
        if (!insert.Insert({word})) return 1;
    }
    if (!db.Exec("CREATE TABLE Suffix (English TEXT, Bangla TEXT)")) return 1;
    Statement insert;
    sqlite3_prepare_v2(db.handle, "INSERT INTO Suffix (English, Bangla) VALUES (?, ?)", -1, &insert.handle, nullptr);
    for (const auto& row : suffixes)
      if (!insert.Insert(row)) return 1;
    // Any earlier return leaves the transaction uncommitted and the target untouched.
    if (!db.Exec("COMMIT")) return 1;
  }
  // The block has ended, so the connection is closed before the file is renamed.
  std::filesystem::rename(temp, out);
  return 0;
}
