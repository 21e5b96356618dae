/*
 * Turns the level file's JSON text into a list of checked levels, or into one error message. Load
 * reads the file and passes its text to Parse, which checks the outer shape and hands each entry
 * to ParseLevel. The first fault ends the reading, so a caller gets either the complete list or
 * none of it.
 */
#include "game/minigames/money_slicing/MoneySlicingLevels.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneySlicing {
namespace {

using Engine::Json;
using Engine::Result;
using Levels = std::vector<MoneySlicingLevel>;

// The only values a level may name; 3 or 25, for example, is refused.
constexpr std::array<int, 7> NoteValues{1, 2, 5, 10, 20, 50, 100};

// Checks one entry field by field. All three fields are overwritten before the level is returned,
// so the struct's defaults never stand in for a faulty value.
Result<MoneySlicingLevel> ParseLevel(const Json& entry, const std::string& where) {
    if (!entry.is_object()) {
        return Result<MoneySlicingLevel>::Error(fmt::format("{}: not an object", where));
    }
    MoneySlicingLevel level;
    auto value = Engine::JsonUtil::GetInt(entry, "value", where);
    if (!value) {
        return Result<MoneySlicingLevel>::Error(value.ErrorMessage());
    }
    if (std::find(NoteValues.begin(), NoteValues.end(), value.Value()) == NoteValues.end()) {
        return Result<MoneySlicingLevel>::Error(fmt::format("{}: no banknote of value {}", where, value.Value()));
    }
    level.Value = value.Value();
    auto count = Engine::JsonUtil::GetInt(entry, "targetMoneyCount", where);
    if (!count) {
        return Result<MoneySlicingLevel>::Error(count.ErrorMessage());
    }
    if (count.Value() < 1 || count.Value() > MoneySlicingLevels::MaxMoneyCount) {
        return Result<MoneySlicingLevel>::Error(fmt::format("{}: targetMoneyCount {} is outside 1..{}", where,
                                                            count.Value(), MoneySlicingLevels::MaxMoneyCount));
    }
    level.TargetMoneyCount = count.Value();
    auto speed = Engine::JsonUtil::GetNumber(entry, "speed", where);
    if (!speed) {
        return Result<MoneySlicingLevel>::Error(speed.ErrorMessage());
    }
    level.SpeedMultiplier = static_cast<float>(speed.Value());
    // Written as a negated range so that a NaN is refused too: it fails both comparisons, while a
    // plain "below or above" test would let it through. The bounds themselves, 0.5 and 4, are
    // accepted.
    if (!(level.SpeedMultiplier >= MoneySlicingLevels::SlowestSpeed &&
          level.SpeedMultiplier <= MoneySlicingLevels::FastestSpeed)) {
        return Result<MoneySlicingLevel>::Error(fmt::format("{}: speed {} is outside {}..{}", where,
                                                            level.SpeedMultiplier, MoneySlicingLevels::SlowestSpeed,
                                                            MoneySlicingLevels::FastestSpeed));
    }
    return Result<MoneySlicingLevel>::Ok(level);
}

} // namespace

std::filesystem::path MoneySlicingLevels::DefaultFile() {
    return Utilities::LevelFile::AssetPath("money_slicing.json");
}

Result<Levels> MoneySlicingLevels::Parse(std::string_view text, std::string_view sourceName) {
    auto json = Engine::JsonUtil::Parse(text, sourceName);
    if (!json) {
        return Result<Levels>::Error(json.ErrorMessage());
    }
    const Json& root = json.Value();
    // The order of the tests matters: "levels" is looked up only once the root is known to be an
    // object that has it. An empty list is an error, so a successful result holds at least one
    // level.
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array() || root["levels"].empty()) {
        return Result<Levels>::Error(fmt::format("{}: needs a non-empty \"levels\" list", sourceName));
    }
    Levels levels;
    for (std::size_t i = 0; i < root["levels"].size(); ++i) {
        // The index counts from zero, so a fault in the second entry of a.json is reported as
        // "a.json: level 1".
        auto level = ParseLevel(root["levels"][i], fmt::format("{}: level {}", sourceName, i));
        if (!level) {
            return Result<Levels>::Error(level.ErrorMessage());
        }
        levels.push_back(level.Value());
    }
    return Result<Levels>::Ok(std::move(levels));
}

Result<Levels> MoneySlicingLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
