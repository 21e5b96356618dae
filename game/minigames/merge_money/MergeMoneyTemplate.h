#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/merge_money/MergeMoneyLevels.h"

namespace MergeMoneyMiniGame {

// The merge table as the editor would have laid it out: six wads in two
// columns before the player, an open suitcase behind them with one place
// per stage and the goal written on its lid. The levels come from
// assets/minigames/merge_money.json; a file that cannot be read is logged
// and a built-in level plays. With bots on, the root carries the bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);

// The same table playing the given levels.
Engine::Template MakeTemplate(MergeMoneyLevels levels, GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots);

} // namespace MergeMoneyMiniGame
