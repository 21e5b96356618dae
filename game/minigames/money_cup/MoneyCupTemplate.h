#pragma once

#include "engine/scene/Template.h"
#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace GameMechBehaviours::MiniGames::MoneyCup {

class MoneyCupLooks;
struct MoneyCupLevel;

// The shell game as the editor would have laid it out: a camera over a
// card table, the controller with the tutorial hand's anchor, and one level
// template per level of assets/minigames/money_cup.json (read when the
// template is made; a file that cannot be read is logged and the
// built-in level plays). With bots on, the root carries the autoplay bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);

// The template of one level, dressed with the looks of a table instance
// (which must outlive every copy made of it).
Engine::Template LevelTemplate(const MoneyCupLevel& level, MoneyCupLooks& looks);

} // namespace GameMechBehaviours::MiniGames::MoneyCup
