/*
 * Translates between a kind's type and its name by searching the registered kinds, so both
 * directions read the same entries.
 */
#include "game/minigames/framework/MiniGameTypes.h"

#include "game/minigames/framework/MiniGameKinds.h"

namespace Managers {

// The names are the registered kinds' own (see MiniGameKinds.h).
std::string_view MiniGameTypeName(MiniGameTypes type) {
    const auto* kind = GameMechBehaviours::MiniGames::FindMiniGameKind(type);
    // An unregistered type gives an empty name, so a caller's message shows a blank there.
    return kind != nullptr ? kind->Name : std::string_view();
}

std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name) {
    const auto* kind = GameMechBehaviours::MiniGames::FindMiniGameKindByName(name);
    return kind != nullptr ? std::optional<MiniGameTypes>(kind->Type) : std::nullopt;
}

} // namespace Managers
