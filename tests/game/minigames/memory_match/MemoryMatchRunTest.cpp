/*
 * Registers two autoplay runs of memory match while static objects are initialised, one that wins
 * and one that fails. Both play the same levels with the same seed and expect the same score, so
 * only the failure haptic tells the losing bot apart.
 */
#include "../framework/KindRun.h"
#include "game/minigames/memory_match/MemoryMatchBoard.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// Memory match cannot be lost: missing a pair only costs time.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using GameMechBehaviours::MiniGames::MemoryMatch::MemoryMatchBoardList;
    auto loaded = MemoryMatchBoardList::Load(MemoryMatchBoardList::DefaultFile());
    const auto levels = loaded ? loaded.Value().Levels : decltype(loaded.Value().Levels){};
    // Pays 50 per pair: a board of six blocks gives 50 * 3 = 150.
    const auto score = [levels](std::size_t i) { return 50 * static_cast<int>(levels[i].blocks.size() / 2); };
    const std::string all = Testing::FirstLetters(levels.size());
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::MemoryMatch, .Letters = all, .Seed = 3, .Score = score},
        {.Name = "Fail",
         .Type = MiniGameTypes::MemoryMatch,
         .Win = false,
         .Letters = all,
         .Seed = 3,
         .Score = score,
         // The losing bot missed pairs.
         .Events = {{"HapticPlayed", Some, "kind", "Failure"}}},
    };
});

} // namespace
