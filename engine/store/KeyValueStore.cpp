/*
 * Keeps typed values in one SQLite table and reaches them through three prepared statements that
 * live as long as the connection. Opening settles whether the file is missing, damaged or merely
 * unusable, then creates it, replaces it or falls back to memory, where the same statements serve.
 * Typed setters share one write routine, and getters share one read routine and check the stored
 * kind. A group turns the writes made during its life into one transaction, using a depth counter
 * and a failure flag that Write and DeleteKey consult. The connection has no mutex, so only one
 * thread may use the store at a time.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/log/Log.h"
#include "engine/platform/FileSync.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite keeps an integer, real or text as it was bound.
// The kind column records which it was, so that a getter of another type can refuse it.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value NOT NULL) WITHOUT ROWID;";

// The result code of a failed call and SQLite's words for it.
struct SqlError {
    int Code = SQLITE_OK;
    std::string Reason;
};

// The message belongs to the connection and its next call may overwrite it, so it is copied here.
// Call this before any further SQLite call on db.
SqlError ErrorOf(sqlite3* db, int code) {
    return SqlError{code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

SqlError Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code == SQLITE_OK) {
        return {};
    }
    SqlError error{code, message != nullptr ? message : sqlite3_errmsg(db)};
    sqlite3_free(message);
    return error;
}

// Only these mean the file itself is damaged; a busy, locked, full or
// unreachable file is healthy and must be left alone.
bool IsDamage(int code) {
    // The low byte holds the primary code and the bits above it the details: 267
    // (SQLITE_CORRUPT_VTAB) & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Appends to the name with no separator, as SQLite names its side files: store.db with -wal
// becomes store.db-wal.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += std::string(suffix);
    return out;
}

void RemoveQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

// A rename is durable only once its folder is synced.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A missing file counts as 0. The check of ec matters because file_size returns the largest
// uintmax_t on failure, which would pass for a huge file.
std::uintmax_t SizeOrZero(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

} // namespace

KeyValueStore::KeyValueStore(Log& log) : _log(log) {}

KeyValueStore::~KeyValueStore() { Close(); }

// The value is kept for the next TryOpen and applied at once only to an open file; a memory store
// has no other program to wait for.
void KeyValueStore::SetBusyTimeout(std::chrono::milliseconds timeout) {
    _busyTimeout = timeout;
    if (_db != nullptr && _persistent) {
        sqlite3_busy_timeout(_db, static_cast<int>(_busyTimeout.count()));
    }
}

// Does nothing harmful on a closed store, which Open and the destructor rely on. Statements go
// first because sqlite3_close refuses while one is unfinalized, and the connection would leak.
void KeyValueStore::Close() {
    Finalize();
    if (_db != nullptr) {
        sqlite3_close(_db);
        _db = nullptr;
    }
    // The first failure of each kind was logged when it happened, so a total is needed only after
    // repeats: 5 failures of 2 kinds are summed up here, 2 failures of 2 kinds are not.
    const int reported = static_cast<int>(_reportedFailures.size());
    if (_failedWrites > reported) {
        _log.Error(fmt::format("Key-value store: {} writes in all could not be saved to {}", _failedWrites,
                               _persistent ? _file.string() : std::string("memory")));
    }
    _failedWrites = 0;
    _reportedFailures.clear();
    _persistent = false;
}

Status KeyValueStore::Open(const fs::path& file) {
    Close();
    _file = file;
    const auto inMemory = [this](std::string message) {
        OpenInMemory();
        return Status::Error(std::move(message));
    };
    std::error_code ec;
    const fs::file_status found = fs::status(file, ec);
    // Tested before ec, because a missing file may set ec too and must lead to creation, not to
    // the unreachable case.
    if (found.type() == fs::file_type::not_found) {
        if (Status made = CreateFresh(file); !made) {
            return inMemory(made.ErrorMessage());
        }
    } else if (ec) {
        return inMemory(fmt::format("{} cannot be reached ({})", file.string(), ec.message()));
    } else if (found.type() != fs::file_type::regular) {
        return inMemory(fmt::format("{} is not a file", file.string()));
    }

    // An empty file is no store (a new one is never empty); with no log of
    // writes beside it there is nothing in it to read.
    Attempt attempt = SizeOrZero(file) == 0 && SizeOrZero(WithSuffix(file, "-wal")) == 0
                          ? Attempt{.Opened = false, .Damaged = true, .Reason = "the file is empty"}
                          : TryOpen(file);
    // Only damage permits replacing the file. TryOpen may have left a connection on it, which must
    // be closed before the rename or it would stay attached to the moved file.
    if (!attempt.Opened && attempt.Damaged) {
        Close();
        if (Status moved = MoveAside(file, attempt.Reason); !moved) {
            return inMemory(moved.ErrorMessage());
        }
        if (Status made = CreateFresh(file); !made) {
            return inMemory(made.ErrorMessage());
        }
        // CreateFresh works on a connection of its own, so the store's connection and statements
        // are set up only here.
        attempt = TryOpen(file);
    }
    if (!attempt.Opened) {
        Close();
        return inMemory(fmt::format("{} cannot be opened ({}); it is left as it is", file.string(), attempt.Reason));
    }
    _persistent = true;
    return OkStatus();
}

// Builds the same table and statements in a database that vanishes with its connection. _file
// keeps the path that was asked for, so File() still reports it while IsPersistent() is false.
void KeyValueStore::OpenInMemory() {
    const fs::path file = _file;
    Close();
    _file = file;
    if (sqlite3_open_v2(":memory:", &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        Exec(_db, Schema).Code != SQLITE_OK || !Prepare()) {
        _log.Error(fmt::format("Key-value store: cannot open an in-memory store ({})", sqlite3_errmsg(_db)));
    }
    _persistent = false;
}

// Opens and verifies the file but leaves its fate to Open. On failure the connection, and perhaps
// some statements, remain in the members, so Open must call Close before going on.
KeyValueStore::Attempt KeyValueStore::TryOpen(const fs::path& file) {
    const auto failed = [](const SqlError& error) {
        return Attempt{.Opened = false, .Damaged = IsDamage(error.Code), .Reason = error.Reason};
    };
    // Never created here: a file that went missing is not silently replaced
    // by an empty one.
    const int code = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        return failed(ErrorOf(_db, code));
    }
    sqlite3_busy_timeout(_db, static_cast<int>(_busyTimeout.count()));
    // quick_check reads every page, so a damaged file is caught here and not
    // halfway through a game.
    sqlite3_stmt* check = nullptr;
    if (const int prepared = sqlite3_prepare_v2(_db, "PRAGMA quick_check;", -1, &check, nullptr); prepared != SQLITE_OK) {
        return failed(ErrorOf(_db, prepared));
    }
    const int step = sqlite3_step(check);
    Attempt attempt{.Opened = true, .Damaged = false, .Reason = {}};
    if (step == SQLITE_ROW) {
        // A healthy file yields one row reading ok; otherwise each row describes a problem, and
        // the first serves as the reason.
        const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (verdict != "ok") {
            attempt = Attempt{.Opened = false, .Damaged = true, .Reason = verdict};
        }
    } else {
        attempt = failed(ErrorOf(_db, step));
    }
    sqlite3_finalize(check);
    if (!attempt.Opened) {
        return attempt;
    }
    // The write lock is taken once now, so that a file another program holds
    // (or that cannot be written) stops the start instead of the first save.
    for (const char* sql : {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=FULL;", Schema, "BEGIN IMMEDIATE;", "ROLLBACK;"}) {
        // The synchronous setting belongs to the connection, not the file, so each open repeats
        // it. It comes before BEGIN because SQLite does not change it inside a transaction.
        if (const SqlError error = Exec(_db, sql); error.Code != SQLITE_OK) {
            return failed(error);
        }
    }
    if (!Prepare()) {
        return failed(ErrorOf(_db, sqlite3_errcode(_db)));
    }
    return attempt;
}

// The order matters: close the connection, check the sizes, rename, then sync the folder. The
// rename would replace a file already under the real name, so Open calls this only when none was
// found or the old one has been moved aside.
Status KeyValueStore::CreateFresh(const fs::path& file) {
    const fs::path fresh = WithSuffix(file, ".new");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        RemoveQuietly(WithSuffix(fresh, suffix));
    }
    sqlite3* db = nullptr;
    SqlError error;
    if (const int code = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                         nullptr);
        code != SQLITE_OK) {
        error = ErrorOf(db, code);
    } else {
        // In WAL mode the table first lands in the -wal file. The checkpoint copies it into the
        // main file and empties the log, because only the main file is renamed.
        for (const char* sql : {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=FULL;", Schema,
                                "PRAGMA wal_checkpoint(TRUNCATE);"}) {
            if (error = Exec(db, sql); error.Code != SQLITE_OK) {
                break;
            }
        }
    }
    // Runs after a failed open too, which can also leave a connection to release; closing null
    // does nothing. An earlier error is kept over one from closing.
    if (const int closed = sqlite3_close(db); error.Code == SQLITE_OK && closed != SQLITE_OK) {
        error = SqlError{closed, sqlite3_errstr(closed)};
    }
    // Closing writes everything into the file itself; a file that did not
    // get its pages (a checkpoint that failed quietly) is not a store.
    if (error.Code == SQLITE_OK && (SizeOrZero(fresh) == 0 || SizeOrZero(WithSuffix(fresh, "-wal")) > 0)) {
        error = SqlError{SQLITE_FULL, "the new file could not be written whole"};
    }
    std::error_code ec;
    if (error.Code == SQLITE_OK) {
        fs::rename(fresh, file, ec);
        if (ec) {
            error = SqlError{SQLITE_CANTOPEN, ec.message()};
        }
    }
    if (error.Code != SQLITE_OK) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            RemoveQuietly(WithSuffix(fresh, suffix));
        }
        return Status::Error(fmt::format("{} cannot be created ({})", file.string(), error.Reason));
    }
    SyncFolder(file.parent_path());
    Platform::FilesCommitted();
    return OkStatus();
}

// The chain stops at the first failure and leaves the statements already prepared in the members;
// Finalize copes with a partial set by skipping null pointers.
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

Status KeyValueStore::MoveAside(const fs::path& file, const std::string& reason) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // The time in seconds keeps copies apart: at second 1000, store.db becomes
    // store.db.corrupt-1000 and its log store.db.corrupt-1000-wal, so SQLite still finds the two
    // together.
    const fs::path aside = WithSuffix(file, fmt::format(".corrupt-{}", stamp));
    std::error_code ec;
    fs::rename(file, aside, ec);
    // The log of writes goes with its file: left behind, it would be read
    // into the new store.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = WithSuffix(file, suffix);
        // ec carries over, so the first failure stops the later renames and is the one reported.
        // It is tested before exists, which would clear it. A missing side file is no error.
        if (!ec && fs::exists(side, ec) && !ec) {
            fs::rename(side, WithSuffix(aside, suffix), ec);
        }
    }
    if (ec) {
        return Status::Error(fmt::format("{} could not be read ({}) and could not be moved aside ({}); it is left as it is",
                                         file.string(), reason, ec.message()));
    }
    SyncFolder(file.parent_path());
    _log.Error(fmt::format("Key-value store: {} could not be read ({}); moved it to {} and started from defaults",
                           file.string(), reason, aside.string()));
    Platform::FilesCommitted();
    return OkStatus();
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
        // A kind outside the three matches no case and keeps the empty fields; typed getters then
        // return their fallback, while HasKey still finds the key.
        switch (value.Type) {
        case Kind::Int: value.IntValue = sqlite3_column_int64(_select, 1); break;
        case Kind::Float: value.FloatValue = sqlite3_column_double(_select, 1); break;
        case Kind::String: {
            // The text is fetched before its byte count, as fetching may convert the value. Using
            // the count keeps zero bytes inside the string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 1));
            value.Text = text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_select, 1)))
                                         : std::string();
            break;
        }
        }
        stored = std::move(value);
    }
    // A SELECT left on its row would keep a read transaction open and hold back checkpoints. The
    // value was copied out above, since column pointers do not survive the reset.
    sqlite3_reset(_select);
    sqlite3_clear_bindings(_select);
    return stored;
}

// Writes that SQLite rejected end here. Those refused earlier, because the store is closed or
// their group has failed, do not pass through and are not counted.
Status KeyValueStore::Fail(std::string_view what, int code, std::string reason) {
    ++_failedWrites;
    if (_groupDepth > 0) {
        _groupFailed = true;
    }
    // One line per kind of failure: a full disk fails every save after it,
    // and a thousand copies of the same line hide everything else.
    if (_reportedFailures.insert(code & 0xff).second) {
        // Kinds are told apart by primary code: 266 (SQLITE_IOERR_READ) and 778
        // (SQLITE_IOERR_WRITE) both give 10, so the second is only counted.
        _log.Error(fmt::format("Key-value store: could not save {} to {} ({}); further failures of this kind are counted, "
                               "not logged",
                               what, _persistent ? _file.string() : std::string("memory"), reason));
        if (_failureListener) {
            _failureListener(what, reason);
        }
    }
    return Status::Error(std::move(reason));
}

Status KeyValueStore::Write(std::string_view key, Kind kind, long long i, double f, std::string_view s) {
    if (_upsert == nullptr) {
        return Status::Error("the store is not open");
    }
    if (_groupFailed) {
        // Stored alone, it would break the group's all-or-nothing.
        return Status::Error("an earlier write of its group failed");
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
    const int step = sqlite3_step(_upsert);
    // DONE is the only success here, as the statement returns no rows. The reason is copied before
    // the calls below can change it.
    const SqlError error = step == SQLITE_DONE ? SqlError{} : ErrorOf(_db, step);
    sqlite3_reset(_upsert);
    sqlite3_clear_bindings(_upsert);
    if (error.Code != SQLITE_OK) {
        return Fail(fmt::format("\"{}\"", key), error.Code, error.Reason);
    }
    return Committed();
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto stored = Read(key);
    // Nothing is converted between kinds: a float 3.0 stored under the key gives the fallback.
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

Status KeyValueStore::SetInt(std::string_view key, int value) { return Write(key, Kind::Int, value, 0.0, {}); }

Status KeyValueStore::SetIntsTogether(std::initializer_list<std::pair<std::string_view, int>> values) {
    Group group(*this);
    for (const auto& [key, value] : values) {
        // The result can be dropped because a write that SQLite rejects marks the group. If a key
        // is given twice, the later value wins.
        Write(key, Kind::Int, value, 0.0, {});
    }
    return group.End();
}

KeyValueStore::Group::Group(KeyValueStore& store) : _store(store) {
    // Only the outermost group talks to SQLite, which has no nested BEGIN; inner ones just raise
    // the depth. It rises before BEGIN is tried because Fail marks a group only at a depth above
    // zero.
    if (_store._groupDepth++ > 0) {
        return;
    }
    _store._groupFailed = false;
    _store._groupOpen = false;
    if (_store._db == nullptr) {
        return;
    }
    if (const SqlError error = Exec(_store._db, "BEGIN IMMEDIATE"); error.Code != SQLITE_OK) {
        // Its writes must not go one by one instead.
        _store.Fail("a group of values", error.Code, error.Reason);
        return;
    }
    _store._groupOpen = true;
}

// A group left without End commits here too, with nobody to receive the result; an early return or
// an exception does not roll it back.
KeyValueStore::Group::~Group() { End(); }

Status KeyValueStore::Group::End() {
    // The depth must drop exactly once per group. Only the first call tells the outcome; later
    // ones, the destructor's included, return OK.
    if (_ended) {
        return OkStatus();
    }
    _ended = true;
    return _store.EndGroup();
}

Status KeyValueStore::EndGroup() {
    // With two nested groups, the inner End takes the depth from 2 to 1 and returns here; the
    // outer one takes it to 0 and goes on to the commit.
    if (--_groupDepth > 0) {
        return _groupFailed ? Status::Error("a write of its group failed") : OkStatus();
    }
    // Copied and cleared first, so that on every path below the flags are ready for the next group
    // and single writes are not refused.
    const bool open = _groupOpen;
    const bool failed = _groupFailed;
    _groupOpen = false;
    _groupFailed = false;
    if (!open) {
        return Status::Error(_db == nullptr ? "the store is not open" : "the group could not begin");
    }
    if (failed) {
        // A failed statement may already have ended the transaction; then
        // there is nothing left to roll back.
        if (sqlite3_get_autocommit(_db) == 0) {
            Exec(_db, "ROLLBACK");
        }
        return Status::Error("a write of its group failed, so none of it was stored");
    }
    if (const SqlError error = Exec(_db, "COMMIT"); error.Code != SQLITE_OK) {
        // COMMIT can fail and leave the transaction open, as with SQLITE_BUSY; later writes would
        // then join it unnoticed. Autocommit is 0 exactly while a transaction is open.
        if (sqlite3_get_autocommit(_db) == 0) {
            Exec(_db, "ROLLBACK");
        }
        return Fail("a group of values", error.Code, error.Reason);
    }
    return Committed();
}

Status KeyValueStore::Committed() {
    // Inside a group the commit at its end is the durable write.
    if (_groupDepth == 0) {
        Platform::FilesCommitted();
    }
    return OkStatus();
}

Status KeyValueStore::SetFloat(std::string_view key, float value) { return Write(key, Kind::Float, 0, value, {}); }
Status KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, Kind::String, 0, 0.0, value);
}

bool KeyValueStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

Status KeyValueStore::DeleteKey(std::string_view key) {
    if (_delete == nullptr) {
        return Status::Error("the store is not open");
    }
    if (_groupFailed) {
        return Status::Error("an earlier write of its group failed");
    }
    sqlite3_reset(_delete);
    sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int step = sqlite3_step(_delete);
    // Removing a key that does not exist also ends in DONE and counts as success.
    const SqlError error = step == SQLITE_DONE ? SqlError{} : ErrorOf(_db, step);
    sqlite3_reset(_delete);
    sqlite3_clear_bindings(_delete);
    if (error.Code != SQLITE_OK) {
        return Fail(fmt::format("the removal of \"{}\"", key), error.Code, error.Reason);
    }
    return Committed();
}

Status KeyValueStore::DeleteAll() {
    if (_db == nullptr) {
        return Status::Error("the store is not open");
    }
    if (const SqlError error = Exec(_db, "DELETE FROM entries;"); error.Code != SQLITE_OK) {
        return Fail("the clearing of every value", error.Code, error.Reason);
    }
    return Committed();
}

// A closed store or a failed query gives 0 as well, so 0 does not prove that the store is empty.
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
