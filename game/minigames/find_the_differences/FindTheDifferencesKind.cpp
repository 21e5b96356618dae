/*
 * Describes this mini-game to the catalogue: its type, texts, level file and the function that
 * makes its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/find_the_differences/FindTheDifferencesTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& FindTheDifferencesKind() {
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program exits.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::FindTheDifferences,
                                   .Name = "FindTheDifferences",
                                   .Block = "N",
                                   .LevelFile = "find_the_differences.json",
                                   .Description = "Find Differences in Fake & Actual",
                                   .Title = "find the differences",
                                   .HowToPlay = "tap the places where the fake note differs from the real one",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           // FindTheDifferences here is the nested namespace, not
                                           // the enumerator of the same name used for Type.
                                           return FindTheDifferences::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
