#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/framework/MiniGameTypes.h"

#include <span>
#include <string_view>

namespace GameMechBehaviours::MiniGames {

// What the game knows of one mini-game kind, written once beside the kind
// (game/<room>/<kind>/<Name>Kind.cpp) as a function named after its file:
//   const MiniGameKind& MoneySortingKind() { static const MiniGameKind kind{...}; return kind; }
// The build lists every such file, so a kind is registered by being there.
struct MiniGameKind {
    Managers::MiniGameTypes Type;
    // The kind's name in the level table and the trace ("MoneySorting").
    std::string_view Name;
    // The level-identifier block its levels are listed under ("B" for Ba ... Bz):
    // the game type that keys its description, bubbles and tutorial hand.
    std::string_view Block;
    // Its authored levels under assets/minigames/.
    std::string_view LevelFile;
    // The description overlay's text for its game type.
    std::string_view Description;
    // For the players' tour of the kinds (scripts/kinds --tour): what the
    // kind is called in a sentence ("money sorting") and what you do in it.
    std::string_view Title;
    std::string_view HowToPlay;
    // Whether a player (or the bot playing to lose) can fail its levels.
    bool CanBeLost = false;
    // Builds the kind's template; the host instantiates it per level.
    Managers::MiniGameSystemManager::MiniGamePrefab (*MakePrefab)(const CatalogOptions& options) = nullptr;
};

// Every registered kind, in the order of their type values; valid for the
// whole run.
std::span<const MiniGameKind* const> MiniGameKinds();
// nullptr when nothing is registered under the type, name or block.
const MiniGameKind* FindMiniGameKind(Managers::MiniGameTypes type);
const MiniGameKind* FindMiniGameKindByName(std::string_view name);
const MiniGameKind* FindMiniGameKindByBlock(std::string_view block);

// The registrations in the order the build found them (generated from the
// files' names).
std::span<const MiniGameKind* const> RegisteredMiniGameKinds();

} // namespace GameMechBehaviours::MiniGames
