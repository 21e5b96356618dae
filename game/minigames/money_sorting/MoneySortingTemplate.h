#pragma once

#include "engine/core/Result.h"
#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/money_sorting/MoneySortingLevels.h"

namespace SortingMoneyMiniGame {

// The deck holds this many note objects; a level's deck is at most this big.
inline constexpr int DeckNoteCount = 16;

// The money-sorting template: a table seen from above the player's side,
// three pile places far off (left, middle, right, each with a pile object of
// every denomination), the deck near the player, and the camera that picks
// the notes. Level data is read from the shipped file when the catalog is
// built; with autoplay on, the template carries the bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);

// The same scene with the given levels; a level error is logged when the
// template is instantiated, and the mini-game then ends at once.
Engine::Template MakeTemplate(Engine::Result<MoneySortingLevels> levels,
                              GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots);

} // namespace SortingMoneyMiniGame
