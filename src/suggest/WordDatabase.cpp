#include "suggest/WordDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>

#include "platform/Os.h"
#include "text/Utf16.h"

namespace quilo {

std::array<std::vector<std::u16string>, WordTableCount> WordLists;
std::unordered_map<std::u16string, std::u16string> SuffixTable;

namespace {

bool Loaded = false;
bool Loading = false;

// What one load may cost. The shipped dictionary (110,810 rows, 2.5 MB of text, about 170,000
// steps) needs a small part of each; a hostile file (huge generated values, millions of rows) is
// refused once it has used one up, so memory and time stay bounded.
constexpr int kMaxWordBytes = 1 << 16;              // one text value
constexpr std::size_t kMaxLoadBytes = 32u << 20;    // all text read
constexpr std::size_t kMaxLoadRows = 2'000'000;     // all rows read
constexpr long long kMaxLoadSteps = 50'000'000;     // virtual-machine steps of all queries
constexpr int kStepsPerCheck = 10'000;

struct LoadBudget {
  long long steps = 0;
  std::size_t bytes = 0;
  std::size_t rows = 0;
  bool Exhausted() const { return steps > kMaxLoadSteps || bytes > kMaxLoadBytes || rows > kMaxLoadRows; }
};

std::u16string ColumnText(sqlite3_stmt* statement, int column, LoadBudget& budget) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
  budget.bytes += size;
  if (text == nullptr) return {};
  return FromUtf8(std::string_view(text, size));
}

// Runs query and hands every row to onRow; false when the query cannot be prepared, a step fails
// or the load has used up its budget.
template <typename RowFn>
bool ForEachRow(sqlite3* db, const std::string& query, LoadBudget& budget, RowFn onRow) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return false;
  }
  int rc;
  while (!budget.Exhausted() && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    ++budget.rows;
    onRow(statement);
  }
  sqlite3_finalize(statement);
  return !budget.Exhausted() && rc == SQLITE_DONE;
}

// Names compared as SQLite compares them: ASCII letters without regard to case.
struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const { return sqlite3_stricmp(a.c_str(), b.c_str()) < 0; }
};

// The real tables of the file with their columns. A view (whose query could run forever) and a
// virtual table are no tables to read words from.
using TSchema = std::map<std::string, std::set<std::string, NoCaseLess>, NoCaseLess>;

bool ReadSchema(sqlite3* db, LoadBudget& budget, TSchema& schema) {
  return ForEachRow(db,
                    "SELECT m.name, c.name FROM sqlite_master AS m, pragma_table_xinfo(m.name) AS c "
                    "WHERE m.type = 'table' AND m.sql NOT LIKE 'CREATE VIRTUAL%'",
                    budget, [&](sqlite3_stmt* row) {
                      const auto* table = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
                      const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                      if (table != nullptr && column != nullptr) schema[table].insert(column);
                    });
}

bool HasTable(const TSchema& schema, std::string_view table, std::initializer_list<const char*> columns) {
  const auto found = schema.find(std::string(table));
  if (found == schema.end()) return false;
  for (const char* column : columns)
    if (!found->second.contains(column)) return false;
  return true;
}

bool LoadOneDatabase(sqlite3* db, const TSchema& schema, std::string_view table, std::vector<std::u16string>& list,
                     LoadBudget& budget) {
  list.clear();
  return HasTable(schema, table, {"Words"}) &&
         ForEachRow(db, "select Words from " + std::string(table), budget,
                    [&](sqlite3_stmt* row) { list.push_back(ColumnText(row, 0, budget)); });
}

bool LoadSuffix(sqlite3* db, const TSchema& schema, LoadBudget& budget) {
  SuffixTable.clear();
  return HasTable(schema, "Suffix", {"English", "Bangla"}) &&
         ForEachRow(db, "SELECT English, Bangla FROM Suffix", budget, [&](sqlite3_stmt* row) {
           SuffixTable.insert_or_assign(ColumnText(row, 0, budget), ColumnText(row, 1, budget));
         });
}

// The file as an SQLite URI that opens it immutable: nothing is ever written beside it (no
// journal or shared-memory files, also for a database in WAL mode) and no lock is taken.
std::string ImmutableUri(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  std::string uri = "file:";
  if (path.size() >= 2 && path[1] == ':') uri += "///";  // a drive letter: file:///C:/...
  else if (path.starts_with("/")) uri += "//";
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : path) {
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || std::string_view("-._~/:").find(c) != std::string_view::npos) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[b >> 4];
      uri += kHex[b & 0xF];
    }
  }
  return uri + "?immutable=1";
}

int CountSteps(void* budget) {
  auto& b = *static_cast<LoadBudget*>(budget);
  b.steps += kStepsPerCheck;
  return b.Exhausted() ? 1 : 0;  // non-zero interrupts the query
}

// SQLite opens any file lazily; reading the schema is what tells a database from a damaged file.
sqlite3* OpenDatabase(const std::u16string& file, LoadBudget& budget) {
  sqlite3* db = nullptr;
  const std::string uri = ImmutableUri(platform::Os().NativePath(file, platform::FileAccess::Read));
  bool ok = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kMaxWordBytes);
    sqlite3_progress_handler(db, kStepsPerCheck, CountSteps, &budget);
    ok = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  if (!ok) {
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
  Loading = true;
  const std::u16string file = std::u16string(dataFolder) + u"dictionary.dat";
  const std::u16string message = DictionaryLoadFailureMessage(dataFolder);
  const auto fail = [&] { onFailure(message); };
  if (!platform::Os().FileExists(file)) {
    fail();
    Loading = false;
    return;
  }
  LoadBudget budget;
  TSchema schema;
  sqlite3* db = OpenDatabase(file, budget);
  if (db == nullptr || !ReadSchema(db, budget, schema)) {
    // Every table would fail the same way: one message is enough.
    fail();
  } else {
    // A load that has used up its budget stops with one message: every later table would fail too.
    for (size_t i = 0; i < WordTableCount && !budget.Exhausted(); ++i)
      if (!LoadOneDatabase(db, schema, WordTables[i].Name, WordLists[i], budget)) fail();
    if (!budget.Exhausted() && !LoadSuffix(db, schema, budget)) fail();
  }
  sqlite3_close(db);
  Loaded = true;
  Loading = false;
}

void UnloadWordDatabase() {
  if (!Loaded || Loading) return;
  Loading = true;
  for (auto& list : WordLists) std::vector<std::u16string>().swap(list);
  std::unordered_map<std::u16string, std::u16string>().swap(SuffixTable);
  Loaded = false;
  Loading = false;
}

bool WordDatabaseLoaded() { return Loaded; }

}  // namespace quilo
