#pragma once

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

class ChestOpeningMetaMiniGameManager;

struct ChestRoomOptions {
    // Attach the autoplay bot that plays the room by pointer input.
    bool Bots = false;
};

// Builds the chest room as the editor would have laid it out, far from the
// levels in front of its own camera: eight ordinary chests and one video
// chest on a three-by-three grid of placement points, a row of three keys,
// the watch-video and leave buttons on the room's own canvas. The room
// starts closed (inactive). The scene owns everything.
ChestOpeningMetaMiniGameManager& BuildChestRoom(Engine::Scene& scene, Engine::GameObject* parent, const ChestRoomOptions& options);

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
