#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace SMSMiniGame {

// Notes the template holds; a level may use at most this many.
inline constexpr int MaxMoneyCount = 12;

// The shredding scene: camera with its full-screen touch target, the
// shredder with its mouth, counter and animations, the back net, and the
// stack of notes. The level list is read from the game's assets when the
// template is built; with bots on, the autoplay bot joins the root.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);

} // namespace SMSMiniGame
