#pragma once

#include "engine/core/Result.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class Log;

// The device's key-value store: typed values kept in one SQLite file.
// Every Set is durable when it returns successfully (one transaction per
// write, WAL); a write that fails says so in its result.
class KeyValueStore {
public:
    explicit KeyValueStore(Log& log);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // How long an open or a write waits for another program holding the
    // file before it gives up.
    static constexpr std::chrono::milliseconds DefaultBusyTimeout{2000};
    void SetBusyTimeout(std::chrono::milliseconds timeout);

    // Opens the store file, creating it when there is none. A new file is
    // made whole under another name and then moved into place, so a failed
    // creation (a full disk) leaves no empty store behind. Only a file SQLite
    // reports as damaged (or an empty one, which no store ever is) is moved
    // aside, kept for a look, and replaced by a new store. Any other failure
    // (the file held by another program beyond the busy timeout, a full disk,
    // a folder that cannot be written) leaves the file exactly as it is and
    // returns a message naming it; the store then works in memory only, so
    // that its holders keep working while the caller decides what to do.
    Status Open(const std::filesystem::path& file);
    void OpenInMemory();
    void Close();
    const std::filesystem::path& File() const { return _file; }
    bool IsPersistent() const { return _persistent; }

    int GetInt(std::string_view key, int fallback = 0) const;
    // The stored integer at full width; none when absent or of another type,
    // so a reader can tell a bad value from a missing one.
    std::optional<long long> GetStoredInt(std::string_view key) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    // Each write returns whether it was stored. The first failure of each
    // kind (full disk, file locked, I/O error, ...) is logged and passed to
    // the failure listener; repeats of a kind are only counted.
    Status SetInt(std::string_view key, int value);
    // Several integers in one durable transaction: after a crash (or a
    // failed write) either all of them are stored or none is.
    Status SetIntsTogether(std::initializer_list<std::pair<std::string_view, int>> values);

    // Every write made while a group lives (of any type, by anyone holding
    // the store) joins one durable transaction that commits when the
    // outermost group ends: after a crash either all of them are stored or
    // none is. If any write of the group fails, none is stored. Reads inside
    // the group see its writes. Groups nest.
    class Group {
    public:
        explicit Group(KeyValueStore& store);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        // Ends the group now and says whether its writes were stored (an
        // inner group answers for its own writes so far; the outermost
        // commit decides).
        Status End();

    private:
        KeyValueStore& _store;
        bool _ended = false;
    };
    bool IsInGroup() const { return _groupDepth > 0; }
    Status SetFloat(std::string_view key, float value);
    Status SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    Status DeleteKey(std::string_view key);
    Status DeleteAll();
    int Count() const;

    // Called with the key and the reason on the first failed write of each
    // kind; the context traces it. The listener must outlive the store.
    using FailureListener = std::function<void(std::string_view key, std::string_view reason)>;
    void SetFailureListener(FailureListener listener) { _failureListener = std::move(listener); }
    int FailedWriteCount() const { return _failedWrites; }

private:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    struct Stored {
        Kind Type;
        long long IntValue = 0;
        double FloatValue = 0.0;
        std::string Text;
    };
    // What an attempt to open a file came to.
    struct Attempt {
        bool Opened = false;
        bool Damaged = false;
        std::string Reason;
    };

    Attempt TryOpen(const std::filesystem::path& file);
    Status CreateFresh(const std::filesystem::path& file);
    bool Prepare();
    void Finalize();
    std::optional<Stored> Read(std::string_view key) const;
    Status Write(std::string_view key, Kind kind, long long i, double f, std::string_view s);
    Status Fail(std::string_view key, int code, std::string reason);
    Status MoveAside(const std::filesystem::path& file, const std::string& reason);
    Status EndGroup();
    // A write that reached the file: tells the platform (outside groups).
    Status Committed();

    Log& _log;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    std::filesystem::path _file;
    bool _persistent = false;
    std::chrono::milliseconds _busyTimeout = DefaultBusyTimeout;
    int _groupDepth = 0;
    bool _groupOpen = false;
    // A write of the open group failed (or the group could not begin): the
    // rest of it is refused and the whole group rolled back.
    bool _groupFailed = false;
    std::set<int> _reportedFailures;
    int _failedWrites = 0;
    FailureListener _failureListener;
};

} // namespace Engine
