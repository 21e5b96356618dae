#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace GameMechBehaviours::MiniGames::CrossRoad {

class RoadMoney;
class ShredderCars;

// The root of one level template: the banknotes in queue order (the first
// stands on the start), the level's cars and the finish line, whose z is
// the goal.
class CrossRoadLevelData : public Engine::Component {
public:
    std::vector<RoadMoney*> RoadMoneys;
    std::vector<ShredderCars*> SheredderCars;
    Engine::GameObject* FinishLine = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
