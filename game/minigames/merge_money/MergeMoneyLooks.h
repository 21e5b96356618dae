#pragma once

#include "game/minigames/framework/KindLooks.h"

#include <array>

namespace MergeMoneyMiniGame {

enum class MergeMoneyShape { Box, RoundedBox, Cylinder, Count };
enum class MergeMoneyLook { Table, TableRim, Leather, DarkLeather, Lining, Brass, Shadow, Note, Count };

// The merge table's meshes, materials and the note texture, drawn in code
// and owned by the mini-game's root, so they go with it. Each value has its
// own band colour, so a player finds the pairs before reading the numbers.
class MergeMoneyLooks : public GameMechBehaviours::MiniGames::KindLooks<MergeMoneyShape, MergeMoneyLook> {
public:
    using Shape = MergeMoneyShape;
    using Look = MergeMoneyLook;

    // The band of 2, 4, ... 256, in that order.
    const std::array<const Engine::Material*, 8>& Bands() const { return _bandLinks; }

protected:
    void Fill() override;

private:
    std::array<const Engine::Material*, 8> _bandLinks{};
};

} // namespace MergeMoneyMiniGame
