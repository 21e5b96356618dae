/*
 * Sorts the registered kinds by type value once and answers lookups by type, name or block with a
 * linear search over that list. The first match in type order wins, and the caller gets a pointer
 * to the registration itself, not a copy.
 */
#include "game/minigames/framework/MiniGameKinds.h"

#include <algorithm>
#include <vector>

namespace GameMechBehaviours::MiniGames {

std::span<const MiniGameKind* const> MiniGameKinds() {
    // Built by the first call only; a registration added after that would not show up.
    static const std::vector<const MiniGameKind*> sorted = [] {
        const auto registered = RegisteredMiniGameKinds();
        std::vector<const MiniGameKind*> kinds(registered.begin(), registered.end());
        // Stable, so kinds that share a type value keep their registration order.
        std::stable_sort(kinds.begin(), kinds.end(), [](const MiniGameKind* a, const MiniGameKind* b) {
            return static_cast<int>(a->Type) < static_cast<int>(b->Type);
        });
        return kinds;
    }();
    return sorted;
}

const MiniGameKind* FindMiniGameKind(Managers::MiniGameTypes type) {
    for (const MiniGameKind* kind : MiniGameKinds()) {
        if (kind->Type == type) {
            return kind;
        }
    }
    return nullptr;
}

const MiniGameKind* FindMiniGameKindByName(std::string_view name) {
    for (const MiniGameKind* kind : MiniGameKinds()) {
        if (kind->Name == name) {
            return kind;
        }
    }
    return nullptr;
}

const MiniGameKind* FindMiniGameKindByBlock(std::string_view block) {
    for (const MiniGameKind* kind : MiniGameKinds()) {
        if (kind->Block == block) {
            return kind;
        }
    }
    return nullptr;
}

} // namespace GameMechBehaviours::MiniGames
