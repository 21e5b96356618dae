#pragma once

#include "engine/core/Result.h"
#include "game/minigames/fill_the_sack/CollectMoneyLevelData.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace FillTheSack {

class FillTheSackLevels {
public:
    // Fewer than six notes cannot be scored in sixths; the pour's particle
    // system holds at most MaxParticleCount at once.
    static constexpr int MinParticleCount = 6;
    static constexpr int MaxParticleCount = 300;

    FillTheSackLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"levels": [{"animName": "Pour_Sway", "particleCount": 60}, ...]};
    // the name must be one of the pipe's pour states. The message names
    // the source and the entry at fault.
    static Engine::Result<std::vector<CollectMoneyLevelData>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<CollectMoneyLevelData>> Load(const std::filesystem::path& file);
    // Used when the file cannot be read, so the level still plays.
    static CollectMoneyLevelData Fallback();
};

} // namespace FillTheSack
