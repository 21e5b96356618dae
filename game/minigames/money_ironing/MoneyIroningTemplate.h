#pragma once

#include "engine/core/Result.h"
#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/money_ironing/MoneyIroningLevels.h"

namespace IroningMoneyMiniGame {

inline constexpr int DeckNoteCount = 12;
// The paint mask of a note. The iron judges a note flat above 16500 painted
// texels; at 200 x 100 that is most of the note (82.5 %), not a stripe.
inline constexpr int PaintWidth = 200;
inline constexpr int PaintHeight = 100;

// The money-ironing template: the ironing board in the middle, the deck of
// crumpled notes near the player, the pile beyond the board, the iron
// resting on the right, and the camera that picks them.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);
Engine::Template MakeTemplate(Engine::Result<MoneyIroningLevels> levels,
                              GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots);

} // namespace IroningMoneyMiniGame
