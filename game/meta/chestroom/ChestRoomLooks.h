#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

enum class ChestRoomShape { Box, Quad, Sphere, Disc, Count };
enum class ChestRoomLook { Wood, DarkWood, Gold, Purple, Coins, Socket, Key, Backdrop, Coin, Count };

// The chest room's meshes, materials and pictures, drawn in code and kept
// for as long as the room lives.
class ChestRoomLooks : public MiniGames::KindLooks<ChestRoomShape, ChestRoomLook> {
public:
    using Shape = ChestRoomShape;
    using Look = ChestRoomLook;

    // The coin sprite of the chests' bursts.
    const Engine::Texture* CoinSprite() const { return _coin; }

protected:
    void Fill() override;

private:
    const Engine::Texture* _coin = nullptr;
};

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
