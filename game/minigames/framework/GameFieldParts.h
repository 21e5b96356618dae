#pragma once

#include <vector>

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine
namespace GameMechBehaviours::Environment {
class MoneyStackBehaviour;
class ShredderBehaviour;
} // namespace GameMechBehaviours::Environment
namespace GameMechBehaviours::GameItems {
class MoneyBehaviour;
}

namespace Utilities {

class AnimEventTriggerDetector;
class GameFieldLooks;

// What the game field is built of, as GameFieldBuilder made it; the scene
// owns all of it.
struct GameFieldParts {
    // The field's root, where the game's field manager goes.
    Engine::GameObject* Root = nullptr;
    Engine::Camera* GameFieldCamera = nullptr;
    GameMechBehaviours::Environment::ShredderBehaviour* Shredder = nullptr;
    GameMechBehaviours::Environment::MoneyStackBehaviour* MoneyStack = nullptr;
    std::vector<GameMechBehaviours::GameItems::MoneyBehaviour*> MoneyBehaviours;
    AnimEventTriggerDetector* MoneyEntranceDetector = nullptr;
    // Where the notes' looks come from, dropped deal by deal.
    GameFieldLooks* Looks = nullptr;
};

} // namespace Utilities
