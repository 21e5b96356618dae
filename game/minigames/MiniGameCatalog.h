#pragma once

#include "game/minigames/framework/MiniGameSystemManager.h"

#include <vector>

namespace GameMechBehaviours::MiniGames {

// How the templates are built for this run.
struct CatalogOptions {
    enum class Autoplay { Off, Win, Fail };
    // With autoplay on, each template carries its bot, which plays the
    // level by pointer input: to win, or to lose where losing is possible.
    Autoplay Bots = Autoplay::Off;
};

// The template of every mini-game kind that has one, as the editor's list
// on the host held them. Each kind's folder provides its own entry.
std::vector<Managers::MiniGameSystemManager::MiniGamePrefab> MiniGameCatalog(const CatalogOptions& options);

} // namespace GameMechBehaviours::MiniGames
