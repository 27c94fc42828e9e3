/*
 * Reads the dictionary's SQLite file read-only into the global WordLists, one list per WordTables
 * entry by index, and into the SuffixTable map. LoadWordDatabase checks that the file exists,
 * opens it through OpenDatabase and reads each table with ForEachRow, reporting every failure
 * through the callback. UnloadWordDatabase frees the data. The Loaded and Loading flags, shared by
 * both, make a repeated load, or a call made while one is running, return at once.
 */
#include "suggest/WordDatabase.h"

#include <sqlite3.h>

#include "platform/Os.h"
#include "text/Utf16.h"

namespace quilo {

std::array<std::vector<std::u16string>, WordTableCount> WordLists;
std::unordered_map<std::u16string, std::u16string> SuffixTable;

namespace {

bool Loaded = false;
bool Loading = false;

std::u16string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  // sqlite3_column_bytes is read after sqlite3_column_text so it gives the byte length of that
  // UTF-8 text; NULL cells become empty strings.
  return FromUtf8(std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))));
}

// Runs query and hands every row to onRow; false when the query cannot be prepared or a step fails.
template <typename RowFn>
bool ForEachRow(sqlite3* db, const std::string& query, RowFn onRow) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    // A failed prepare may leave a statement or null, and finalize accepts both.
    sqlite3_finalize(statement);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
  sqlite3_finalize(statement);
  // A loop that stopped on an error code instead of SQLITE_DONE reports failure, though rows read
  // before it stay in the list.
  return rc == SQLITE_DONE;
}

bool LoadOneDatabase(sqlite3* db, std::string_view table, std::vector<std::u16string>& list) {
  // Clearing first keeps a second read of a table from piling onto old words.
  list.clear();
  return ForEachRow(db, "select Words from " + std::string(table),
                    [&](sqlite3_stmt* row) { list.push_back(ColumnText(row, 0)); });
}

bool LoadSuffix(sqlite3* db) {
  SuffixTable.clear();
  return ForEachRow(db, "SELECT English, Bangla FROM Suffix", [](sqlite3_stmt* row) {
    // With duplicate English keys, the last row's Bangla text wins.
    SuffixTable.insert_or_assign(ColumnText(row, 0), ColumnText(row, 1));
  });
}

// SQLite opens any file lazily; reading the schema is what tells a database from a damaged file.
sqlite3* OpenDatabase(const std::u16string& file) {
  sqlite3* db = nullptr;
  const bool ok = sqlite3_open_v2(platform::Os().NativePath(file, platform::FileAccess::Read).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
                      SQLITE_OK &&
                  sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    // sqlite3_open_v2 can return a handle even when it fails, and sqlite3_close accepts null, so
    // this close covers both failure points.
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

}  // namespace

std::u16string DictionaryLoadFailureMessage(std::u16string_view dataFolder) {
  return u"Could not load dictionary!\n\nMake sure 'dictionary.dat' is present in " + std::u16string(dataFolder) +
         u" folder or\n'dictionary.dat' file is not corrupted.\n\nReinstalling Quilo may solve this problem.";
}

void LoadWordDatabase(std::u16string_view dataFolder, const DictionaryFailureFn& onFailure) {
  if (Loaded || Loading) return;
  // Set before any callback runs, so a LoadWordDatabase or UnloadWordDatabase call made from
  // onFailure returns at once.
  Loading = true;
  const std::u16string file = std::u16string(dataFolder) + u"dictionary.dat";
  const auto fail = [&] { onFailure(DictionaryLoadFailureMessage(dataFolder)); };
  if (!platform::Os().FileExists(file)) {
    fail();
    Loading = false;
    return;
  }
  sqlite3* db = OpenDatabase(file);
  if (db == nullptr) {
    // Every table would fail the same way: one message is enough.
    fail();
  } else {
    // Each failing table sends its own failure message, and the remaining tables still load.
    for (size_t i = 0; i < WordTableCount; ++i)
      if (!LoadOneDatabase(db, WordTables[i].Name, WordLists[i])) fail();
    if (!LoadSuffix(db)) fail();
    sqlite3_close(db);
  }
  // Set even after failures, so the file is not read again until UnloadWordDatabase.
  Loaded = true;
  Loading = false;
}

void UnloadWordDatabase() {
  if (!Loaded || Loading) return;
  Loading = true;
  // Swapping with empty containers releases their memory, which clear alone would keep as
  // capacity.
  for (auto& list : WordLists) std::vector<std::u16string>().swap(list);
  std::unordered_map<std::u16string, std::u16string>().swap(SuffixTable);
  Loaded = false;
  Loading = false;
}

bool WordDatabaseLoaded() { return Loaded; }

}  // namespace quilo
