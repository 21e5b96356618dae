#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

#include <filesystem>

namespace GameMechBehaviours::MiniGames::FlickMatch {

// The most matches a box holds (and so the most widths a level may list).
constexpr int MaxMatches = 5;

// assets/minigames/flick_match.json: one width per match, as the throw's
// levels are written.
std::filesystem::path LevelFile();

// The flick match's template: the table, a money stack that falls and
// burns, a matchbox that rises with up to MaxMatches matches (each with
// its rise, strike and break clips), the timing bar above them and a
// full-screen invisible button in front of the camera. The levels are read
// once here; a broken file logs its error and the built-in level is played.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);

} // namespace GameMechBehaviours::MiniGames::FlickMatch
