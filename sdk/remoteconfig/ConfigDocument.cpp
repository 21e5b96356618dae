/*
 * Reads and writes the configuration document and puts text on disk in one step. Parse checks the
 * shape before handing out a document, ToText produces the same shape again, and
 * WriteFileAtomically takes finished bytes and knows nothing of their format. Failures come back
 * as error results whose text names the source or file.
 */
#include "sdk/remoteconfig/ConfigDocument.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Sdk::RemoteConfig {

using Engine::Json;
using Engine::Result;

Result<ConfigDocument> ConfigDocument::Parse(std::string_view text, std::string_view source) {
    Result<Json> parsed = Engine::JsonUtil::Parse(text, source);
    if (!parsed) {
        return Result<ConfigDocument>::Error(parsed.ErrorMessage());
    }
    const Json& root = parsed.Value();
    const std::string where(source);
    if (!root.is_object()) {
        return Result<ConfigDocument>::Error(where + ": the document is not an object");
    }
    ConfigDocument document;
    const auto id = root.find("config_id");
    if (id == root.end() || !id->is_string()) {
        return Result<ConfigDocument>::Error(where + ": \"config_id\" is missing or not a string");
    }
    document.ConfigId = id->get<std::string>();
    const auto values = root.find("values");
    if (values == root.end() || !values->is_object()) {
        return Result<ConfigDocument>::Error(where + ": \"values\" is missing or not an object");
    }
    for (const auto& [key, value] : values->items()) {
        // Null, arrays and nested objects are refused here, keeping the map flat for the typed
        // reads.
        if (!value.is_string() && !value.is_number() && !value.is_boolean()) {
            return Result<ConfigDocument>::Error(where + ": values: key \"" + key +
                                                 "\" is not a string, number or boolean");
        }
    }
    document.Values = *values;
    return Result<ConfigDocument>::Ok(std::move(document));
}

std::string ConfigDocument::ToText() const {
    Json root = Json::object();
    root["config_id"] = ConfigId;
    root["values"] = Values;
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

Engine::Status WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::error_code ec;
    if (file.has_parent_path()) {
        // A failure here shows up as the open below failing with its reason.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    // Same folder as the target, so the rename stays within one file system. A leftover from an
    // interrupted write is emptied by O_TRUNC.
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Engine::Status::Error(temporary.string() + ": cannot create: " + std::strerror(errno));
    }
    std::size_t written = 0;
    // write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at offset 4
    // with 6 left.
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Saved before close, which may change errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            std::filesystem::remove(temporary, ec);
            return Engine::Status::Error(temporary.string() + ": write failed: " + reason);
        }
        written += static_cast<std::size_t>(n);
    }
    // Flushed before the rename; otherwise the new name could point at data that a power loss kept
    // from reaching the disk.
    if (::fsync(fd) != 0) {
        const std::string reason = std::strerror(errno);
        ::close(fd);
        std::filesystem::remove(temporary, ec);
        return Engine::Status::Error(temporary.string() + ": fsync failed: " + reason);
    }
    ::close(fd);
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return Engine::Status::Error(file.string() + ": rename failed: " + ec.message());
    }
    return Engine::OkStatus();
}

} // namespace Sdk::RemoteConfig
