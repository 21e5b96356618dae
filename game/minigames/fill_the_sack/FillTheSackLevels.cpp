#include "game/minigames/fill_the_sack/FillTheSackLevels.h"

#include "engine/json/Json.h"
#include "game/minigames/fill_the_sack/PipePours.h"

#include <fmt/format.h>

namespace FillTheSack {
namespace {

using Engine::Json;
using Engine::Result;
using Levels = std::vector<CollectMoneyLevelData>;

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
    if (PipePours::Find(level.AnimName) == nullptr) {
        return Result<CollectMoneyLevelData>::Error(
            fmt::format("{}: the pipe has no pour state \"{}\"", where, level.AnimName));
    }
    auto count = Engine::JsonUtil::GetInt(entry, "particleCount", where);
    if (!count) {
        return Result<CollectMoneyLevelData>::Error(count.ErrorMessage());
    }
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
    return std::filesystem::path(MA_SOURCE_DIR) / "assets" / "minigames" / "fill_the_sack.json";
}

Result<Levels> FillTheSackLevels::Parse(std::string_view text, std::string_view sourceName) {
    auto json = Engine::JsonUtil::Parse(text, sourceName);
    if (!json) {
        return Result<Levels>::Error(json.ErrorMessage());
    }
    const Json& root = json.Value();
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array() || root["levels"].empty()) {
        return Result<Levels>::Error(fmt::format("{}: needs a non-empty \"levels\" list", sourceName));
    }
    Levels levels;
    for (std::size_t i = 0; i < root["levels"].size(); ++i) {
        auto level = ParseLevel(root["levels"][i], fmt::format("{}: level {}", sourceName, i));
        if (!level) {
            return Result<Levels>::Error(level.ErrorMessage());
        }
        levels.push_back(std::move(level).Value());
    }
    return Result<Levels>::Ok(std::move(levels));
}

Result<Levels> FillTheSackLevels::Load(const std::filesystem::path& file) {
    auto text = Engine::JsonUtil::ReadFile(file);
    if (!text) {
        return Result<Levels>::Error(text.ErrorMessage());
    }
    return Parse(text.Value(), file.filename().string());
}

CollectMoneyLevelData FillTheSackLevels::Fallback() { return {.AnimName = "Pour_Still", .ParticleCount = 60}; }

} // namespace FillTheSack
