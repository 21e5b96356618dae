/*
 * Supplies the ad defaults from one JSON file, or from the initial values in RCDefaultData when
 * there is no usable file. LoadOnce picks the file, Parse checks it into a separate record, and
 * the shared instance takes that record over only if the whole file was accepted. The static
 * getters read the same instance, so a load or a changed show gap is seen by later readers at
 * once.
 */
#include "engine/platform/BuildFolders.h"
#include "config/RCDefaultValues.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Config {

using Engine::Json;
using Engine::Result;

RCDefaultValues& RCDefaultValues::Instance() {
    static RCDefaultValues instance;
    return instance;
}

// Assigns over the one instance instead of replacing it, so references obtained earlier stay valid
// but show the reset contents.
void RCDefaultValues::ResetInstance() { Instance() = RCDefaultValues(); }

std::filesystem::path RCDefaultValues::ResourcesFolder() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "RCDefault";
}

Result<RCDefaultValues::RCDefaultData> RCDefaultValues::Parse(std::string_view text, std::string_view source) {
    Result<Json> parsed = Engine::JsonUtil::Parse(text, source);
    if (!parsed) {
        return Result<RCDefaultData>::Error(parsed.ErrorMessage());
    }
    const Json& root = parsed.Value();
    const std::string where(source);
    if (!root.is_object()) {
        return Result<RCDefaultData>::Error(where + ": not an object");
    }
    RCDefaultData data;
    // Returns an error text, with the empty text meaning success. The list is built aside and
    // moved to `out` at the end, so a bad element cannot leave half a list. An empty JSON list is
    // accepted and does replace the default gaps.
    const auto readGaps = [&](const char* key, std::vector<int>& out) -> std::string {
        const auto it = root.find(key);
        if (it == root.end()) {
            return {};
        }
        if (!it->is_array()) {
            return where + ": \"" + key + "\" is not a list";
        }
        std::vector<int> gaps;
        for (const Json& gap : *it) {
            if (!gap.is_number_integer()) {
                return where + ": \"" + key + "\" holds a value that is not an integer";
            }
            gaps.push_back(gap.get<int>());
        }
        out = std::move(gaps);
        return {};
    };
    // The key in the file is spelled like the field, unlike the remote key
    // "InterstitialRequestGaps". With the other spelling the list would count as left out, and the
    // default would stay without a warning.
    if (std::string error = readGaps("InterstitalRequestGaps", data.InterstitalRequestGaps); !error.empty()) {
        return Result<RCDefaultData>::Error(error);
    }
    if (std::string error = readGaps("RewardedRequestGaps", data.RewardedRequestGaps); !error.empty()) {
        return Result<RCDefaultData>::Error(error);
    }
    if (const auto it = root.find("InterstitialShowGap"); it != root.end()) {
        // Tests the JSON kind, not the amount: 15 passes, while 15.0 is a floating-point value and
        // rejects the file.
        if (!it->is_number_integer()) {
            return Result<RCDefaultData>::Error(where + ": \"InterstitialShowGap\" is not an integer");
        }
        data.InterstitialShowGap = it->get<int>();
    }
    if (const auto it = root.find("IsMopubEnabled"); it != root.end()) {
        if (!it->is_boolean()) {
            return Result<RCDefaultData>::Error(where + ": \"IsMopubEnabled\" is not a boolean");
        }
        data.IsMopubEnabled = it->get<bool>();
    }
    return Result<RCDefaultData>::Ok(std::move(data));
}

void RCDefaultValues::LoadOnce(const std::filesystem::path& folder, Engine::Log& log) {
    RCDefaultValues& instance = Instance();
    if (instance._loaded) {
        return;
    }
    // Set before the folder is read, so a failed load counts as the one load and is not tried
    // again.
    instance._loaded = true;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code forms throughout: an unreadable folder means defaults,
    // never an exception.
    for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        // A separate error code, so that an entry whose type cannot be read is skipped without
        // ending the loop through `ec`.
        std::error_code typeError;
        if (entry->is_regular_file(typeError) && entry->path().extension() == ".json") {
            files.push_back(entry->path());
        }
    }
    // Directory order is unspecified; sorting makes the choice repeatable, with "a.json" chosen
    // over "b.json" on each machine.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        log.Warning("RCDefaultValues: no settings in " + folder.string() + "; built-in defaults are used");
        return;
    }
    Result<std::string> text = Engine::JsonUtil::ReadFile(files.front());
    Result<RCDefaultData> data =
        text ? Parse(text.Value(), files.front().string()) : Result<RCDefaultData>::Error(text.ErrorMessage());
    // One wrong field discards the valid ones too, since Parse hands back no partial record.
    if (!data) {
        log.Warning("RCDefaultValues: " + data.ErrorMessage() + "; built-in defaults are used");
        return;
    }
    instance._data = std::move(data.Value());
}

} // namespace Config
