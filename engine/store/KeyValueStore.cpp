#include "engine/store/KeyValueStore.h"

#include "engine/log/Log.h"
#include "engine/platform/FileSync.h"

#include <chrono>
#include <fmt/format.h>
#include <sqlite3.h>
#include <system_error>

namespace Engine {
namespace {

constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value NOT NULL) WITHOUT ROWID;";

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message != nullptr ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

} // namespace

KeyValueStore::KeyValueStore(Log& log) : _log(log) {}

KeyValueStore::~KeyValueStore() { Close(); }

void KeyValueStore::Close() {
    Finalize();
    if (_db != nullptr) {
        sqlite3_close(_db);
        _db = nullptr;
    }
    _persistent = false;
}

bool KeyValueStore::Open(const std::filesystem::path& file) {
    Close();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (TryOpen(file, error)) {
        _file = file;
        _persistent = true;
        return true;
    }
    Close();
    // Only a damaged file is moved aside; anything else in the way is left alone.
    if (std::filesystem::is_regular_file(file, ec)) {
        MoveAside(file, error);
        if (TryOpen(file, error)) {
            _file = file;
            _persistent = true;
            return true;
        }
        Close();
    }
    _log.Error(fmt::format("Key-value store: cannot open {} ({}); progress is kept in memory only", file.string(),
                           error));
    OpenInMemory();
    return false;
}

void KeyValueStore::OpenInMemory() {
    Close();
    std::string error;
    if (!TryOpen(":memory:", error)) {
        _log.Error(fmt::format("Key-value store: cannot open an in-memory store ({})", error));
    }
    _persistent = false;
}

bool KeyValueStore::TryOpen(const std::filesystem::path& file, std::string& error) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        error = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    // quick_check reads every page, so a damaged file is caught here and not
    // halfway through a game.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(_db, "PRAGMA quick_check;", -1, &check, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    const int step = sqlite3_step(check);
    const bool healthy =
        step == SQLITE_ROW && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    if (!healthy) {
        error = step == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : sqlite3_errmsg(_db);
    }
    sqlite3_finalize(check);
    if (!healthy) {
        return false;
    }
    if (!Exec(_db, "PRAGMA journal_mode=WAL;", error) || !Exec(_db, "PRAGMA synchronous=FULL;", error) ||
        !Exec(_db, Schema, error)) {
        return false;
    }
    if (!Prepare()) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    return true;
}

bool KeyValueStore::Prepare() {
    return sqlite3_prepare_v2(_db, "SELECT kind, value FROM entries WHERE key = ?1;", -1, &_select, nullptr) ==
               SQLITE_OK &&
           sqlite3_prepare_v2(_db,
                              "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;",
                              -1, &_upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(_db, "DELETE FROM entries WHERE key = ?1;", -1, &_delete, nullptr) == SQLITE_OK;
}

void KeyValueStore::Finalize() {
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete}) {
        if (*statement != nullptr) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
    }
}

void KeyValueStore::MoveAside(const std::filesystem::path& file, const std::string& reason) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::filesystem::path aside = file;
    aside += fmt::format(".corrupt-{}", stamp);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        if (std::filesystem::exists(side, ec)) {
            std::filesystem::path sideAside = aside;
            sideAside += suffix;
            std::filesystem::rename(side, sideAside, ec);
        }
    }
    _log.Error(fmt::format("Key-value store: {} could not be read ({}); moved it to {} and started from defaults",
                           file.string(), reason, aside.string()));
}

std::optional<KeyValueStore::Stored> KeyValueStore::Read(std::string_view key) const {
    if (_select == nullptr) {
        return std::nullopt;
    }
    sqlite3_reset(_select);
    sqlite3_bind_text(_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Stored> stored;
    if (sqlite3_step(_select) == SQLITE_ROW) {
        Stored value{.Type = static_cast<Kind>(sqlite3_column_int(_select, 0)), .IntValue = 0, .FloatValue = 0.0, .Text = {}};
        switch (value.Type) {
        case Kind::Int: value.IntValue = sqlite3_column_int64(_select, 1); break;
        case Kind::Float: value.FloatValue = sqlite3_column_double(_select, 1); break;
        case Kind::String: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 1));
            value.Text = text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_select, 1)))
                                         : std::string();
            break;
        }
        }
        stored = std::move(value);
    }
    sqlite3_reset(_select);
    sqlite3_clear_bindings(_select);
    return stored;
}

