#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace SortInBankMiniGame {

enum class SortInBankShape { Box, Ring, Coin, Gem, Count };
enum class SortInBankLook {
    Wall,
    GroupPanel,
    Door,
    WhiteRing,
    LitRing,
    DarkRing,
    Gold,
    Silver,
    Blue,
    Cash,
    Ruby,
    Band,
    Count
};

// The meshes and materials of the vault, made in code; owned by the
// template's root, so they go with the mini-game.
class SortInBankLooks : public GameMechBehaviours::MiniGames::KindLooks<SortInBankShape, SortInBankLook> {
public:
    using Shape = SortInBankShape;
    using Look = SortInBankLook;

    // Adds the visible parts of an item of the kind (1..5) under parent.
    void DressItem(Engine::GameObject& parent, int objectId) const;

protected:
    void Fill() override;
};

} // namespace SortInBankMiniGame
