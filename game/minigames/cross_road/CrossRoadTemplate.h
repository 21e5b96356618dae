#pragma once

#include "engine/scene/Template.h"
#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace GameMechBehaviours::MiniGames::CrossRoad {

// The road as the editor would have laid it out: a camera looking down the
// road with the road button under it, the suitcase, and one level template
// per level of assets/minigames/cross_road.json (read when the template is
// made; a file that cannot be read is logged and the built-in level
// plays). With bots on, the root carries the autoplay bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);

class CrossRoadLooks;
struct CrossRoadLevel;

// The template of one level, dressed with the looks of a road instance
// (which must outlive every copy made of it). Banknote colliders go on the
// layer "RoadMoney" of the scene.
Engine::Template LevelTemplate(const CrossRoadLevel& level, CrossRoadLooks& looks);

} // namespace GameMechBehaviours::MiniGames::CrossRoad
