#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

#include <filesystem>

namespace TimingThrowMoney {

// assets/minigames/timing_throw.json: three widths a level.
std::filesystem::path LevelFile();

// The timing throw's template: floor and back wall, the shredder with its
// "Shred" shake, the tray of six rolls with their rise, success and six
// fail clips, the timing bar over the shredder, the hits counter on the
// shredder's front and a full-screen invisible button in front of the
// camera. The levels are read from assets/minigames/timing_throw.json once
// here; when the file is broken its error is logged and the built-in level
// is played.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);

} // namespace TimingThrowMoney
