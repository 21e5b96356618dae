#pragma once

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class Log;

// The device's key-value store: typed values kept in one SQLite file.
// Every Set is durable when it returns (one transaction per write, WAL).
// A file that cannot be read is moved aside, never overwritten, and the store
// starts empty; a store that cannot be opened at all keeps working in memory.
class KeyValueStore {
public:
    explicit KeyValueStore(Log& log);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (or creates) the store file. Returns false if it fell back to memory.
    bool Open(const std::filesystem::path& file);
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
    void SetInt(std::string_view key, int value);
    // Several integers in one durable transaction: after a crash either all
    // of them are stored or none is.
    void SetIntsTogether(std::initializer_list<std::pair<std::string_view, int>> values);

    // Every write made while a group lives (of any type, by anyone holding
    // the store) joins one durable transaction that commits when the
    // outermost group ends: after a crash either all of them are stored or
    // none is. Reads inside the group see its writes. Groups nest.
    class Group {
    public:
        explicit Group(KeyValueStore& store);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        KeyValueStore& _store;
    };
    bool IsInGroup() const { return _groupDepth > 0; }
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    int Count() const;

private:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    struct Stored {
        Kind Type;
        long long IntValue = 0;
        double FloatValue = 0.0;
        std::string Text;
    };

    bool TryOpen(const std::filesystem::path& file, std::string& error);
    bool Prepare();
    void Finalize();
    std::optional<Stored> Read(std::string_view key) const;
    void Write(std::string_view key, Kind kind, long long i, double f, std::string_view s);
    void MoveAside(const std::filesystem::path& file, const std::string& reason);

    Log& _log;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    std::filesystem::path _file;
    bool _persistent = false;
    int _groupDepth = 0;
    bool _groupOpen = false;
};

} // namespace Engine
