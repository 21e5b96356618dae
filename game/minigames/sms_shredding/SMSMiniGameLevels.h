#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace SMSMiniGame {

// One level: how many notes come to the shredder, how many of them must
// be shredded to win, and how long a note takes to slide from one end of
// its path to the other (shorter is faster, and harder to stop over the
// mouth).
struct SMSMiniGameLevels {
    static constexpr float DefaultSlideSeconds = 0.5f;
    // Quicker than this a note crosses the mouth in about two frames.
    static constexpr float FastestSlideSeconds = 0.25f;
    static constexpr float SlowestSlideSeconds = 2.0f;

    int moneyCount = 1;
    int minimumScoreAmount = 1;
    float slideSeconds = DefaultSlideSeconds;
};

// Reads the level list:
//   {"levels": [{"moneyCount": 5, "minimumScoreAmount": 3, "slideSeconds": 0.45}, ...]}
// ("slideSeconds" is optional). Every level must be winnable with the notes
// the template holds (1 <= minimumScoreAmount <= moneyCount <= maxMoneyCount)
// and slide within FastestSlideSeconds..SlowestSlideSeconds; an error names
// the source and the entry.
Engine::Result<std::vector<SMSMiniGameLevels>> ParseSMSMiniGameLevels(std::string_view text, std::string_view sourceName,
                                                                      int maxMoneyCount);
Engine::Result<std::vector<SMSMiniGameLevels>> LoadSMSMiniGameLevels(const std::filesystem::path& file,
                                                                     int maxMoneyCount);
// assets/minigames/sms_shredding.json of the source tree.
std::filesystem::path DefaultSMSMiniGameLevelsFile();

} // namespace SMSMiniGame
