/*
 * Creates a folder and holds an exclusive flock on a file inside it for as long as the returned
 * object lives. Claim does the steps that can fail and hands the open descriptor to the object.
 * Moves pass that descriptor on, and whichever object holds it last closes it.
 */
#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

Result<DataFolder> DataFolder::Claim(const std::filesystem::path& folder) {
    const auto failure = [&folder](std::string_view what, std::string_view reason) {
        return Result<DataFolder>::Error(fmt::format("the data folder {} {} ({})", folder.string(), what, reason));
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return failure("cannot be created", ec.message());
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        return failure("cannot be used", ec ? ec.message() : "it is not a folder");
    }
    const std::filesystem::path lock = folder / LockFileName;
    // O_CLOEXEC keeps the descriptor out of programs this process starts; an inherited copy would
    // keep the lock held after the game closed its own.
    const int file = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        return failure("cannot be written", std::strerror(errno));
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            ::close(file);
            return failure("is in use by another running game", "only one game at a time may use a data folder");
        }
        // A file system without locks cannot tell; the game still runs.
    }
    return Result<DataFolder>::Ok(DataFolder(folder, file));
}

DataFolder::DataFolder(DataFolder&& other) noexcept : _path(std::move(other._path)), _lockFile(other._lockFile) {
    // -1 marks the source as holding nothing, so its destructor does not close the descriptor that
    // now belongs here.
    other._lockFile = -1;
}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    if (this != &other) {
        // The folder held so far is let go before the other one is taken over.
        if (_lockFile >= 0) {
            ::close(_lockFile);
        }
        _path = std::move(other._path);
        _lockFile = other._lockFile;
        other._lockFile = -1;
    }
    return *this;
}

DataFolder::~DataFolder() {
    // Closing the file releases the lock.
    if (_lockFile >= 0) {
        ::close(_lockFile);
    }
}

} // namespace Engine
