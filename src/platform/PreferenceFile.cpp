#include "platform/PreferenceFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Strings.h"

namespace vx {

class PreferenceFile::Statement {
 public:
  Statement(PreferenceFile& file, const char* sql) : file_(file) {
    file_.Check(sqlite3_prepare_v2(file_.db_.get(), sql, -1, &statement_, nullptr));
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  /// Moves to the next row, if there is one.
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) file_.Check(result);
    return result == SQLITE_ROW;
  }

  template <class... Parameters>
  void Run(const Parameters&... parameters) {
    int index = 0;
    (file_.Check(Bind(++index, parameters)), ...);
    Step();
    sqlite3_reset(statement_);
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
  }

  PreferenceStore::Value Value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER: return sqlite3_column_int(statement_, column);
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
      case SQLITE_NULL: return NAN;  // which SQLite stores as null
      default: return Text(column);
    }
  }

 private:
  int Bind(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
  int Bind(int index, float value) { return sqlite3_bind_double(statement_, index, value); }
  int Bind(int index, const std::string& value) {
    return sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  PreferenceFile& file_;
  sqlite3_stmt* statement_ = nullptr;
};

PreferenceFile::PreferenceFile(const std::string& path, Access access) : db_(nullptr, sqlite3_close) {
  const bool readOnly = access == Access::ReadOnly;
  // Unless it is told that the file is immutable, SQLite makes files beside it even to read.
  const std::string uri = "file:" + strings::PercentEncoded(path) + (readOnly ? "?immutable=1" : "");
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* db = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &db, flags | SQLITE_OPEN_URI, nullptr);
  db_.reset(db);
  Check(result);
  if (readOnly) return;
  // A commit only appends to the log and does not wait for the disk. A power cut may lose the last ones, but only
  // whole.
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PreferenceStore::Values PreferenceFile::ReadAll() {
  Statement check(*this, "PRAGMA quick_check(1)");
  if (!check.Step() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);

  PreferenceStore::Values values;
  for (Statement rows(*this, "SELECT key, value FROM preferences"); rows.Step();) values[rows.Text(0)] = rows.Value(1);
  return values;
}

void PreferenceFile::Write(const PreferenceStore::Keys& keys, const PreferenceStore::Values& values) {
  Execute("BEGIN IMMEDIATE");
  try {
    Statement put(*this, "REPLACE INTO preferences (key, value) VALUES (?, ?)");
    Statement erase(*this, "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : keys) {
      if (const auto found = values.find(key); found != values.end()) {
        std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
      } else {
        erase.Run(key);
      }
    }
    Execute("COMMIT");
  } catch (const Error&) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);  // fails when SQLite has already rolled back
    throw;
  }
}

std::string PreferenceFile::SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; files::Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
  for (const char* ending : {"", "-wal", "-shm"}) {
    std::error_code error;
    if (files::Exists(path + ending)) std::filesystem::rename(path + ending, aside + ending, error);
    if (error) throw Error("it is damaged and cannot be moved: " + error.message(), false);
  }
  return aside;
}

void PreferenceFile::Execute(const char* sql) { Check(sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr)); }

void PreferenceFile::Check(int result) {
  if (result == SQLITE_OK) return;
  // The statements are fixed, so a plain error means that the file does not hold our table.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  // Closing would fold the log into the file; a damaged store is kept as it was found.
  if (isDamage) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw Error(sqlite3_errstr(result), isDamage);
}

}  // namespace vx
