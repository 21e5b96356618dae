#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace PinMiniGame {

inline constexpr const char* MoneyLayer = "PinMoney";
inline constexpr const char* SuitcaseLayer = "PinSuitcase";
inline constexpr const char* ShredderLayer = "PinShredder";
inline constexpr const char* PinLayer = "PinPin";

// The pin puzzle: an upright board seen by an orthographic camera, and one
// level template per entry of assets/minigames/pin.json (walls, pins, bales,
// suitcase and shredder). With bots on, the autoplay bot joins the root.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);

} // namespace PinMiniGame
