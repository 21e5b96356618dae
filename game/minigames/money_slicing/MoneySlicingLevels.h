#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::MoneySlicing {

// One note template of the belt: the note's value (its look), how many
// notes the level runs and how fast the belt carries them.
struct MoneySlicingLevel {
    int Value = 1;
    int TargetMoneyCount = 18;
    float SpeedMultiplier = 1.5f;
};

class MoneySlicingLevels {
public:
    static constexpr int MaxMoneyCount = 30;
    static constexpr float SlowestSpeed = 0.5f;
    // Faster than this the seam crosses the cutting line within two frames.
    static constexpr float FastestSpeed = 4.0f;

    MoneySlicingLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"levels": [{"value", "targetMoneyCount", "speed"}, ...]}; the
    // message names the source and the entry at fault.
    static Engine::Result<std::vector<MoneySlicingLevel>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<MoneySlicingLevel>> Load(const std::filesystem::path& file);
    static MoneySlicingLevel Fallback() { return {}; }
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
