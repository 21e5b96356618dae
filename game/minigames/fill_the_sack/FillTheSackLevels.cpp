/*
 * Turns the level file's JSON into a list of checked pour levels. Load reads a file through Parse,
 * and Parse runs ParseLevel on the entries; a fault comes back as an error Result with a message.
 * Fallback gives a level that needs no file.
 */
#include "game/minigames/fill_the_sack/FillTheSackLevels.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"
#include "game/minigames/fill_the_sack/PipePours.h"

#include <fmt/format.h>

namespace FillTheSack {
namespace {

using Engine::Json;
using Engine::Result;
using Levels = std::vector<CollectMoneyLevelData>;

// Stops at the first fault, so a level is returned only when both fields have passed.
Result<CollectMoneyLevelData> ParseLevel(const Json& entry, const std::string& where) {
    if (!entry.is_object()) {
        return Result<CollectMoneyLevelData>::Error(fmt::format("{}: not an object", where));
    }
    CollectMoneyLevelData level;
    auto name = Engine::JsonUtil::GetString(entry, "animName", where);
    if (!name) {
        return Result<CollectMoneyLevelData>::Error(name.ErrorMessage());
    }
    level.AnimName = name.Value();
    // The pipe's animation states are built from the same PipePours table, so a name found here
    // has a state to play.
    if (PipePours::Find(level.AnimName) == nullptr) {
        return Result<CollectMoneyLevelData>::Error(
            fmt::format("{}: the pipe has no pour state \"{}\"", where, level.AnimName));
    }
    auto count = Engine::JsonUtil::GetInt(entry, "particleCount", where);
    if (!count) {
        return Result<CollectMoneyLevelData>::Error(count.ErrorMessage());
    }
    // Both bounds are allowed: 6 and 300 pass, 5 and 301 are errors.
    if (count.Value() < FillTheSackLevels::MinParticleCount || count.Value() > FillTheSackLevels::MaxParticleCount) {
        return Result<CollectMoneyLevelData>::Error(fmt::format("{}: particleCount {} is outside {}..{}", where,
                                                                count.Value(), FillTheSackLevels::MinParticleCount,
                                                                FillTheSackLevels::MaxParticleCount));
    }
    level.ParticleCount = count.Value();
    return Result<CollectMoneyLevelData>::Ok(std::move(level));
}

} // namespace

std::filesystem::path FillTheSackLevels::DefaultFile() {
    return Utilities::LevelFile::AssetPath("fill_the_sack.json");
}

Result<Levels> FillTheSackLevels::Parse(std::string_view text, std::string_view sourceName) {
    return Utilities::LevelFile::Parse<Levels::value_type>(text, sourceName, ParseLevel);
}

Result<Levels> FillTheSackLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

// Does not go through ParseLevel, so these values must keep its rules by hand; 60 lies within 6 to
// 300 and gives ten notes to each sixth.
CollectMoneyLevelData FillTheSackLevels::Fallback() { return {.AnimName = "Pour_Still", .ParticleCount = 60}; }

} // namespace FillTheSack
