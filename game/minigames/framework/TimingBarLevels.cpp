/*
 * Reads level lists for timing bars from JSON and picks a level by index. Load hands the file's
 * text to Parse, which checks the outer list and passes each entry to ParseLevel. The first
 * problem ends the reading with an error naming its source and position, so a caller gets either a
 * complete list or none. ForIndex copes with an empty list by using the built-in level.
 */
#include "game/minigames/framework/TimingBarLevels.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames {
namespace {

using Engine::Json;
using LevelList = std::vector<TimingBarLevel>;

Engine::Result<TimingBarLevel> ParseLevel(const Json& entry, const std::string& where,
                                            WidthCount count) {
    if (!entry.is_object()) {
        return Engine::Result<TimingBarLevel>::Error(fmt::format("{}: not an object", where));
    }
    if (!entry.contains("barPercentages") || !entry["barPercentages"].is_array()) {
        return Engine::Result<TimingBarLevel>::Error(fmt::format("{}: needs a \"barPercentages\" list", where));
    }
    const Json& list = entry["barPercentages"];
    // The number of widths is checked before their values, so a list of the wrong length is
    // reported as such even if it also holds bad entries.
    if (static_cast<int>(list.size()) < count.Fewest) {
        return Engine::Result<TimingBarLevel>::Error(
            fmt::format("{}: \"barPercentages\" has {} widths, needs {}", where, list.size(), count.Fewest));
    }
    if (static_cast<int>(list.size()) > count.Most) {
        return Engine::Result<TimingBarLevel>::Error(
            fmt::format("{}: \"barPercentages\" has {} widths, at most {} fit", where, list.size(), count.Most));
    }
    TimingBarLevel level;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Fractions such as 45.5 are refused rather than rounded.
        if (!list[i].is_number_integer()) {
            return Engine::Result<TimingBarLevel>::Error(
                fmt::format("{}: width {}: {} is not a whole number", where, i, list[i].dump()));
        }
        // Read wider than int so that the range check sees the real number: 3000000000 is reported
        // as out of range instead of being narrowed first.
        const auto percent = list[i].get<long long>();
        if (percent < TimingBarLevels::MinPercentage || percent > TimingBarLevels::MaxPercentage) {
            return Engine::Result<TimingBarLevel>::Error(
                fmt::format("{}: width {}: {} % is outside {} to {}", where, i, percent,
                            TimingBarLevels::MinPercentage, TimingBarLevels::MaxPercentage));
        }
        level.BarPercentages.push_back(static_cast<int>(percent));
    }
    return Engine::Result<TimingBarLevel>::Ok(std::move(level));
}

} // namespace

Engine::Result<LevelList> TimingBarLevels::Parse(std::string_view text, std::string_view sourceName,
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
    // A successful result therefore holds at least one level.
    if (entries.empty()) {
        return Engine::Result<LevelList>::Error(fmt::format("{}: the \"levels\" list is empty", sourceName));
    }
    LevelList levels;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Positions in messages count from 0, so the second level is reported as "level 1".
        auto level = ParseLevel(entries[i], fmt::format("{}: level {}", sourceName, i), count);
        if (!level) {
            return Engine::Result<LevelList>::Error(level.ErrorMessage());
        }
        levels.push_back(std::move(level).Value());
    }
    return Engine::Result<LevelList>::Ok(std::move(levels));
}

Engine::Result<LevelList> TimingBarLevels::Load(const std::filesystem::path& file, WidthCount count) {
    // The reader supplies only text and source name, so the width limits travel in the capture.
    return Engine::JsonUtil::ReadAndParse(
        file, [count](std::string_view text, std::string_view sourceName) { return Parse(text, sourceName, count); });
}

const TimingBarLevel& TimingBarLevels::BuiltInLevel() {
    // Static, so the reference handed out stays valid after the call.
    static const TimingBarLevel level{.BarPercentages = {60, 45, 35}};
    return level;
}

// The reference points into the caller's list unless that is empty, so it must not outlive the
// list or a change to it.
const TimingBarLevel& TimingBarLevels::ForIndex(const LevelList& levels, int index) {
    if (levels.empty()) {
        return BuiltInLevel();
    }
    const int count = static_cast<int>(levels.size());
    // With three levels, index 7 plays level 1. Negative indexes are caught first because % keeps
    // the sign in C++ and would give a negative position.
    return levels[static_cast<std::size_t>(index < 0 ? 0 : index % count)];
}

} // namespace GameMechBehaviours::MiniGames
