#pragma once

#include "engine/core/Result.h"

#include <filesystem>

namespace Engine {

// The folder one game keeps its files in, held for as long as this lives.
// Two games writing one folder lose each other's progress, so a folder is
// held by an advisory lock on its "lock" file; the kernel lets go of it when
// the process ends in any way, a kill included, so a crashed game never
// leaves its folder blocked.
class DataFolder {
public:
    static constexpr const char* LockFileName = "lock";

    // Creates the folder if needed and takes it. Fails with a message naming
    // the folder when it cannot be made or written, or when another running
    // game holds it.
    static Result<DataFolder> Claim(const std::filesystem::path& folder);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    DataFolder(std::filesystem::path path, int lockFile) : _path(std::move(path)), _lockFile(lockFile) {}

    std::filesystem::path _path;
    int _lockFile = -1;
};

} // namespace Engine