void KeyValueStore::Write(std::string_view key, Kind kind, long long i, double f, std::string_view s) {
    if (_upsert == nullptr) {
        return;
    }
    sqlite3_reset(_upsert);
    sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(_upsert, 2, static_cast<int>(kind));
    switch (kind) {
    case Kind::Int: sqlite3_bind_int64(_upsert, 3, i); break;
    case Kind::Float: sqlite3_bind_double(_upsert, 3, f); break;
    case Kind::String: sqlite3_bind_text(_upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT); break;
    }
    // Autocommit: each statement is its own durable transaction.
    if (sqlite3_step(_upsert) != SQLITE_DONE) {
        _log.Error(fmt::format("Key-value store: could not save \"{}\" ({})", key, sqlite3_errmsg(_db)));
    } else if (_groupDepth == 0) {
        Platform::FilesCommitted();
    }
    sqlite3_reset(_upsert);
    sqlite3_clear_bindings(_upsert);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto stored = Read(key);
    return stored && stored->Type == Kind::Int ? static_cast<int>(stored->IntValue) : fallback;
}

std::optional<long long> KeyValueStore::GetStoredInt(std::string_view key) const {
    const auto stored = Read(key);
    if (!stored || stored->Type != Kind::Int) {
        return std::nullopt;
    }
    return stored->IntValue;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const auto stored = Read(key);
    return stored && stored->Type == Kind::Float ? static_cast<float>(stored->FloatValue) : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    auto stored = Read(key);
    return stored && stored->Type == Kind::String ? std::move(stored->Text) : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) { Write(key, Kind::Int, value, 0.0, {}); }

void KeyValueStore::SetIntsTogether(std::initializer_list<std::pair<std::string_view, int>> values) {
    const Group group(*this);
    for (const auto& [key, value] : values) {
        Write(key, Kind::Int, value, 0.0, {});
    }
}

KeyValueStore::Group::Group(KeyValueStore& store) : _store(store) {
    if (_store._groupDepth++ == 0) {
        _store._groupOpen =
            _store._db != nullptr && sqlite3_exec(_store._db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
}

KeyValueStore::Group::~Group() {
    if (--_store._groupDepth > 0 || !_store._groupOpen || _store._db == nullptr) {
        _store._groupOpen = _store._groupDepth > 0 && _store._groupOpen;
        return;
    }
    _store._groupOpen = false;
    if (sqlite3_exec(_store._db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        _store._log.Error(fmt::format("Key-value store: could not save a group of values ({})", sqlite3_errmsg(_store._db)));
        sqlite3_exec(_store._db, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        Platform::FilesCommitted();
    }
}

void KeyValueStore::SetFloat(std::string_view key, float value) { Write(key, Kind::Float, 0, value, {}); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Write(key, Kind::String, 0, 0.0, value); }

bool KeyValueStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

void KeyValueStore::DeleteKey(std::string_view key) {
    if (_delete == nullptr) {
        return;
    }
    sqlite3_reset(_delete);
    sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(_delete) == SQLITE_DONE && _groupDepth == 0) {
        Platform::FilesCommitted();
    }
    sqlite3_reset(_delete);
    sqlite3_clear_bindings(_delete);
}

void KeyValueStore::DeleteAll() {
    std::string error;
    if (_db != nullptr && !Exec(_db, "DELETE FROM entries;", error)) {
        _log.Error(fmt::format("Key-value store: could not clear ({})", error));
    } else if (_db != nullptr && _groupDepth == 0) {
        Platform::FilesCommitted();
    }
}

int KeyValueStore::Count() const {
    if (_db == nullptr) {
        return 0;
    }
    sqlite3_stmt* statement = nullptr;
    int count = 0;
    if (sqlite3_prepare_v2(_db, "SELECT COUNT(*) FROM entries;", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    return count;
}

} // namespace Engine
