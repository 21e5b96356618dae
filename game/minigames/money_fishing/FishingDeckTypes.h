#pragma once

namespace GameMechBehaviours::MiniGames::MoneyFishing {

// A banknote's skin; its tag names the suitcase of the same colour.
enum class FishingDeckTypes : int {
    Green = 1,
    Pink = 2,
};

inline const char* DeckTag(FishingDeckTypes type) { return type == FishingDeckTypes::Green ? "Green" : "Pink"; }

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
