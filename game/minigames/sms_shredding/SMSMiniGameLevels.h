#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace SMSMiniGame {

// One level: how many notes come to the shredder and how many of them must
// be shredded to win.
struct SMSMiniGameLevels {
    int moneyCount = 1;
    int minimumScoreAmount = 1;
};

// Reads the level list: {"levels": [{"moneyCount": 5, "minimumScoreAmount": 3}, ...]}.
// Every level must be winnable with the notes the template holds
// (1 <= minimumScoreAmount <= moneyCount <= maxMoneyCount); an error names
// the source and the entry.
Engine::Result<std::vector<SMSMiniGameLevels>> ParseSMSMiniGameLevels(std::string_view text, std::string_view sourceName,
                                                                      int maxMoneyCount);
Engine::Result<std::vector<SMSMiniGameLevels>> LoadSMSMiniGameLevels(const std::filesystem::path& file,
                                                                     int maxMoneyCount);
// assets/minigames/sms_shredding.json of the source tree.
std::filesystem::path DefaultSMSMiniGameLevelsFile();

} // namespace SMSMiniGame
