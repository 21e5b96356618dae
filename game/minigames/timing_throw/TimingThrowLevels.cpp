/*
 * Reads level lists from JSON text and picks the level to play. Load reads a file and hands its
 * text to Parse, which checks the root and passes each entry to ParseLevel. Errors travel up as
 * Result messages that name the source, the level and, for a bad value, the width. A successful
 * list is never empty, and ForIndex copes with an empty one by falling back to the built-in level.
 */
#include "engine/platform/BuildFolders.h"
#include "game/minigames/timing_throw/TimingThrowLevels.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

namespace TimingThrowMoney {
namespace {

using Engine::Json;
using LevelList = std::vector<TimingThrowLevel>;

// The where text, such as "timing_throw.json: level 2", opens each message so that an author can
// find the entry. Both counts are inclusive: with the defaults, 3 to 64 widths pass and 2 are
// refused.
Engine::Result<TimingThrowLevel> ParseLevel(const Json& entry, const std::string& where,
                                            WidthCount count) {
    if (!entry.is_object()) {
        return Engine::Result<TimingThrowLevel>::Error(fmt::format("{}: not an object", where));
    }
    if (!entry.contains("barPercentages") || !entry["barPercentages"].is_array()) {
        return Engine::Result<TimingThrowLevel>::Error(fmt::format("{}: needs a \"barPercentages\" list", where));
    }
    const Json& list = entry["barPercentages"];
    if (static_cast<int>(list.size()) < count.Fewest) {
        return Engine::Result<TimingThrowLevel>::Error(
            fmt::format("{}: \"barPercentages\" has {} widths, needs {}", where, list.size(), count.Fewest));
    }
    if (static_cast<int>(list.size()) > count.Most) {
        return Engine::Result<TimingThrowLevel>::Error(
            fmt::format("{}: \"barPercentages\" has {} widths, at most {} fit", where, list.size(), count.Most));
    }
    TimingThrowLevel level;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A width written as 45.5 or "45" is refused here rather than rounded or converted.
        if (!list[i].is_number_integer()) {
            return Engine::Result<TimingThrowLevel>::Error(
                fmt::format("{}: width {}: {} is not a whole number", where, i, list[i].dump()));
        }
        // Read wide and narrowed only after the range check: 4294967341 cast straight to a 32-bit
        // int would turn into 45 and pass.
        const auto percent = list[i].get<long long>();
        if (percent < TimingThrowLevels::MinPercentage || percent > TimingThrowLevels::MaxPercentage) {
            return Engine::Result<TimingThrowLevel>::Error(
                fmt::format("{}: width {}: {} % is outside {} to {}", where, i, percent,
                            TimingThrowLevels::MinPercentage, TimingThrowLevels::MaxPercentage));
        }
        level.BarPercentages.push_back(static_cast<int>(percent));
    }
    return Engine::Result<TimingThrowLevel>::Ok(std::move(level));
}

} // namespace

Engine::Result<LevelList> TimingThrowLevels::Parse(std::string_view text, std::string_view sourceName,
                                                   WidthCount count) {
    auto json = Engine::JsonUtil::Parse(text, sourceName);
    if (!json) {
        return Engine::Result<LevelList>::Error(json.ErrorMessage());
    }
    const Json& root = json.Value();
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array()) {
        return Engine::Result<LevelList>::Error(fmt::format("{}: needs a \"levels\" list", sourceName));
    }
    const Json& entries = root["levels"];
    if (entries.empty()) {
        return Engine::Result<LevelList>::Error(fmt::format("{}: the \"levels\" list is empty", sourceName));
    }
    LevelList levels;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The first bad level fails the whole list. Skipping it instead would shift the later
        // levels, and an index would no longer match its place in the file.
        auto level = ParseLevel(entries[i], fmt::format("{}: level {}", sourceName, i), count);
        if (!level) {
            return Engine::Result<LevelList>::Error(level.ErrorMessage());
        }
        levels.push_back(std::move(level).Value());
    }
    return Engine::Result<LevelList>::Ok(std::move(levels));
}

Engine::Result<LevelList> TimingThrowLevels::Load(const std::filesystem::path& file, WidthCount count) {
    auto text = Engine::JsonUtil::ReadFile(file);
    if (!text) {
        return Engine::Result<LevelList>::Error(text.ErrorMessage());
    }
    // Only the file name, without its folders, goes into the error messages.
    return Parse(text.Value(), file.filename().string(), count);
}

std::filesystem::path TimingThrowLevels::DefaultFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / "timing_throw.json";
}

const TimingThrowLevel& TimingThrowLevels::BuiltInLevel() {
    // Static, so ForIndex can return a reference to it that outlives the call.
    static const TimingThrowLevel level{.BarPercentages = {60, 45, 35}};
    return level;
}

// The result refers into the given list, so it is valid only while that list lives unchanged. The
// empty check also keeps the modulo below from dividing by zero.
const TimingThrowLevel& TimingThrowLevels::ForIndex(const LevelList& levels, int index) {
    if (levels.empty()) {
        return BuiltInLevel();
    }
    const int count = static_cast<int>(levels.size());
    // With 3 levels, index 7 gives 7 % 3 = 1, the second level. Negatives are caught first because
    // -1 % 3 is -1 in C++, which would become a huge position after the cast.
    return levels[static_cast<std::size_t>(index < 0 ? 0 : index % count)];
}

} // namespace TimingThrowMoney
