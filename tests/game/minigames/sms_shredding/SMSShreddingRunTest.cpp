/*
 * Registers two bot runs over the SMS levels, one to win and one to lose, through a static
 * initialiser that hands KindRuns a function building the list. Both runs share the same letters,
 * seed and timeout.
 */
#include "../framework/KindRun.h"
#include "game/minigames/sms_shredding/SMSMiniGameLevels.h"
#include "game/minigames/sms_shredding/SMSMiniGameTemplate.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;

// Every SMS level is won by the bot and lost when it plays to lose.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    auto loaded = SMSMiniGame::LoadSMSMiniGameLevels(SMSMiniGame::DefaultSMSMiniGameLevelsFile(), SMSMiniGame::MaxMoneyCount);
    // A failed load gives zero letters instead of reading a value that is not there.
    const std::string all = Testing::FirstLetters(loaded ? loaded.Value().size() : 0);
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::SMSMiniGame, .Letters = all, .Options = "--level-timeout 120",
         .Seed = 7, .Check = Testing::ScoresOnlyWhenWon()},
        {.Name = "Fail", .Type = MiniGameTypes::SMSMiniGame, .Win = false, .Letters = all,
         .Options = "--level-timeout 120", .Seed = 7, .Check = Testing::ScoresOnlyWhenWon()},
    };
});

} // namespace
